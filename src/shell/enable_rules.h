// The one table of enable rules: every command id that has a rule, and the
// rule, in one place. The gate in platform/commands.h applies it to menu
// items, toolbar buttons, keys and posted commands alike.
#pragma once

class QStatusBar;
class QToolBar;
struct RunSettings;

// Installs the table; the restrictions are those of settings, the run
// settings the document keeps, for as long as the main window the two bars
// stand in stays. The View menu's check marks follow those bars, and show them
// unchecked once they are gone.
void install_enable_rules(const RunSettings& settings, QToolBar* toolbar, QStatusBar* status_bar);
