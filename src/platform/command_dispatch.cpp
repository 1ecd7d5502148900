// Carrying commands to their target through its rules: at once, queued,
// and the nested pump.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include "platform/commands.h"

CommandState command_state(QObject* target, int id)
{
    const auto* handler = dynamic_cast<const CommandTarget*>(target);
    const CommandRules* rules = handler != nullptr ? handler->command_rules() : nullptr;
    return rules != nullptr ? rules->state(id) : CommandState{};
}

bool command_enabled(QObject* target, int id)
{
    return command_state(target, id).enabled;
}

bool send_command(QObject* target, int id)
{
    auto* handler = dynamic_cast<CommandTarget*>(target);
    if (handler == nullptr || !command_enabled(target, id)) {
        return false;
    }
    return handler->on_command(id);
}

void post_command(QObject* target, int id)
{
    if (target == nullptr) {
        return;
    }
    // A queued call with the target as its context: Qt drops it if the
    // target is destroyed first, and delivers it in posting order.
    QMetaObject::invokeMethod(
        target, [target, id] { send_command(target, id); }, Qt::QueuedConnection);
}

namespace {

// Counts the events delivered anywhere in the program while it exists. Not
// every event dispatcher reports whether a round delivered posted events,
// so the pump counts them itself.
class DeliveryCounter : public QObject {
public:
    DeliveryCounter() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override
    {
        ++delivered;
        return false;
    }
    int delivered = 0;
};

} // namespace

void pump_events_while(const std::function<bool()>& keep_waiting)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr || QCoreApplication::instance() == nullptr) {
        return;
    }
    DeliveryCounter counter;
    while (keep_waiting()) {
        counter.delivered = 0;
        const bool reported = dispatcher->processEvents(QEventLoop::AllEvents);
        if (!reported && counter.delivered == 0) {
            return;
        }
    }
}
