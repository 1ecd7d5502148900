// Enable rules: what a command target's window says about each command id,
// whether it may be carried out now and, for some, whether its menu item is
// checked. The gate in platform/commands.h asks the rules of the target a
// command goes to.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>

// What a rule answers: enabled or not, and, for commands whose menu item
// shows a check mark that the rule owns (View > Tool Bar), the check state.
// An empty `checked` leaves the item's check mark as it is.
struct CommandState {
    bool enabled = true;
    std::optional<bool> checked;
};

using EnableRule = std::function<CommandState()>;

struct EnableRuleEntry {
    int id;
    EnableRule rule;
};

// One window's rule table, keyed by command id. A fresh table has no rules:
// every command is enabled.
class CommandRules {
public:
    // Replaces the table (an empty one leaves every command enabled). Each id
    // may appear once: a table with a repeated id is refused (returns false)
    // and the previous table stays in force.
    bool set(std::span<const EnableRuleEntry> table);

    // The rule's answer for id, or enabled (check left alone) when it has none.
    CommandState state(int id) const;
    bool enabled(int id) const { return state(id).enabled; }

private:
    std::map<int, EnableRule> rules_;
};
