#include "shell/enable_rules.h"

#include <vector>

#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

#include "document/orv_doc.h"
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

bool have_data(const COrvDoc& document)
{
    return document.chart().row_count > 0;
}

bool axis_chart_shown(const COrvDoc& document)
{
    return !is_pie_chart(document.chart_type());
}

// The rules belong to the window and go with it; the document they read
// outlives that window, so they hold it by reference as the window does.
EnableRule data_rule(const COrvDoc& document)
{
    return [&document] { return when(have_data(document)); };
}

EnableRule pie_rule(const COrvDoc& document)
{
    return [&document] { return when(have_data(document) && document.chart().pie_series_count > 0); };
}

EnableRule scroll_left_rule(const COrvDoc& document)
{
    return [&document] {
        return when(have_data(document) && document.chart().first_row != 0 && axis_chart_shown(document));
    };
}

EnableRule scroll_right_rule(const COrvDoc& document)
{
    return [&document] {
        return when(have_data(document) &&
                    document.chart().first_row !=
                        largest_first_row(document.chart(), document.chart_type()) &&
                    axis_chart_shown(document));
    };
}

EnableRule series_rule(const COrvDoc& document, int k)
{
    return [&document, k] { return when(document.chart().pie_ok[k] != 0); };
}

// A script that forbids saving takes Save and Save As out of the menus; the
// rule keeps them from coming back by Ctrl+S or a posted command.
EnableRule save_rule(const COrvDoc& document)
{
    return [&document] { return when(have_data(document) && document.run_settings().allow_save_file != 0); };
}

EnableRule open_rule(const COrvDoc& document)
{
    return [&document] { return when(document.run_settings().allow_open_file != 0); };
}

// The View menu's check marks show whether a bar is meant to be shown, also
// while the main window itself is hidden. A bar can go before the window
// does (a status bar that is replaced is deleted), so the rule watches it
// through a pointer that empties when the bar goes.
EnableRule bar_shown_rule(QWidget* bar)
{
    return [watched = QPointer<QWidget>(bar)] { return CommandState{true, watched && !watched->isHidden()}; };
}

std::vector<EnableRuleEntry> rule_table(const COrvDoc& document, QToolBar* toolbar, QStatusBar* status_bar)
{
    const EnableRule data = data_rule(document);
    const EnableRule pie = pie_rule(document);
    const EnableRule scroll_left = scroll_left_rule(document);
    const EnableRule scroll_right = scroll_right_rule(document);
    std::vector<EnableRuleEntry> table = {
        {cmd_scroll_left, scroll_left},
        {cmd_heb_scroll_left, scroll_left},
        {cmd_scroll_right, scroll_right},
        {cmd_heb_scroll_right, scroll_right},
        {cmd_print_item, data},
        {cmd_heb_print, data},
        {cmd_edit_copy, data},
        {cmd_settings, data},
        {cmd_file_close, data},
        {cmd_heb_close, data},
        {cmd_file_save_as, save_rule(document)},
        {cmd_print_preview, data},
        {cmd_print, data},
        {cmd_file_save, save_rule(document)},
        {cmd_file_open, open_rule(document)},
        {cmd_next_pane, [] { return when(false); }},
        {cmd_prev_pane, [] { return when(false); }},
        {cmd_view_toolbar, bar_shown_rule(toolbar)},
        {cmd_view_status_bar, bar_shown_rule(status_bar)},
    };
    // A chart type is offered once there is data; a pie only when some
    // series can be one.
    for (int ChartTypeRow::*command : {&ChartTypeRow::english_command, &ChartTypeRow::hebrew_command})
        for (const ChartTypeRow& row : chart_types)
            table.push_back({row.*command, row.pie ? pie : data});
    for (int k = 0; k < max_series; ++k)
        table.push_back({cmd_series_first + k, series_rule(document, k)});
    return table;
}

} // namespace

void install_enable_rules(CommandRules& rules, const COrvDoc& document, QToolBar* toolbar,
                          QStatusBar* status_bar)
{
    const std::vector<EnableRuleEntry> table = rule_table(document, toolbar, status_bar);
    rules.set(table);
}
