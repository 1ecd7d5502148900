// The main window's enable rules: every command id that has a rule, and the
// rule, in one table. The gate in platform/commands.h applies it to the
// window's menu items, toolbar buttons, keys and posted commands alike.
#pragma once

class COrvDoc;
class CommandRules;
class QStatusBar;
class QToolBar;

// Installs the table in rules, which the main window the two bars stand in
// owns; the rules read the chart, the chart type on screen and the
// restrictions of document, which outlives that window. The View menu's
// check marks follow those bars, and show them unchecked once they are gone.
void install_enable_rules(CommandRules& rules, const COrvDoc& document, QToolBar* toolbar,
                          QStatusBar* status_bar);
