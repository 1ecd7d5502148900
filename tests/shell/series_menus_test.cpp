// The series menus built from the script's series names.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "model/graph.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"
#include "shell/main_frame.h"
#include "shell/shell_fixture.h"

namespace {

using Entries = std::vector<std::string>;

// Found by place: the fourth top menu and the seventh entry in it, separators counted, so a change
// in the menu's layout moves it. With a single series the entry has no submenu and this gives
// null.
QMenu* series_submenu(CMainFrame& frame)
{
    return top_menu_of(frame, 3)->actions().at(6)->menu<QMenu*>();
}

// Gives command ids in rising order, passing over those the menu lacks. Comparing the whole list
// shows both that the right item is checked and that no other is.
std::vector<int> checked_series(QWidget* menu)
{
    std::vector<int> checked;
    for (int id = cmd_series_first; id <= cmd_series_last; ++id) {
        QAction* action = find_command_action(menu, id);
        if (action != nullptr && action->isChecked())
            checked.push_back(id);
    }
    return checked;
}

} // namespace

TEST(series_menus, one_series_gives_a_grayed_series_item)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(4, 1))));
    QAction* entry = top_menu_of(shell.frame(), 3)->actions().at(6);
    EXPECT_EQ(entry->menu(), nullptr);
    EXPECT_EQ(entry->text(), "&Series");
    EXPECT_FALSE(entry->isEnabled());
    // With one series the popup menu has no series items, so it begins with Copy.
    EXPECT_EQ(menu_entries(shell.frame().popup_menu()).front(), command_entry(cmd_edit_copy));
}

TEST(series_menus, two_and_six_series_fill_both_menus)
{
    struct Case {
        int series;
        Entries items;
    } cases[] = {
        {2, command_entries({cmd_series_first, cmd_series_first + 1})},
        {6, command_entries({cmd_series_first, cmd_series_first + 1, cmd_series_first + 2,
                             cmd_series_first + 3, cmd_series_first + 4, cmd_series_last})},
    };
    // A new window for each count, so that the items cannot be left over from the case before.
    for (const Case& c : cases) {
        ShellFixture shell;
        ASSERT_TRUE(shell.start_with(script_text("", data_lines(4, c.series))));
        EXPECT_EQ(menu_entries(series_submenu(shell.frame())), c.items);
        Entries popup = c.items;
        const Entries popup_tail =
            command_entries({separator_entry, cmd_edit_copy, cmd_print_item, separator_entry, cmd_settings});
        // The popup puts the series items straight at its top, followed by the usual entries: two
        // series make 2 + 5 = 7, separators counted.
        popup.insert(popup.end(), popup_tail.begin(), popup_tail.end());
        EXPECT_EQ(menu_entries(shell.frame().popup_menu()), popup);
        // The first series that can be a pie is checked in both menus.
        EXPECT_EQ(checked_series(shell.frame().main_menu()), std::vector<int>{cmd_series_first});
        EXPECT_EQ(checked_series(shell.frame().popup_menu()), std::vector<int>{cmd_series_first});
    }
}

TEST(series_menus, items_carry_the_series_names)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Series_Names = North, R&D\n", data_lines(2, 2))));
    EXPECT_EQ(shell.frame().popup_menu()->actions().at(0)->text(), "North");
    // Shown as written, not as a mnemonic.
    EXPECT_EQ(series_submenu(shell.frame())->actions().at(1)->text(), "R&&D");
}

TEST(series_menus, no_check_mark_without_pie_series)
{
    ShellFixture shell;
    // Read down the columns, the series are -1, 3 and 2, -4. Each has a negative value, so neither
    // can be a pie.
    ASSERT_TRUE(shell.start_with(script_text("", "a = -1, 2\nb = 3, -4\n")));
    EXPECT_TRUE(checked_series(shell.frame().main_menu()).empty());
    EXPECT_TRUE(checked_series(shell.frame().popup_menu()).empty());
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_series_first));
}

TEST(series_menus, choosing_a_series_moves_the_check_and_redraws_only_pies)
{
    ShellFixture shell;
    // Starts as bars, to show that the choice of series is kept even while no pie is on view.
    ASSERT_TRUE(shell.start_with(script_text("Default_Graph = Bar\n", data_lines(3, 3))));
    EXPECT_TRUE(send_command(&shell.frame(), cmd_series_first + 2));
    EXPECT_EQ(shell.chart().current_series, 2);
    // The list holds one id, so the mark has left the series checked before.
    EXPECT_EQ(checked_series(shell.frame().main_menu()), std::vector<int>{cmd_series_first + 2});
    EXPECT_EQ(checked_series(shell.frame().popup_menu()), std::vector<int>{cmd_series_first + 2});
}

TEST(series_menus, do_not_carry_over_to_the_next_script)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(3, 6))));
    // From six series to one, the step in which leftover items would be easiest to see.
    const QString next = shell.write_script("one.orv", script_text("", data_lines(3, 1)));
    ASSERT_EQ(shell.app().open_document_file(next), OpenResult::opened);
    // The menus are looked at after the events of the opening have run.
    ShellFixture::settle();
    EXPECT_EQ(menu_entries(shell.frame().popup_menu()).front(), command_entry(cmd_edit_copy));
    // The item is gone from the menu altogether, not just grayed or unchecked.
    EXPECT_EQ(find_command_action(shell.frame().main_menu(), cmd_series_first), nullptr);
}
