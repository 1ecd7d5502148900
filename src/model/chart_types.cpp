// What every list built from the chart-type table takes for granted, held
// at compile time so that a new row that breaks it never builds.
#include "model/chart_types.h"

namespace {

// Chart type n stands in row n - 1, so a number indexes the table and the
// renderers' table beside it (engine/chart_dispatch.cpp).
constexpr bool rows_in_chart_type_order()
{
    for (std::size_t i = 0; i < chart_type_count; ++i)
        if (chart_types[i].number != static_cast<std::int32_t>(i + 1))
            return false;
    return true;
}

// Each word, opcode and command chooses one type only.
constexpr bool every_type_told_apart()
{
    for (std::size_t i = 0; i < chart_type_count; ++i) {
        for (std::size_t j = i + 1; j < chart_type_count; ++j) {
            const ChartTypeRow& a = chart_types[i];
            const ChartTypeRow& b = chart_types[j];
            if (a.script_word == b.script_word || a.command_line_word == b.command_line_word ||
                a.batch_opcode == b.batch_opcode || a.english_command == b.english_command ||
                a.hebrew_command == b.hebrew_command || a.english_command == b.hebrew_command ||
                a.hebrew_command == b.english_command)
                return false;
        }
    }
    return true;
}

// The view, the scroll commands and their enable rules treat "a pie" and
// "no value window" alike; a row that set one without the other would
// scroll a chart that cannot, or never scroll one that can.
constexpr bool pies_alone_without_a_value_window()
{
    for (const ChartTypeRow& row : chart_types) {
        const bool has_window = row.values_in_view != nullptr;
        if (row.pie == has_window || has_window == row.values_in_view_key.empty())
            return false;
        if (row.show_values == nullptr || row.show_values_key.empty())
            return false;
    }
    return true;
}

static_assert(rows_in_chart_type_order());
static_assert(every_type_told_apart());
static_assert(pies_alone_without_a_value_window());

} // namespace
