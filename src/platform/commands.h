// Commands: how a menu item, a toolbar button, a key or the program itself
// asks a window to do something.
//
// A command is an integer id (platform/command_ids.h) carried to a command
// target: a QObject that also derives from CommandTarget (the main window,
// the application object). Every route goes through the same gate: the
// command's enable rule is asked first, and a disabled command is silently
// ignored. A command without a rule is always carried out.
//
// The rules live in one table that the shell installs once
// (set_enable_rules); menus ask it when they open, toolbar buttons when the
// program goes idle, keys and posted commands at the moment they arrive, so
// a command that became disabled in between is still never carried out.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include <QList>

class QAction;
class QObject;

// Implemented by the objects that carry out commands. Returns true when the
// id was handled here; the implementation passes unknown ids on to the next
// target of its own routing (view, document, application) as it sees fit.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual bool on_command(int id) = 0;
};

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

// Installs the program's rule table, replacing any earlier one (an empty
// table leaves every command enabled). Each id may appear once: a table with
// a repeated id is refused (returns false) and the previous table stays in
// force.
bool set_enable_rules(std::span<const EnableRuleEntry> table);

// The rule's answer for id, or enabled (check left alone) when it has none.
CommandState command_state(int id);
bool command_enabled(int id);

// Carries the command out now, if it is enabled, by calling the target's
// on_command. Returns true when it was enabled and the target handled it.
// A target that is not a CommandTarget handles nothing.
bool send_command(QObject* target, int id);

// Queues the command behind the events already waiting; when its turn comes
// it goes through send_command (so the rule is asked then, not now). A
// command posted to a target that is destroyed before its turn is dropped.
void post_command(QObject* target, int id);

// Menu items and toolbar buttons are QActions that carry their command id.
void set_action_command(QAction* action, int id);
int action_command(const QAction* action); // 0 when the action carries none

// Gives the action its id and makes triggering it send the command to target.
void bind_action(QAction* action, int id, QObject* target);

// A check mark the way the menus of the original platform have one: the
// item is only checkable while it is checked, so choosing an unchecked item
// never ticks it by itself and no empty check box is drawn beside items.
void set_action_checked(QAction* action, bool checked);

// Applies the rule of each action's command to its enabled (and, where the
// rule owns it, checked) state. Actions without a command are left alone.
void refresh_action(QAction* action);
void refresh_actions(const QList<QAction*>& actions);

// Runs refresh each time the event loop has nothing left to do and is about
// to wait, for as long as context exists. This is how toolbar buttons follow
// their rules.
void refresh_when_idle(QObject* context, std::function<void()> refresh);

// Nested pumping: handles waiting events (posted commands included) one
// round at a time while keep_waiting() is true, and returns as soon as it is
// false or a round finds nothing to do. It never waits for new events.
void pump_events_while(const std::function<bool()>& keep_waiting);
