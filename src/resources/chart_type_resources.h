// What the user interface shows of each chart type, one row for each row of
// the chart-type table (model/chart_types.h) and in its order: its Graph menu
// item, its status-bar prompt and tooltip in both languages, its toolbar
// icon and its key. The menus, the toolbars, the key table and the string
// table take their chart-type entries from here, under the ids the
// chart-type table gives, so a new chart type is one row here too.
#pragma once

#include <array>
#include <cstddef>

#include "model/chart_types.h"

struct ChartTypeResources {
    int chart_type;
    const char* icon;         // the toolbar button's SVG, ":/icons/<icon>.svg"
    const char* key;          // the key that chooses it in either language (English id)
    const char* english_item; // the English Graph menu's item
    const char* hebrew_item;  // the Hebrew Graph menu's item
    const char* english_tip;  // the English string: "prompt\ntooltip"
    const char* hebrew_tip;   // the Hebrew string: "prompt\ntooltip"
};

inline constexpr ChartTypeResources chart_type_resources[] = {
    {chart_bar, "bar", "Alt+1", "&Bar", "&עמודות", "Display a Bar Graph  (Alt+1)\nBar Graph",
     "(Alt+1) הצגת גרף עמודות\nגרף עמודות"},
    {chart_pie, "pie", "Alt+2", "&Pie", "&פאי", "Display a Pie Graph (Alt+2)\nPie Graph",
     "(Alt+2) הצגת גרף פאי \nגרף פאי"},
    {chart_bar3d, "bar3d", "Alt+3", "3-D B&ar", "ע&מודות תלת-מימדי",
     "Display a 3-D Bar Graph (Alt+3)\n3-D Bar Graph",
     "(Alt+3) הצגת גרף עמודות תלת-מימדי\nגרף עמודות תלת-מימדי"},
    {chart_pie3d, "pie3d", "Alt+4", "3-D P&ie", "פ&אי תלת-מימדי",
     "Display a 3-D Pie Graph (Alt+4)\n3-D Pie Graph", "(Alt+4) הצגת גרף פאי תלת-מימדי\nגרף פאי תלת-מימדי"},
    {chart_line, "line", "Alt+5", "&Line", "&קווים", "Display a Line Graph (Alt+5)\nLine Graph",
     "(Alt+5) הצגת גרף קווים\nגרף קווים"},
};

// The chart-type entries of a resource table: entry(row, resources) for each
// chart type, in chart-type order or, for a right-to-left bar, the other
// way round.
enum class ChartTypeOrder { chart_type_order, reversed };

template <typename Entry, typename MakeEntry>
constexpr std::array<Entry, chart_type_count>
chart_type_entries(MakeEntry entry, ChartTypeOrder order = ChartTypeOrder::chart_type_order)
{
    std::array<Entry, chart_type_count> entries{};
    for (std::size_t i = 0; i < chart_type_count; ++i) {
        const std::size_t at = order == ChartTypeOrder::reversed ? chart_type_count - 1 - i : i;
        entries[at] = entry(chart_types[i], chart_type_resources[i]);
    }
    return entries;
}

// Two tables one after the other, for a resource whose chart-type entries
// stand before or after its own.
template <typename Entry, std::size_t first_count, std::size_t second_count>
constexpr std::array<Entry, first_count + second_count> joined(const std::array<Entry, first_count>& first,
                                                               const std::array<Entry, second_count>& second)
{
    std::array<Entry, first_count + second_count> both{};
    for (std::size_t i = 0; i < first_count; ++i)
        both[i] = first[i];
    for (std::size_t i = 0; i < second_count; ++i)
        both[first_count + i] = second[i];
    return both;
}
