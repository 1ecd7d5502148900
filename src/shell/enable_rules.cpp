#include "shell/enable_rules.h"

#include <vector>

#include <QStatusBar>
#include <QToolBar>

#include "model/graph.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "shell/main_frame.h"

namespace {

CommandState when(bool enabled)
{
    return {enabled, std::nullopt};
}

bool have_data()
{
    return graph.row_count > 0;
}

bool axis_chart_shown()
{
    return graph_type != chart_pie && graph_type != chart_pie3d;
}

CommandState pie_rule()
{
    return when(have_data() && graph.pie_series_count > 0);
}

CommandState scroll_left_rule()
{
    return when(graph.row_count != 0 && graph.first_row != 0 && axis_chart_shown());
}

CommandState scroll_right_rule()
{
    return when(graph.row_count != 0 && graph.first_row != graph.max_first_row && axis_chart_shown());
}

CommandState data_rule()
{
    return when(have_data());
}

// The View menu's check marks show whether the bars are meant to be shown,
// also while the main window itself is hidden.
CommandState toolbar_rule()
{
    return {true, main_frame != nullptr && !main_frame->toolbar()->isHidden()};
}

CommandState status_bar_rule()
{
    return {true, main_frame != nullptr && !main_frame->statusBar()->isHidden()};
}

std::vector<EnableRuleEntry> rule_table()
{
    std::vector<EnableRuleEntry> table = {
        {cmd_graph_bar, data_rule},
        {cmd_graph_pie, pie_rule},
        {cmd_graph_bar3d, data_rule},
        {cmd_graph_pie3d, pie_rule},
        {cmd_graph_line, data_rule},
        {cmd_heb_graph_bar, data_rule},
        {cmd_heb_graph_pie, pie_rule},
        {cmd_heb_graph_bar3d, data_rule},
        {cmd_heb_graph_pie3d, pie_rule},
        {cmd_heb_graph_line, data_rule},
        {cmd_scroll_left, scroll_left_rule},
        {cmd_heb_scroll_left, scroll_left_rule},
        {cmd_scroll_right, scroll_right_rule},
        {cmd_heb_scroll_right, scroll_right_rule},
        {cmd_print_item, data_rule},
        {cmd_heb_print, data_rule},
        {cmd_edit_copy, data_rule},
        {cmd_settings, data_rule},
        {cmd_file_close, data_rule},
        {cmd_heb_close, data_rule},
        {cmd_file_save_as, data_rule},
        {cmd_print_preview, data_rule},
        {cmd_print, data_rule},
        {cmd_file_save, [] { return when(have_data() && allow_save_file != 0); }},
        {cmd_file_open, [] { return when(allow_open_file != 0); }},
        {cmd_next_pane, [] { return when(false); }},
        {cmd_prev_pane, [] { return when(false); }},
        {cmd_view_toolbar, toolbar_rule},
        {cmd_view_status_bar, status_bar_rule},
    };
    for (int k = 0; k < max_series; ++k)
        table.push_back({cmd_series_first + k, [k] { return when(graph.pie_ok[k] != 0); }});
    return table;
}

} // namespace

void install_enable_rules()
{
    const std::vector<EnableRuleEntry> table = rule_table();
    set_enable_rules(table);
}
