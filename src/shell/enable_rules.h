// The one table of enable rules: every command id that has a rule, and the
// rule, in one place. The gate in platform/commands.h applies it to menu
// items, toolbar buttons, keys and posted commands alike.
#pragma once

#include <functional>

struct BarVisibility {
    std::function<bool()> toolbar_shown;
    std::function<bool()> status_bar_shown;
};

// Installs the table; the View menu's check marks follow the two bars.
void install_enable_rules(const BarVisibility& bars);
