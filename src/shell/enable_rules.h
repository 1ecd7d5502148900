// The one table of enable rules: every command id that has a rule, and the
// rule, in one place. The gate in platform/commands.h applies it to menu
// items, toolbar buttons, keys and posted commands alike.
#pragma once

class QStatusBar;
class QToolBar;
struct RunSettings;

// Installs the table; the restrictions are those of settings, the run
// settings the document keeps, which outlive the rules. The View menu's check
// marks follow the main window's two bars, and show them unchecked once those
// bars are gone.
void install_enable_rules(const RunSettings& settings, QToolBar* toolbar, QStatusBar* status_bar);
