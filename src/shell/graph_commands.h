// The graph commands: chart type, the series the pies draw, and scrolling
// the value window. They change the document's chart type on screen and its
// chart's current_series and first_row,
// keep the menus' check marks in step, and tell the caller whether the chart
// view must be redrawn. Both the English and the Hebrew ids are live in
// either language, so the accelerators (English ids) work in both.
#pragma once

class COrvDoc;
class QMenu;
class QWidget;

struct ChartMenus {
    QWidget* main_menu = nullptr; // the menu bar
    QMenu* popup_menu = nullptr;  // the chart view's right-button menu
};

enum class GraphCommandResult { not_a_graph_command, handled, redraw };

GraphCommandResult carry_out_graph_command(COrvDoc& document, int id, const ChartMenus& menus);

// Checks the chart-type item of the document's language that matches its
// chart type on screen, in the menu bar only; the toolbar shows no checked
// state.
void update_chart_type_checks(const COrvDoc& document, QWidget* main_menu);

// Moves the series check mark to series k in both menus and makes k the
// series the pies draw.
GraphCommandResult select_series(COrvDoc& document, int k, const ChartMenus& menus);
