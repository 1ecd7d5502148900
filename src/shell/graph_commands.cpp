#include "shell/graph_commands.h"

#include <QAction>
#include <QMenu>

#include "model/chart_types.h"
#include "model/graph.h"
#include "model/value_window.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"
#include "resources/resources.h"

namespace {

bool pie_shown()
{
    return is_pie_chart(graph_type);
}

// The chart type of a chart-type command in either language, or 0.
int chart_type_of(int id)
{
    const ChartTypeRow* row = chart_type_of_command(id);
    return row != nullptr ? row->number : 0;
}

void set_command_check(QWidget* menu, int id, bool checked)
{
    if (menu == nullptr)
        return;
    if (QAction* action = find_command_action(menu, id))
        set_action_checked(action, checked);
}

GraphCommandResult set_chart_type(int type, const ChartMenus& menus)
{
    graph_type = type;
    update_chart_type_checks(menus.main_menu);
    return GraphCommandResult::redraw;
}

// Left and Right redraw even when the window did not move; Home and End only
// when it did.
GraphCommandResult scroll_left()
{
    if (graph.first_row > 0)
        --graph.first_row;
    return GraphCommandResult::redraw;
}

GraphCommandResult scroll_right()
{
    if (graph.first_row < largest_first_row(graph, graph_type))
        ++graph.first_row;
    return GraphCommandResult::redraw;
}

GraphCommandResult scroll_to(int row)
{
    if (pie_shown() || graph.first_row == row)
        return GraphCommandResult::handled;
    graph.first_row = row;
    return GraphCommandResult::redraw;
}

} // namespace

void update_chart_type_checks(QWidget* main_menu)
{
    const int ChartTypeRow::*command = language_resources(hebrew != 0).graph_command;
    for (const ChartTypeRow& row : chart_types)
        set_command_check(main_menu, row.*command, graph_type == row.number);
}

GraphCommandResult select_series(int k, const ChartMenus& menus)
{
    for (QWidget* menu : {menus.main_menu, static_cast<QWidget*>(menus.popup_menu)}) {
        set_command_check(menu, cmd_series_first + graph.current_series, false);
        set_command_check(menu, cmd_series_first + k, true);
    }
    update_chart_type_checks(menus.main_menu);
    graph.current_series = k;
    return pie_shown() ? GraphCommandResult::redraw : GraphCommandResult::handled;
}

GraphCommandResult carry_out_graph_command(int id, const ChartMenus& menus)
{
    if (int type = chart_type_of(id))
        return set_chart_type(type, menus);
    if (id >= cmd_series_first && id <= cmd_series_last)
        return select_series(id - cmd_series_first, menus);
    switch (id) {
    case cmd_scroll_left:
    case cmd_heb_scroll_left:
        return scroll_left();
    case cmd_scroll_right:
    case cmd_heb_scroll_right:
        return scroll_right();
    case cmd_scroll_home:
        return scroll_to(0);
    case cmd_scroll_end:
        return scroll_to(largest_first_row(graph, graph_type));
    default:
        return GraphCommandResult::not_a_graph_command;
    }
}
