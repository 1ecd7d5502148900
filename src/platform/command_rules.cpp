// A window's table of enable rules, keyed by command id.
#include "platform/command_rules.h"

bool CommandRules::set(std::span<const EnableRuleEntry> table)
{
    // Filled aside and moved in only after the last entry, so a repeated id leaves rules_
    // untouched.
    std::map<int, EnableRule> fresh;
    for (const EnableRuleEntry& entry : table) {
        if (!fresh.emplace(entry.id, entry.rule).second) {
            return false;
        }
    }
    rules_ = std::move(fresh);
    return true;
}

CommandState CommandRules::state(int id) const
{
    const auto found = rules_.find(id);
    // An entry holding an empty function counts as no rule; calling it would throw.
    if (found == rules_.end() || !found->second) {
        return {};
    }
    return found->second();
}
