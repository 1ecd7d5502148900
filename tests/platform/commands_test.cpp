// The command gate: each target's rules, send and post, actions, idle
// refresh, nested pump.
#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/command_ids.h"
#include "platform/commands.h"
#include "platform/surface_pixels.h"
#include "support/qt_gui/gui_test_app.h"

namespace {

// A target gated by its own rules, or by none when gate is cleared.
class Recorder : public QObject, public CommandTarget {
public:
    // The id is recorded before the hook runs, so a hook that posts more commands still leaves
    // carried_out in the order of delivery. The result is true for whatever id arrives; a false
    // from send_command in these tests therefore comes from the gate and not from here.
    bool on_command(int id) override
    {
        carried_out.push_back(id);
        if (on_each) {
            on_each(id);
        }
        return true;
    }
    const CommandRules* command_rules() const override { return gate; }
    CommandRules rules;
    // Points at this object's own rules until a test clears it. A null gate leaves the target
    // ungated even if rules holds a table.
    const CommandRules* gate = &rules;
    std::vector<int> carried_out;
    std::function<void(int)> on_each;
};

// Rules that read a flag the test flips.
struct commands : ::testing::Test {
    // The application object is made first, since the event loop and timer used further down need
    // one.
    void SetUp() override
    {
        ensure_gui_application();
        // The rules capture the fixture and read its flags when they are asked, so a test can flip
        // a flag after the table is set and the next question sees the new value. The pie rule
        // leaves its second member empty and so states no check mark; the toolbar rule supplies
        // one.
        const EnableRuleEntry table[] = {
            {cmd_graph_pie,
             [this] {
                 return CommandState{pie_allowed, {}};
             }},
            {cmd_view_toolbar,
             [this] {
                 return CommandState{true, toolbar_shown};
             }},
        };
        ASSERT_TRUE(target.rules.set(table));
    }

    // Pie starts refused and the toolbar starts ticked; tests that need pie carried out set this
    // flag first.
    bool pie_allowed = false;
    bool toolbar_shown = true;
    Recorder target;
};

// The condition stays true, so the pump ends when no work is waiting, not because of a flag.
void pump_all()
{
    pump_events_while([] { return true; });
}

} // namespace

TEST_F(commands, rule_table_refuses_a_repeated_id_and_keeps_the_old_table)
{
    // The first entry refuses the bar command, so the last check below would fail if that entry
    // had been taken over from the refused table.
    const EnableRuleEntry twice[] = {
        {cmd_graph_bar,
         [] {
             return CommandState{false, {}};
         }},
        {cmd_graph_bar,
         [] {
             return CommandState{true, {}};
         }},
    };
    EXPECT_FALSE(target.rules.set(twice));
    // An id without a rule counts as enabled, so a refusal here shows that the pie rule survived;
    // an emptied table would have answered true.
    EXPECT_FALSE(command_enabled(&target, cmd_graph_pie)); // the old table's rule still answers
    EXPECT_TRUE(command_enabled(&target, cmd_graph_bar));  // no rule: always carried out
}

