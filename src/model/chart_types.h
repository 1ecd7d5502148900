// The chart types the program draws, one row each, in chart-type order.
// Every list of chart types reads this table: the script's words and keys,
// the words of --type, the batch opcodes, the commands that choose a type,
// and the fields of the chart that hold a type's own settings. Whatever a
// type is drawn with stays above the model: the renderers are the engine's
// (engine/chart_dispatch.cpp, checked against these rows), the menu texts,
// prompts, key and icon the resources' (resources/chart_type_resources.cpp).
//
// A new chart type is a row here, its renderer, and its resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/graph.h"

struct ChartTypeRow {
    std::int32_t number;                // the chart type number, as graph.h gives it
    std::string_view script_word;       // the script's word: Default_Graph's value and the batch command
    std::string_view command_line_word; // the word of --export --type
    std::uint8_t batch_opcode;          // the compiled batch command that chooses it
    // The command that chooses it from the Graph menu, the toolbar and the
    // keys, under its English and its Hebrew id (platform/command_ids.h
    // names them from here).
    int english_command;
    int hebrew_command;
    // A pie draws one series as slices: no value axis, so no value window.
    bool pie;
    // The data lines shown at once and its script key; nullptr and empty for
    // a chart that shows every line.
    std::int32_t CGraph::*values_in_view;
    std::string_view values_in_view_key;
    // 1: the chart writes its values; and its script key.
    std::int32_t CGraph::*show_values;
    std::string_view show_values_key;
};

inline constexpr ChartTypeRow chart_types[] = {
    {chart_bar, "Bar", "bar", 0x65, 32771, 32822, false, &CGraph::values_in_bar, "Values_In_Bar",
     &CGraph::bar_values, "Bar_Values"},
    {chart_pie, "Pie", "pie", 0x67, 32772, 32823, true, nullptr, {}, &CGraph::pie_values, "Pie_Values"},
    {chart_bar3d, "Bar3D", "bar3d", 0x66, 32773, 32824, false, &CGraph::values_in_bar3d, "Values_In_Bar3D",
     &CGraph::bar3d_values, "Bar3D_Values"},
    {chart_pie3d,
     "Pie3D",
     "pie3d",
     0x68,
     32774,
     32825,
     true,
     nullptr,
     {},
     &CGraph::pie3d_values,
     "Pie3D_Values"},
    {chart_line, "Line", "line", 0x69, 32775, 32826, false, &CGraph::values_in_line, "Values_In_Line",
     &CGraph::line_values, "Line_Values"},
};

constexpr std::size_t chart_type_count = std::size(chart_types);

// The row of a chart type number; nullptr for a number that is none.
constexpr const ChartTypeRow* find_chart_type(int number)
{
    for (const ChartTypeRow& row : chart_types)
        if (row.number == number)
            return &row;
    return nullptr;
}

// The row of a chart type that is surely one (a constant of graph.h).
constexpr const ChartTypeRow& chart_type_row(int number)
{
    return *find_chart_type(number);
}

// The row whose batch opcode this is; nullptr for any other opcode.
constexpr const ChartTypeRow* chart_type_of_batch_opcode(std::uint8_t opcode)
{
    for (const ChartTypeRow& row : chart_types)
        if (row.batch_opcode == opcode)
            return &row;
    return nullptr;
}

// The row a command chooses, by its English or its Hebrew id; nullptr for
// any other command.
constexpr const ChartTypeRow* chart_type_of_command(int id)
{
    for (const ChartTypeRow& row : chart_types)
        if (row.english_command == id || row.hebrew_command == id)
            return &row;
    return nullptr;
}

// A pie or a 3-D pie; any other number, a chart type or not, is none.
constexpr bool is_pie_chart(int number)
{
    const ChartTypeRow* row = find_chart_type(number);
    return row != nullptr && row->pie;
}

// The order in which a script lists the chart types (the writer's lines,
// the batch commands), which is also the order their batch opcodes were
// numbered in: Bar, Bar3D, Pie, Pie3D, Line.
struct ChartTypesInScriptOrder {
    const ChartTypeRow* rows[chart_type_count];
    constexpr const ChartTypeRow* const* begin() const { return rows; }
    constexpr const ChartTypeRow* const* end() const { return rows + chart_type_count; }
};

constexpr ChartTypesInScriptOrder chart_types_in_script_order()
{
    ChartTypesInScriptOrder order{};
    for (std::size_t i = 0; i < chart_type_count; ++i) {
        std::size_t at = i;
        while (at > 0 && order.rows[at - 1]->batch_opcode > chart_types[i].batch_opcode) {
            order.rows[at] = order.rows[at - 1];
            --at;
        }
        order.rows[at] = &chart_types[i];
    }
    return order;
}
