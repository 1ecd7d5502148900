#include "shell/enable_rules.h"

#include <vector>

#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

#include "model/chart_types.h"
#include "model/graph.h"
#include "model/run_settings.h"
#include "model/value_window.h"
#include "platform/command_ids.h"
#include "platform/commands.h"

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
    return !is_pie_chart(graph_type);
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
    return when(graph.row_count != 0 && graph.first_row != largest_first_row(graph, graph_type) &&
                axis_chart_shown());
}

CommandState data_rule()
{
    return when(have_data());
}

// A script that forbids saving takes Save and Save As out of the menus; the
// rule keeps them from coming back by Ctrl+S or a posted command.
// The restrictions are the document's, and the document outlives its
// window but not the rules, which outlive both: once the window is gone the
// rules read the settings a run starts from instead of a document that may
// be gone too.
class RestrictionsWhileShown {
public:
    RestrictionsWhileShown(const RunSettings& settings, QWidget* window)
        : settings_(&settings), window_(window)
    {
    }
    RunSettings operator()() const { return window_ ? *settings_ : RunSettings{}; }

private:
    const RunSettings* settings_;
    QPointer<QWidget> window_;
};

EnableRule save_rule(const RestrictionsWhileShown& restrictions)
{
    return [restrictions] { return when(have_data() && restrictions().allow_save_file != 0); };
}

EnableRule open_rule(const RestrictionsWhileShown& restrictions)
{
    return [restrictions] { return when(restrictions().allow_open_file != 0); };
}

// The View menu's check marks show whether a bar is meant to be shown, also
// while the main window itself is hidden. The rule outlives the window, so it
// watches the bar through a pointer that empties when the bar goes.
EnableRule bar_shown_rule(QWidget* bar)
{
    return [watched = QPointer<QWidget>(bar)] { return CommandState{true, watched && !watched->isHidden()}; };
}

std::vector<EnableRuleEntry> rule_table(const RunSettings& settings, QToolBar* toolbar,
                                        QStatusBar* status_bar)
{
    const RestrictionsWhileShown restrictions(settings, toolbar->window());
    std::vector<EnableRuleEntry> table = {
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
        {cmd_file_save_as, save_rule(restrictions)},
        {cmd_print_preview, data_rule},
        {cmd_print, data_rule},
        {cmd_file_save, save_rule(restrictions)},
        {cmd_file_open, open_rule(restrictions)},
        {cmd_next_pane, [] { return when(false); }},
        {cmd_prev_pane, [] { return when(false); }},
        {cmd_view_toolbar, bar_shown_rule(toolbar)},
        {cmd_view_status_bar, bar_shown_rule(status_bar)},
    };
    // A chart type is offered once there is data; a pie only when some
    // series can be one.
    for (int ChartTypeRow::*command : {&ChartTypeRow::english_command, &ChartTypeRow::hebrew_command})
        for (const ChartTypeRow& row : chart_types)
            table.push_back({row.*command, row.pie ? EnableRule(pie_rule) : EnableRule(data_rule)});
    for (int k = 0; k < max_series; ++k)
        table.push_back({cmd_series_first + k, [k] { return when(graph.pie_ok[k] != 0); }});
    return table;
}

} // namespace

void install_enable_rules(const RunSettings& settings, QToolBar* toolbar, QStatusBar* status_bar)
{
    const std::vector<EnableRuleEntry> table = rule_table(settings, toolbar, status_bar);
    set_enable_rules(table);
}
