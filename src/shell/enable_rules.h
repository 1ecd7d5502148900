// The one table of enable rules: every command id that has a rule, and the
// rule, in one place. The gate in platform/commands.h applies it to menu
// items, toolbar buttons, keys and posted commands alike.
#pragma once

// Installs the table; the View menu's check marks follow the two bars of
// the main window.
void install_enable_rules();
