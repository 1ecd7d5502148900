// The one table of enable rules: every command id that has a rule, and the
// rule, in one place. The gate in platform/commands.h applies it to menu
// items, toolbar buttons, keys and posted commands alike.
#pragma once

class COrvDoc;
class QStatusBar;
class QToolBar;

// Installs the table; the rules read the chart, the chart type on screen and
// the restrictions of document, for as long as the main window the two bars
// stand in stays. The View menu's check marks follow those bars, and show them
// unchecked once they are gone.
void install_enable_rules(const COrvDoc& document, QToolBar* toolbar, QStatusBar* status_bar);
