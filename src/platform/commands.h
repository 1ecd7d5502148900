// Commands: how a menu item, a toolbar button, a key or the program itself
// asks a window to do something.
//
// A command is an integer id (platform/command_ids.h) carried to a command
// target: a QObject that also derives from CommandTarget (the main window,
// the view, the application object). Every route goes through the same
// gate: the enable rule of the command, in the rules of the target it goes
// to, is asked first, and a disabled command is silently ignored. A command
// without a rule, or sent to a target without rules, is always carried out.
//
// The rules belong to the window that installs them (platform/command_rules.h);
// the targets that carry out that window's commands answer with them. Menus
// ask them when they open, toolbar buttons when the program goes idle, keys
// and posted commands at the moment they arrive, so a command that became
// disabled in between is still never carried out.
#pragma once

#include <functional>

#include <QList>

#include "platform/command_rules.h"

class QAction;
class QObject;

// Implemented by the objects that carry out commands. Returns true when the
// id was handled here; the implementation passes unknown ids on to the next
// target of its own routing (view, document, application) as it sees fit.
//
// command_rules gives the rules that gate the commands sent to this target:
// a window its own, a target that carries out a window's commands that
// window's. None (the default) lets every command through.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual bool on_command(int id) = 0;
    virtual const CommandRules* command_rules() const { return nullptr; }
};

// The answer of the rules that gate the commands sent to target, for id:
// enabled (check left alone) when the target has no rules, no rule for id,
// or is not a CommandTarget at all.
CommandState command_state(QObject* target, int id);
bool command_enabled(QObject* target, int id);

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

// Gives the action its id and makes triggering it send the command to
// target, whose rules then also say whether the action is enabled.
void bind_action(QAction* action, int id, QObject* target);

// A check mark the way the menus of the original platform have one: the
// item is only checkable while it is checked, so choosing an unchecked item
// never ticks it by itself and no empty check box is drawn beside items.
void set_action_checked(QAction* action, bool checked);

// Applies the rule of each action's command, in the rules of the target it
// is bound to, to its enabled (and, where the rule owns it, checked) state.
// Actions without a command are left alone; one without a target (or whose
// target is gone) is enabled.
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