// Two targets with tables of their own, and one without rules: each command
// is asked of the target it goes to, on every route.
TEST_F(commands, each_target_answers_by_its_own_rules)
{
    Recorder other;
    const EnableRuleEntry bars_refused[] = {{cmd_graph_bar, [] { return CommandState{false, {}}; }}};
    ASSERT_TRUE(other.rules.set(bars_refused));
    Recorder ungated;
    ungated.gate = nullptr;
    ASSERT_TRUE(ungated.rules.set(bars_refused)); // a table of its own, but no gate

    EXPECT_FALSE(send_command(&target, cmd_graph_pie));
    EXPECT_TRUE(send_command(&target, cmd_graph_bar));
    EXPECT_TRUE(send_command(&other, cmd_graph_pie));
    EXPECT_FALSE(send_command(&other, cmd_graph_bar));
    EXPECT_TRUE(send_command(&ungated, cmd_graph_bar));
    // Both posts carry the same id but are judged by their receivers: target refuses pie while
    // pie_allowed is false, and other has no rule for it. After the pump, other has pie twice,
    // once sent and once posted, and target has just the bar command.
    post_command(&target, cmd_graph_pie);
    post_command(&other, cmd_graph_pie);
    pump_all();
    EXPECT_EQ(target.carried_out, (std::vector<int>{cmd_graph_bar}));
    EXPECT_EQ(other.carried_out, (std::vector<int>{cmd_graph_pie, cmd_graph_pie}));
    EXPECT_EQ(ungated.carried_out, (std::vector<int>{cmd_graph_bar}));

    QAction pie_here, pie_there;
    bind_action(&pie_here, cmd_graph_pie, &target);
    bind_action(&pie_there, cmd_graph_pie, &other);
    // Disabled by hand beforehand, so that the refresh has to enable it again; a new QAction is
    // enabled anyway and would prove nothing.
    pie_there.setEnabled(false);
    refresh_actions({&pie_here, &pie_there});
    EXPECT_FALSE(pie_here.isEnabled());
    EXPECT_TRUE(pie_there.isEnabled());
}

TEST_F(commands, send_carries_out_only_enabled_commands)
{
    EXPECT_FALSE(send_command(&target, cmd_graph_pie));
    EXPECT_TRUE(send_command(&target, cmd_graph_bar));
    pie_allowed = true;
    EXPECT_TRUE(send_command(&target, cmd_graph_pie));
    EXPECT_EQ(target.carried_out, (std::vector<int>{cmd_graph_bar, cmd_graph_pie}));

    // A plain QObject does not implement CommandTarget, so there is nobody to carry out the
    // command and the send reports false, even though no rule forbids it.
    QObject not_a_target;
    EXPECT_FALSE(send_command(&not_a_target, cmd_graph_bar));
}

// Open is posted first but stays queued while the sent command runs inside the call, so the list
// holds one entry before any pumping. The pump then delivers the two posted commands in the order
// they were posted, after the sent one.
TEST_F(commands, post_waits_behind_queued_work_while_send_runs_at_once)
{
    post_command(&target, cmd_file_open);
    send_command(&target, cmd_document_ready);
    EXPECT_EQ(target.carried_out, (std::vector<int>{cmd_document_ready}));
    post_command(&target, cmd_app_exit);
    pump_all();
    EXPECT_EQ(target.carried_out, (std::vector<int>{cmd_document_ready, cmd_file_open, cmd_app_exit}));
}

// Allowed when posted and refused when pumped: the answer at delivery counts, so the command is
// dropped. Asking the rule at posting time would let it through.
TEST_F(commands, posted_command_asks_its_rule_when_delivered)
{
    pie_allowed = true;
    post_command(&target, cmd_graph_pie);
    pie_allowed = false;
    pump_all();
    EXPECT_TRUE(target.carried_out.empty());
}

// The recorder is gone by the time the queue is pumped, so there is no list left to inspect; the
// test passes if the pump returns without a crash.
TEST_F(commands, command_posted_to_a_destroyed_target_is_dropped)
{
    auto doomed = std::make_unique<Recorder>();
    post_command(doomed.get(), cmd_app_exit);
    doomed.reset();
    pump_all(); // must not reach the freed target
    SUCCEED();
}

TEST_F(commands, triggered_action_goes_through_the_rule)
{
    // No refresh runs in this test, so the item stays enabled and trigger() gets past Qt's own
    // check for disabled actions. The refusal must therefore come from the rule, asked when the
    // command arrives.
    QAction pie_item(QStringLiteral("&Pie"));
    bind_action(&pie_item, cmd_graph_pie, &target);
    EXPECT_EQ(action_command(&pie_item), cmd_graph_pie);
    pie_item.trigger(); // shown enabled, but the rule says no
    EXPECT_TRUE(target.carried_out.empty());
    pie_allowed = true;
    pie_item.trigger();
    EXPECT_EQ(target.carried_out, (std::vector<int>{cmd_graph_pie}));
}

