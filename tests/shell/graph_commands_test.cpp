// Chart types, scrolling the value window and their enable rules, by
// command and by key.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <gtest/gtest.h>

#include "model/graph.h"
#include "model/value_window.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"
#include "shell/shell_fixture.h"

namespace {

// Presses the key as the window's shortcut would deliver it.
void press(CMainFrame& frame, const char* key)
{
    // Emits the signal directly, so the window needs no focus. A key without a shortcut does
    // nothing and reports nothing, so a test that expects no change should also show a key that
    // works.
    for (QShortcut* shortcut : frame.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QString::fromLatin1(key)))
            emit shortcut->activated();
    }
}

// The view draws, which clamps the value window for the chart shown.
void draw(CMainFrame& frame)
{
    // grab() paints the widget into a pixmap before it returns, so the clamping is done when this
    // call ends. The picture itself is thrown away.
    frame.view()->grab();
}

} // namespace

TEST(graph_commands, both_id_sets_choose_the_chart_type_in_either_language)
{
    for (const char* language : {"English", "Hebrew"}) {
        ShellFixture shell;
        ASSERT_TRUE(
            shell.start_with(script_text(std::string("Language = ") + language + "\n", data_lines(3, 1))));
        // The second set runs backwards so that the two commands of a pass choose different types:
        // pass 1 chooses 1 and then 5, pass 2 chooses 2 and then 4. Only pass 3 chooses the same
        // type twice.
        for (int type = 1; type <= 5; ++type) {
            EXPECT_TRUE(send_command(&shell.frame(), graph_command(type)));
            EXPECT_EQ(shell.document().chart_type(), type);
            EXPECT_TRUE(send_command(&shell.frame(), heb_graph_command(6 - type)));
            EXPECT_EQ(shell.document().chart_type(), 6 - type);
        }
    }
}

TEST(graph_commands, the_chart_type_of_the_language_is_checked)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Language = Hebrew\n", data_lines(3, 1))));
    // The shortcut is the same in both languages, but the check mark is looked up under the Hebrew
    // ids, which are the ones in this menu.
    press(shell.frame(), "Alt+5");
    EXPECT_EQ(shell.document().chart_type(), 5);
    EXPECT_TRUE(find_command_action(shell.frame().main_menu(), cmd_heb_graph_line)->isChecked());
    EXPECT_FALSE(find_command_action(shell.frame().main_menu(), cmd_heb_graph_bar3d)->isChecked());
}

TEST(graph_commands, pie_keys_do_nothing_without_a_pie_series)
{
    ShellFixture shell;
    // The only series holds -1, and a negative value leaves nothing to draw as a pie, so both pie
    // types must be refused and the bar chart stays.
    ASSERT_TRUE(shell.start_with(script_text("Default_Graph = Bar\n", "a = -1\nb = 2\n")));
    press(shell.frame(), "Alt+2");
    press(shell.frame(), "Alt+4");
    EXPECT_EQ(shell.document().chart_type(), 1);
    press(shell.frame(), "Alt+5");
    EXPECT_EQ(shell.document().chart_type(), 5); // the same route does carry out an enabled command
}

TEST(graph_commands, nothing_is_enabled_without_data)
{
    ShellFixture shell;
    // An empty path starts the program without a script, so the chart has no rows.
    ASSERT_TRUE(shell.start(QString()));
    // Ids of both languages are listed because each must follow the rule whatever language the
    // menus are in. Opening a file, checked below, must stay possible.
    for (int id : {cmd_graph_bar, cmd_graph_pie, cmd_graph_bar3d, cmd_graph_pie3d, cmd_graph_line,
                   cmd_heb_graph_bar, cmd_heb_graph_line, cmd_scroll_left, cmd_scroll_right,
                   cmd_heb_scroll_right, cmd_heb_scroll_left, cmd_file_close})
        EXPECT_FALSE(command_enabled(&shell.frame(), id)) << id;
    EXPECT_TRUE(command_enabled(&shell.frame(), cmd_file_open));
}

TEST(graph_commands, a_bar_chart_of_thirty_lines_scrolls_to_its_last_eight)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Default_Graph = Bar\nValues_In_Bar = 8\n", data_lines(30, 1))));
    draw(shell.frame());
    // With 30 lines and 8 shown at once, the last full window starts at row 30 - 8 = 22, counted
    // from 0.
    EXPECT_EQ(largest_first_row(shell.chart(), shell.document().chart_type()), 22);
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_scroll_left));
    press(shell.frame(), "End");
    EXPECT_EQ(shell.chart().first_row, 22);
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_scroll_right));
    // Already at the end, so Right must leave the row at 22 instead of running past the data; Left
    // then steps back to 21.
    press(shell.frame(), "Right");
    EXPECT_EQ(shell.chart().first_row, 22);
    press(shell.frame(), "Left");
    EXPECT_EQ(shell.chart().first_row, 21);
    press(shell.frame(), "Home");
    EXPECT_EQ(shell.chart().first_row, 0);
}

TEST(graph_commands, switching_to_bar_pulls_the_line_window_back)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(
        script_text("Default_Graph = Line\nValues_In_Line = 4\nValues_In_Bar = 8\n", data_lines(30, 1))));
    draw(shell.frame());
    press(shell.frame(), "End");
    // The line chart shows 4 values, so its last window starts at 30 - 4 = 26. That is too far for
    // bars, which show 8 and may start no later than 22.
    EXPECT_EQ(shell.chart().first_row, 26);
    press(shell.frame(), "Alt+1");
    // The row is brought back from 26 to 22 when the view draws, so the check needs this draw
    // after the change of type.
    draw(shell.frame());
    EXPECT_EQ(shell.chart().first_row, 22);
    EXPECT_EQ(largest_first_row(shell.chart(), shell.document().chart_type()), 22);
}

TEST(graph_commands, pies_do_not_scroll)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Default_Graph = Bar\nValues_In_Bar = 8\n", data_lines(30, 1))));
    draw(shell.frame());
    // Moves the window to row 1 first. From row 0, Left and Home would change nothing even if pies
    // did scroll.
    press(shell.frame(), "Right");
    EXPECT_EQ(shell.chart().first_row, 1);
    for (const char* pie : {"Alt+2", "Alt+4"}) {
        press(shell.frame(), pie);
        EXPECT_FALSE(command_enabled(&shell.frame(), cmd_scroll_left));
        EXPECT_FALSE(command_enabled(&shell.frame(), cmd_scroll_right));
        for (const char* key : {"Left", "Right", "Home", "End"})
            press(shell.frame(), key);
        EXPECT_EQ(shell.chart().first_row, 1);
    }
}

TEST(graph_commands, few_lines_leave_nothing_to_scroll)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Default_Graph = Bar\nValues_In_Bar = 8\n", data_lines(5, 1))));
    draw(shell.frame());
    // The 5 lines fit in a window of 8. The difference of -3 must come out as 0, so that neither
    // direction is enabled and End stays at the first row.
    EXPECT_EQ(largest_first_row(shell.chart(), shell.document().chart_type()), 0);
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_scroll_left));
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_scroll_right));
    press(shell.frame(), "End");
    EXPECT_EQ(shell.chart().first_row, 0);
}
