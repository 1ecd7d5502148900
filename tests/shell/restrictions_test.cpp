// What a script forbids disappears from the menus, alone and together.
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "platform/command_ids.h"
#include "platform/commands.h"
#include "shell/main_frame.h"
#include "shell/shell_fixture.h"

namespace {

using Entries = std::vector<std::string>;

// One script's restrictions with the three menus expected of it. Entries are compared as whole
// lists, so order and separators count as much as the commands.
struct RestrictionCase {
    const char* declarations;
    Entries file_menu;
    Entries graph_tail; // the Graph menu from its Series entry on
    Entries popup_menu;
};

// Shared by the cases that leave Settings alone. These lists stand before the table because
// objects in one file are initialised from top to bottom, and the table copies them.
const Entries full_graph_tail{"0:&Series", "-", command_entry(cmd_settings)};
const Entries full_popup = command_entries({cmd_edit_copy, cmd_print_item, separator_entry, cmd_settings});

// A group that disappears takes one separator with it: without Open and Close the File menu starts
// at Save, and without the Save items too it starts at Print. Settings has no entry in the File
// menu, so forbidding it shortens only the other two lists.
const RestrictionCase cases[] = {
    {"",
     command_entries({cmd_file_open, cmd_file_close, separator_entry, cmd_file_save, cmd_file_save_as,
                      separator_entry, cmd_print_item, cmd_print_preview, cmd_print_setup, separator_entry,
                      cmd_app_exit}),
     full_graph_tail, full_popup},
    {"Allow_Save_File = No\n",
     command_entries({cmd_file_open, cmd_file_close, separator_entry, cmd_print_item, cmd_print_preview,
                      cmd_print_setup, separator_entry, cmd_app_exit}),
     full_graph_tail, full_popup},
    {"Allow_Open_File = No\n",
     command_entries({cmd_file_save, cmd_file_save_as, separator_entry, cmd_print_item, cmd_print_preview,
                      cmd_print_setup, separator_entry, cmd_app_exit}),
     full_graph_tail, full_popup},
    {"Allow_Settings = No\n",
     command_entries({cmd_file_open, cmd_file_close, separator_entry, cmd_file_save, cmd_file_save_as,
                      separator_entry, cmd_print_item, cmd_print_preview, cmd_print_setup, separator_entry,
                      cmd_app_exit}),
     {"0:&Series"},
     command_entries({cmd_edit_copy, cmd_print_item})},
    {"Allow_Open_File = No\nAllow_Save_File = No\nAllow_Settings = No\n",
     command_entries({cmd_print_item, cmd_print_preview, cmd_print_setup, separator_entry, cmd_app_exit}),
     {"0:&Series"},
     command_entries({cmd_edit_copy, cmd_print_item})},
};

Entries graph_tail(CMainFrame& frame)
{
    Entries entries = menu_entries(top_menu_of(frame, 3));
    // Skips the six entries before Series, which the cases do not check; the menu must have at
    // least that many. With Settings allowed, 9 entries leave 3; with it forbidden, 7 leave 1,
    // since the separator goes as well.
    return Entries(entries.begin() + 6, entries.end());
}

} // namespace

TEST(restrictions, remove_their_menu_items_alone_and_together)
{
    for (const RestrictionCase& c : cases) {
        // A new shell for each case, so that no restriction carries over from the one before.
        ShellFixture shell;
        ASSERT_TRUE(shell.start_with(script_text(c.declarations, data_lines(3, 1))));
        EXPECT_EQ(menu_entries(top_menu_of(shell.frame(), 0)), c.file_menu) << c.declarations;
        EXPECT_EQ(graph_tail(shell.frame()), c.graph_tail) << c.declarations;
        EXPECT_EQ(menu_entries(shell.frame().popup_menu()), c.popup_menu) << c.declarations;
    }
}

TEST(restrictions, bind_the_keys_too)
{
    ShellFixture shell;
    ASSERT_TRUE(
        shell.start_with(script_text("Allow_Open_File = No\nAllow_Save_File = No\n", data_lines(3, 1))));
    // Asks for the command's state and not the menu's contents, since a missing entry alone would
    // not stop a shortcut.
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_file_open)); // Ctrl+O
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_file_save)); // Ctrl+S
    EXPECT_FALSE(command_enabled(&shell.app(), cmd_file_open));   // the application goes by the window's
}

TEST(restrictions, are_lifted_by_the_next_script)
{
    ShellFixture shell;
    ASSERT_TRUE(
        shell.start_with(script_text("Allow_Open_File = No\nAllow_Settings = No\n", data_lines(3, 1))));
    const QString next = shell.write_script("next.orv", script_text("", data_lines(3, 1)));
    // Opened in the same running application, as a fresh one could not show restrictions left over
    // from the first script.
    ASSERT_EQ(shell.app().open_document_file(next), OpenResult::opened);
    ShellFixture::settle();
    EXPECT_EQ(menu_entries(top_menu_of(shell.frame(), 0)).front(), command_entry(cmd_file_open));
    EXPECT_EQ(menu_entries(shell.frame().popup_menu()), full_popup);
    EXPECT_TRUE(command_enabled(&shell.frame(), cmd_file_open));
}
