/*
 * Looks up a chart type's English or Hebrew command id in the chart-type table, and stops the
 * build when a named id constant differs from that table. The lookups read the table alone; the
 * array of names serves just the compile-time check.
 */
#include "platform/command_ids.h"

#include "model/chart_types.h"

namespace {

// The names stand for the table's ids, never for numbers of their own.
struct NamedCommands {
    int chart_type;
    int english;
    int hebrew;
};

// A new chart type needs its own entry here, since the check walks this array and not the table.
constexpr NamedCommands named_commands[] = {
    {chart_bar, cmd_graph_bar, cmd_heb_graph_bar},       {chart_pie, cmd_graph_pie, cmd_heb_graph_pie},
    {chart_bar3d, cmd_graph_bar3d, cmd_heb_graph_bar3d}, {chart_pie3d, cmd_graph_pie3d, cmd_heb_graph_pie3d},
    {chart_line, cmd_graph_line, cmd_heb_graph_line},
};

constexpr bool names_match_the_table()
{
    for (const NamedCommands& named : named_commands) {
        const ChartTypeRow& row = chart_type_row(named.chart_type);
        if (row.english_command != named.english || row.hebrew_command != named.hebrew)
            return false;
    }
    return true;
}
static_assert(names_match_the_table());

} // namespace

int graph_command(int chart_type)
{
    const ChartTypeRow* row = find_chart_type(chart_type);
    return row != nullptr ? row->english_command : 0;
}

int heb_graph_command(int chart_type)
{
    const ChartTypeRow* row = find_chart_type(chart_type);
    return row != nullptr ? row->hebrew_command : 0;
}
