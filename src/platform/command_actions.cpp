// Menu items and toolbar buttons as QActions that carry a command id.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QPointer>
#include <QVariant>

#include "platform/commands.h"

namespace {

constexpr const char* command_property = "orv_command";
// The target the action sends its command to, whose rules it follows; held
// weakly, as the action may outlive it.
constexpr const char* target_property = "orv_command_target";

QObject* action_target(const QAction* action)
{
    return action->property(target_property).value<QPointer<QObject>>().data();
}

} // namespace

void set_action_command(QAction* action, int id)
{
    action->setProperty(command_property, id);
}

int action_command(const QAction* action)
{
    if (action == nullptr) {
        return 0;
    }
    return action->property(command_property).toInt();
}

void bind_action(QAction* action, int id, QObject* target)
{
    set_action_command(action, id);
    action->setProperty(target_property, QVariant::fromValue(QPointer<QObject>(target)));
    // The rule is asked again at the moment of choosing: the item may have
    // been shown enabled before the state changed.
    QObject::connect(action, &QAction::triggered, target, [target, id] { send_command(target, id); });
}

void set_action_checked(QAction* action, bool checked)
{
    action->setCheckable(checked);
    action->setChecked(checked);
}

void refresh_action(QAction* action)
{
    const int id = action_command(action);
    if (id == 0) {
        return;
    }
    const CommandState state = command_state(action_target(action), id);
    action->setEnabled(state.enabled);
    if (state.checked.has_value()) {
        set_action_checked(action, *state.checked);
    }
}

void refresh_actions(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        refresh_action(action);
    }
}

void refresh_when_idle(QObject* context, std::function<void()> refresh)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) {
        return;
    }
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context, std::move(refresh));
}
