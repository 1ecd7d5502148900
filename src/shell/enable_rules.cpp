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

// The rules read the document's chart and restrictions, and the document
// outlives its window but not the rules, which outlive both: once the window
// is gone the rules see no document, and answer as for the empty chart and
// the settings a run starts from, instead of reading a document that may be
// gone too.
class DocumentWhileShown {
public:
    DocumentWhileShown(const COrvDoc& document, QWidget* window) : document_(&document), window_(window) {}
    const COrvDoc* operator()() const { return window_ ? document_ : nullptr; }

private:
    const COrvDoc* document_;
    QPointer<QWidget> window_;
};

bool have_data(const COrvDoc* document)
{
    return document != nullptr && document->chart().row_count > 0;
}

bool axis_chart_shown(const COrvDoc& document)
{
    return !is_pie_chart(document.chart_type());
}

EnableRule data_rule(const DocumentWhileShown& shown)
{
    return [shown] { return when(have_data(shown())); };
}

EnableRule pie_rule(const DocumentWhileShown& shown)
{
    return [shown] {
        const COrvDoc* document = shown();
        return when(have_data(document) && document->chart().pie_series_count > 0);
    };
}

EnableRule scroll_left_rule(const DocumentWhileShown& shown)
{
    return [shown] {
        const COrvDoc* document = shown();
        return when(have_data(document) && document->chart().first_row != 0 && axis_chart_shown(*document));
    };
}

EnableRule scroll_right_rule(const DocumentWhileShown& shown)
{
    return [shown] {
        const COrvDoc* document = shown();
        return when(have_data(document) &&
                    document->chart().first_row !=
                        largest_first_row(document->chart(), document->chart_type()) &&
                    axis_chart_shown(*document));
    };
}

EnableRule series_rule(const DocumentWhileShown& shown, int k)
{
    return [shown, k] {
        const COrvDoc* document = shown();
        return when(document != nullptr && document->chart().pie_ok[k] != 0);
    };
}

RunSettings restrictions(const DocumentWhileShown& shown)
{
    const COrvDoc* document = shown();
    return document ? document->run_settings() : RunSettings{};
}

// A script that forbids saving takes Save and Save As out of the menus; the
// rule keeps them from coming back by Ctrl+S or a posted command.
EnableRule save_rule(const DocumentWhileShown& shown)
{
    return [shown] { return when(have_data(shown()) && restrictions(shown).allow_save_file != 0); };
}

EnableRule open_rule(const DocumentWhileShown& shown)
{
    return [shown] { return when(restrictions(shown).allow_open_file != 0); };
}

// The View menu's check marks show whether a bar is meant to be shown, also
// while the main window itself is hidden. The rule outlives the window, so it
// watches the bar through a pointer that empties when the bar goes.
EnableRule bar_shown_rule(QWidget* bar)
{
    return [watched = QPointer<QWidget>(bar)] { return CommandState{true, watched && !watched->isHidden()}; };
}

std::vector<EnableRuleEntry> rule_table(const COrvDoc& document, QToolBar* toolbar, QStatusBar* status_bar)
{
    const DocumentWhileShown shown(document, toolbar->window());
    const EnableRule data = data_rule(shown);
    const EnableRule pie = pie_rule(shown);
    const EnableRule scroll_left = scroll_left_rule(shown);
    const EnableRule scroll_right = scroll_right_rule(shown);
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
        {cmd_file_save_as, save_rule(shown)},
        {cmd_print_preview, data},
        {cmd_print, data},
        {cmd_file_save, save_rule(shown)},
        {cmd_file_open, open_rule(shown)},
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
        table.push_back({cmd_series_first + k, series_rule(shown, k)});
    return table;
}

} // namespace

void install_enable_rules(const COrvDoc& document, QToolBar* toolbar, QStatusBar* status_bar)
{
    const std::vector<EnableRuleEntry> table = rule_table(document, toolbar, status_bar);
    set_enable_rules(table);
}
