// The one table of enable rules, keyed by command id.
#include <map>

#include "platform/commands.h"

namespace {

// The gate that every menu item, button, key and posted command passes asks
// by command id alone, wherever it stands; the main window installs the one
// table of the run.
std::map<int, EnableRule>& rules()
{
    static std::map<int, EnableRule> table;
    return table;
}

} // namespace

bool set_enable_rules(std::span<const EnableRuleEntry> table)
{
    std::map<int, EnableRule> fresh;
    for (const EnableRuleEntry& entry : table) {
        if (!fresh.emplace(entry.id, entry.rule).second) {
            return false;
        }
    }
    rules() = std::move(fresh);
    return true;
}

CommandState command_state(int id)
{
    const auto found = rules().find(id);
    if (found == rules().end() || !found->second) {
        return {};
    }
    return found->second();
}

bool command_enabled(int id)
{
    return command_state(id).enabled;
}