TEST_F(commands, refresh_applies_enabled_state_and_owned_check_marks)
{
    QAction pie_item, toolbar_item, plain_item;
    bind_action(&pie_item, cmd_graph_pie, &target);
    bind_action(&toolbar_item, cmd_view_toolbar, &target);
    set_action_checked(&plain_item, true); // no command: left alone

    // The toolbar item gets its tick from the second member of its rule's answer. The plain item
    // has no command bound, so its tick set by hand must survive the refresh.
    refresh_actions({&pie_item, &toolbar_item, &plain_item});
    EXPECT_FALSE(pie_item.isEnabled());
    EXPECT_TRUE(toolbar_item.isChecked());
    EXPECT_TRUE(plain_item.isChecked());

    pie_allowed = true;
    toolbar_shown = false;
    refresh_actions({&pie_item, &toolbar_item});
    EXPECT_TRUE(pie_item.isEnabled());
    EXPECT_FALSE(toolbar_item.isChecked());
}

// Qt flips the mark of a checkable action when it is triggered, whereas here the mark must stay as
// set_action_checked left it. The bar command has no rule in the fixture, so the trigger is not
// held back by a refusal.
TEST_F(commands, choosing_an_unchecked_item_does_not_tick_it)
{
    QAction bar_item;
    bind_action(&bar_item, cmd_graph_bar, &target);
    set_action_checked(&bar_item, false);
    bar_item.trigger();
    EXPECT_FALSE(bar_item.isChecked());
    set_action_checked(&bar_item, true);
    EXPECT_TRUE(bar_item.isChecked());
}

TEST_F(commands, idle_refresh_runs_when_the_loop_waits)
{
    QAction pie_button;
    bind_action(&pie_button, cmd_graph_pie, &target);
    refresh_when_idle(&pie_button, [&pie_button] { refresh_action(&pie_button); });
    // Registering the refresh does not run it: pie is refused, so a refresh at this point would
    // already have disabled the button.
    ASSERT_TRUE(pie_button.isEnabled());

    // Nothing here calls the refresh directly. The timer keeps the loop open for 20 ms, so it runs
    // out of work and waits before it quits, and that wait is what sets off the refresh.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(pie_button.isEnabled());
}

TEST_F(commands, pump_returns_once_the_flag_clears)
{
    bool print_pending = true;
    // The hook clears the flag from inside the delivered command, as the pump's condition expects:
    // the pump must see the change and return to its caller.
    target.on_each = [&print_pending](int id) {
        if (id == cmd_print_direct) {
            print_pending = false;
        }
    };
    post_command(&target, cmd_print_direct);
    pump_events_while([&print_pending] { return print_pending; });
    EXPECT_FALSE(print_pending);
    EXPECT_EQ(target.carried_out, (std::vector<int>{cmd_print_direct}));
}

TEST_F(commands, pump_handles_work_queued_while_pumping_then_stops_when_nothing_waits)
{
    // Each command posts the next, as a print job posting its follow-up.
    target.on_each = [this](int id) {
        // The chain ends at the last series id, which posts nothing further. The queue is then
        // empty, and the pump returns although its condition is still true. Every id from first to
        // last runs once, hence last - first + 1 entries.
        if (id < cmd_series_last) {
            post_command(&target, id + 1);
        }
    };
    post_command(&target, cmd_series_first);
    pump_events_while([] { return true; }); // the flag never clears: must not hang
    EXPECT_EQ(target.carried_out.size(), std::size_t(cmd_series_last - cmd_series_first + 1));
    EXPECT_EQ(target.carried_out.back(), cmd_series_last);
}
