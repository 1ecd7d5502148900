// The accelerator table and its keys going through the enable rules.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"

namespace {

// A command target that notes each id it is handed, in order of arrival, and reports it as
// handled. The rules are a public member handed out by pointer, so a test can fill them in before
// it builds the shortcuts.
class Recorder : public QObject, public CommandTarget {
public:
    bool on_command(int id) override
    {
        carried_out.push_back(id);
        return true;
    }
    const CommandRules* command_rules() const override { return &rules; }
    CommandRules rules;
    std::vector<int> carried_out;
};

} // namespace

TEST(accelerators, one_table_for_both_languages)
{
    // Several keys may share one command, as Ctrl+C and Ctrl+Ins do. Both sides are maps sorted by
    // key text, so the order of the table's entries does not matter.
    const std::map<std::string, int> expected = {
        {"Alt+1", 32771},         {"Alt+2", 32772},  {"Alt+3", 32773},     {"Alt+4", 32774},
        {"Alt+5", 32775},         {"Left", 32786},   {"Right", 32789},     {"Home", 32790},
        {"End", 32791},           {"Ctrl+C", 57634}, {"Ctrl+Ins", 57634},  {"Ctrl+P", 57607},
        {"Ctrl+N", 57600},        {"Ctrl+O", 57601}, {"Ctrl+S", 57603},    {"Ctrl+V", 57637},
        {"Shift+Ins", 57637},     {"Ctrl+X", 57635}, {"Shift+Del", 57635}, {"Ctrl+Z", 57643},
        {"Alt+Backspace", 57643}, {"F6", 57680},     {"Shift+F6", 57681},
    };
    const AcceleratorTable* table = find_accelerators(accelerators_main);
    ASSERT_NE(table, nullptr);
    std::map<std::string, int> actual;
    for (const Accelerator& key : table->keys) {
        EXPECT_FALSE(QKeySequence(QString::fromLatin1(key.key)).isEmpty()) << key.key;
        actual[key.key] = key.id;
    }
    EXPECT_EQ(actual, expected);
}

TEST(accelerators, a_disabled_commands_key_does_nothing)
{
    bool pies_possible = false;
    // The rule captures the flag by reference, so its answer follows later changes to
    // pies_possible.
    const EnableRuleEntry rules[] = {{cmd_graph_pie, [&] { return CommandState{pies_possible, {}}; }}};
    // Declared before the window, so it outlives the shortcuts that call it.
    Recorder target;
    ASSERT_TRUE(target.rules.set(rules));
    QWidget window;
    build_shortcuts(*find_accelerators(accelerators_main), &window, &target);
    window.show();
    window.activateWindow();
    // Qt delivers shortcuts only in the active window, so keys sent earlier could be lost and the
    // first check would pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(target.carried_out.empty());
    QTest::keyClick(&window, Qt::Key_1, Qt::AltModifier); // no rule: carried out
    // The shortcuts are not rebuilt here: the second Alt+2 gets through only if the rule is asked
    // again after they were made.
    pies_possible = true;
    QTest::keyClick(&window, Qt::Key_2, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(target.carried_out, (std::vector<int>{cmd_graph_bar, cmd_graph_pie, cmd_scroll_home}));
}
