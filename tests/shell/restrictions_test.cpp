// What a script forbids disappears from the menus, alone and together.
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "platform/commands.h"
#include "shell/main_frame.h"
#include "shell_fixture.h"

namespace {

using Entries = std::vector<std::string>;

struct RestrictionCase {
    const char* declarations;
    Entries file_menu;
    Entries graph_tail; // the Graph menu from its Series entry on
    Entries popup_menu;
};

const Entries full_graph_tail{"0:&Series", "-", "32833"};
const Entries full_popup{"57634", "32832", "-", "32833"};

const RestrictionCase cases[] = {
    {"",
     {"57601", "57602", "-", "57603", "57604", "-", "32832", "57609", "57606", "-", "57665"},
     full_graph_tail,
     full_popup},
    {"Allow_Save_File = No\n",
     {"57601", "57602", "-", "32832", "57609", "57606", "-", "57665"},
     full_graph_tail,
     full_popup},
    {"Allow_Open_File = No\n",
     {"57603", "57604", "-", "32832", "57609", "57606", "-", "57665"},
     full_graph_tail,
     full_popup},
    {"Allow_Settings = No\n",
     {"57601", "57602", "-", "57603", "57604", "-", "32832", "57609", "57606", "-", "57665"},
     {"0:&Series"},
     {"57634", "32832"}},
    {"Allow_Open_File = No\nAllow_Save_File = No\nAllow_Settings = No\n",
     {"32832", "57609", "57606", "-", "57665"},
     {"0:&Series"},
     {"57634", "32832"}},
};

Entries graph_tail(CMainFrame& frame)
{
    Entries entries = menu_entries(top_menu_of(frame, 3));
    return Entries(entries.begin() + 6, entries.end());
}

} // namespace

TEST(restrictions, remove_their_menu_items_alone_and_together)
{
    for (const RestrictionCase& c : cases) {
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
    EXPECT_FALSE(command_enabled(57601)); // Ctrl+O
    EXPECT_FALSE(command_enabled(57603)); // Ctrl+S
}

TEST(restrictions, are_lifted_by_the_next_script)
{
    ShellFixture shell;
    ASSERT_TRUE(
        shell.start_with(script_text("Allow_Open_File = No\nAllow_Settings = No\n", data_lines(3, 1))));
    const QString next = shell.write_script("next.orv", script_text("", data_lines(3, 1)));
    ASSERT_EQ(shell.app().open_document_file(next), OpenResult::opened);
    ShellFixture::settle();
    EXPECT_EQ(menu_entries(top_menu_of(shell.frame(), 0)).front(), "57601");
    EXPECT_EQ(menu_entries(shell.frame().popup_menu()), full_popup);
    EXPECT_TRUE(command_enabled(57601));
}
