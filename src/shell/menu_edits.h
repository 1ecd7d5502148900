// What a script changes in the freshly loaded menus: the items it forbids
// and the series menus built from its series names. Positions are those of
// the menus as the resources give them; an edit whose submenu is missing is
// skipped.
#pragma once

class COrvDoc;
class QMenu;
class QMenuBar;
class QObject;
struct CGraph;
struct RunSettings;

constexpr int file_menu_position = 0;
constexpr int graph_menu_position = 3;
constexpr int series_entry_position = 6;

// Save, Save As and their separator; Open, Close and theirs; Settings and
// its separator in both menus: those the settings forbid.
void apply_restrictions(const RunSettings& settings, QMenuBar* main_menu, QMenu* popup_menu);

// The series menus of the document's chart, named in its language. One
// series: a grayed "&Series" item in place of the submenu. Two or more:
// an item per series (command 32850 + i) in the Series submenu and at the
// top of the right-button menu, followed there by a separator.
void build_series_menus(const COrvDoc& document, QMenuBar* main_menu, QMenu* popup_menu, QObject* target);

// The check mark on the series the chart's pies draw, when there is a choice.
void check_current_series(const CGraph& chart, QMenuBar* main_menu, QMenu* popup_menu);
