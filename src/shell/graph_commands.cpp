/*
 * Sorts a command id into a chart type, a series or a scroll step, and carries it out on the
 * document. The chart-type table is asked first, then the range of series ids, then the switch of
 * scroll ids; an id that none of them takes is reported as such, so the caller can route it on.
 * Check marks are worked out from the document's state, so state and marks must change in the
 * right order.
 */
#include "shell/graph_commands.h"

#include <QAction>
#include <QMenu>

#include "document/orv_doc.h"
#include "model/chart_types.h"
#include "model/graph.h"
#include "model/value_window.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"
#include "resources/resources.h"

namespace {

bool pie_shown(const COrvDoc& document)
{
    return is_pie_chart(document.chart_type());
}

// The chart type of a chart-type command in either language, or 0.
int chart_type_of(int id)
{
    const ChartTypeRow* row = chart_type_of_command(id);
    return row != nullptr ? row->number : 0;
}

void set_command_check(QWidget* menu, int id, bool checked)
{
    // Either menu may be absent: ChartMenus starts with both null.
    if (menu == nullptr)
        return;
    if (QAction* action = find_command_action(menu, id))
        set_action_checked(action, checked);
}

GraphCommandResult set_chart_type(COrvDoc& document, int type, const ChartMenus& menus)
{
    // Stored first, because the update reads the type back from the document to choose the item to
    // check.
    document.set_chart_type(type);
    update_chart_type_checks(document, menus.main_menu);
    return GraphCommandResult::redraw;
}

// Left and Right redraw even when the window did not move; Home and End only
// when it did.
GraphCommandResult scroll_left(CGraph& chart)
{
    if (chart.first_row > 0)
        --chart.first_row;
    return GraphCommandResult::redraw;
}

GraphCommandResult scroll_right(COrvDoc& document)
{
    CGraph& chart = document.chart();
    // The limit depends on the chart type: if it is 7, a step from 6 gives 7 and a step from 7
    // stays there.
    if (chart.first_row < largest_first_row(chart, document.chart_type()))
        ++chart.first_row;
    return GraphCommandResult::redraw;
}

GraphCommandResult scroll_to(COrvDoc& document, int row)
{
    // Under a pie the row stays as it is, but the command still counts as handled and goes no
    // further.
    if (pie_shown(document) || document.chart().first_row == row)
        return GraphCommandResult::handled;
    document.chart().first_row = row;
    return GraphCommandResult::redraw;
}

} // namespace

void update_chart_type_checks(const COrvDoc& document, QWidget* main_menu)
{
    const int ChartTypeRow::*command = language_resources(document.language()).graph_command;
    for (const ChartTypeRow& row : chart_types)
        set_command_check(main_menu, row.*command, document.chart_type() == row.number);
}

GraphCommandResult select_series(COrvDoc& document, int k, const ChartMenus& menus)
{
    CGraph& chart = document.chart();
    for (QWidget* menu : {menus.main_menu, static_cast<QWidget*>(menus.popup_menu)}) {
        // The old mark goes before the new one is set, so choosing the current series again leaves
        // it checked. current_series must still name the old series here, so it changes only after
        // the loop.
        set_command_check(menu, cmd_series_first + chart.current_series, false);
        set_command_check(menu, cmd_series_first + k, true);
    }
    update_chart_type_checks(document, menus.main_menu);
    chart.current_series = k;
    return pie_shown(document) ? GraphCommandResult::redraw : GraphCommandResult::handled;
}

GraphCommandResult carry_out_graph_command(COrvDoc& document, int id, const ChartMenus& menus)
{
    if (int type = chart_type_of(id))
        return set_chart_type(document, type, menus);
    if (id >= cmd_series_first && id <= cmd_series_last)
        return select_series(document, id - cmd_series_first, menus);
    switch (id) {
    case cmd_scroll_left:
    case cmd_heb_scroll_left:
        return scroll_left(document.chart());
    case cmd_scroll_right:
    case cmd_heb_scroll_right:
        return scroll_right(document);
    case cmd_scroll_home:
        return scroll_to(document, 0);
    case cmd_scroll_end:
        return scroll_to(document, largest_first_row(document.chart(), document.chart_type()));
    default:
        return GraphCommandResult::not_a_graph_command;
    }
}
