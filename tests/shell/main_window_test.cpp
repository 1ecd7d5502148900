// The main window: title, dropped files, the chart's size, the right-button
// menu and the show state.
#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

#include "model/graph.h"
#include "output/chart_view_size.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"
#include "shell/shell_fixture.h"
#include "support/qt_gui/image_checks.h"

namespace {

// Whether the window accepted the drop, answered before anything was opened.
bool drop_files_unsettled(CMainFrame& frame, const QStringList& paths)
{
    // Both events below hold only a pointer to this data, so it has to outlive them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    // A drop follows a drag-enter in Qt, so the window gets both, in that order. sendEvent
    // delivers at once and does not run the event loop, so whatever the window posted for later is
    // still waiting on return.
    QCoreApplication::sendEvent(&frame, &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    return drop.isAccepted();
}

void drop_file(CMainFrame& frame, const QString& path)
{
    // Settling afterwards lets the posted opening run. The answer to the drop is ignored here,
    // since callers judge by the document that results.
    drop_files_unsettled(frame, {path});
    ShellFixture::settle();
}

} // namespace

TEST(main_window, title_names_the_document)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(2, 1))));
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - [chart.orv]");
    // After a close the brackets are empty; the name Untitled belongs to a start without a script.
    send_command(&shell.frame(), cmd_file_close);
    ShellFixture::settle();
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - []");
}

TEST(main_window, starts_with_an_empty_untitled_document)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start(QString()));
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - [Untitled]");
    EXPECT_TRUE(shell.frame().isVisible());
    EXPECT_EQ(shell.chart().row_count, 0);
}

TEST(main_window, a_dropped_file_opens_unless_opening_is_forbidden)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Allow_Open_File = No\n", data_lines(2, 1))));
    const QString other =
        shell.write_script("other.orv", script_text("Main_Title = Other\n", data_lines(7, 1)));
    drop_file(shell.frame(), other);
    // The two scripts have 2 and 7 lines, so the row count alone tells which one is loaded.
    EXPECT_EQ(shell.chart().row_count, 2);
    EXPECT_TRUE(shell.app().document().path_name().endsWith("chart.orv"));

    send_command(&shell.frame(), cmd_file_close); // lifts the restriction
    ShellFixture::settle();
    // The same file is dropped again and now opens, which shows that the restriction, and not the
    // file, stopped it the first time.
    drop_file(shell.frame(), other);
    EXPECT_EQ(shell.chart().row_count, 7);
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - [other.orv]");
}

// The drop is answered before any file is read, so a box the open shows
// never keeps the file manager waiting; the files then open in their order.
TEST(main_window, a_drop_is_answered_before_its_files_open)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(2, 1))));
    const QString first = shell.write_script("first.orv", script_text("", data_lines(5, 1)));
    const QString last = shell.write_script("last.orv", script_text("", data_lines(9, 1)));
    // The scripts have 2, 5 and 9 lines. Right after the drop the count must still be 2; once
    // settled it is 9, because the file dropped last is opened last and stays on show.
    EXPECT_TRUE(drop_files_unsettled(shell.frame(), {first, last}));
    EXPECT_EQ(shell.chart().row_count, 2);
    EXPECT_TRUE(shell.app().document().path_name().endsWith("chart.orv"));
    ShellFixture::settle();
    EXPECT_EQ(shell.chart().row_count, 9);
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - [last.orv]");
}

// A dropped script that forbids opening keeps the files dropped after it shut.
TEST(main_window, a_dropped_script_that_forbids_opening_stops_the_rest)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(2, 1))));
    const QString locking =
        shell.write_script("locking.orv", script_text("Allow_Open_File = No\n", data_lines(4, 1)));
    const QString after = shell.write_script("after.orv", script_text("", data_lines(9, 1)));
    // Opening is allowed when the drop is accepted, and becomes forbidden only once the first file
    // has loaded. The permission must therefore be looked at again before each file: the count
    // stops at 4 and never reaches 9.
    drop_files_unsettled(shell.frame(), {locking, after});
    ShellFixture::settle();
    EXPECT_EQ(shell.chart().row_count, 4);
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - [locking.orv]");
}

// Under the input-error box the view shows an empty white chart area, even
// though the chart shown before is still in the model for the buttons.
TEST(main_window, a_withheld_chart_leaves_the_view_white)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Main_Title = Sales\n", data_lines(6, 2))));
    COrvView* view = shell.frame().view();
    // Shows first that the chart leaves plenty of ink, so that the count of 0 below means it was
    // withheld and not that nothing is ever drawn.
    EXPECT_GT(non_white_pixels(view->grab().toImage()), 1000);
    view->withhold_chart();
    EXPECT_EQ(non_white_pixels(view->grab().toImage()), 0);
    EXPECT_EQ(shell.chart().row_count, 6);
}

TEST(main_window, bar_heights_follow_the_bars_at_repaint)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(2, 1))));
    CMainFrame& frame = shell.frame();
    // The window takes note of the bar heights when it paints, so they are read only after a
    // repaint, here and again once the bars are hidden.
    frame.repaint();
    EXPECT_EQ(frame.toolbar_height(), frame.toolbar()->height());
    EXPECT_EQ(frame.status_bar_height(), frame.statusBar()->height());
    // Kept from before the bar is hidden, to compare with the height reported afterwards.
    const int status_height = frame.status_bar_height();

    EXPECT_EQ(command_state(&frame, cmd_view_toolbar).checked, true);
    send_command(&frame, cmd_view_toolbar);
    send_command(&frame, cmd_view_status_bar);
    EXPECT_EQ(command_state(&frame, cmd_view_toolbar).checked, false);
    EXPECT_EQ(command_state(&frame, cmd_view_status_bar).checked, false);
    frame.repaint();
    EXPECT_EQ(frame.toolbar_height(), 0);
    EXPECT_EQ(frame.status_bar_height(), status_height); // a hidden status bar keeps its band
    const QSize client = frame.client_size();
    // The hidden toolbar gives its room to the chart, but the status bar's band is still taken
    // off: a client area 600 high with a band of 20 leaves 580.
    EXPECT_EQ(frame.chart_size(), QSize(client.width(), client.height() - status_height));
}

TEST(main_window, right_button_menu_opens_beside_the_mouse_by_language)
{
    for (bool is_hebrew : {false, true}) {
        ShellFixture shell;
        ASSERT_TRUE(shell.start_with(script_text(is_hebrew ? "Language = Hebrew\n" : "", data_lines(2, 1))));
        COrvView* view = shell.frame().view();
        const QPoint press_point(300, 200);
        // The event carries the point both in the view and on the screen, because the menu is
        // placed in screen coordinates.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(press_point),
                          QPointF(view->mapToGlobal(press_point)), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QMenu* menu = shell.frame().popup_menu();
        ASSERT_TRUE(menu->isVisible());
        const QPoint at = view->mapToGlobal(press_point);
        // In Hebrew the menu opens to the left of the mouse. QRect::right() is the last column
        // inside, one less than left plus width: a menu 100 wide from x = 200 has right() 299, so
        // 1 is added to meet a mouse at 300.
        if (is_hebrew)
            EXPECT_EQ(menu->geometry().right() + 1, at.x());
        else
            EXPECT_EQ(menu->geometry().left(), at.x());
        EXPECT_EQ(menu->geometry().top(), at.y());
        // Closes the popup before the shell of this pass is torn down and the next one is built.
        menu->hide();
    }
}

TEST(main_window, shows_in_the_scripts_window_size)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Window_Size = Maximized\n", data_lines(2, 1))));
    EXPECT_TRUE(shell.frame().isMaximized());
}

namespace {

// Pixels of the columns [from, to) that differ from the same row's pixel in
// the column `blank`, where the bar shows nothing but its background.
int ink_between(const QImage& bar, int from, int to, int blank)
{
    // Comparing within a row lets the background change from top to bottom without counting as
    // ink. The range is cut to the image, and an empty range gives 0.
    int ink = 0;
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = std::max(from, 0); x < std::min(to, bar.width()); ++x)
            ink += bar.pixel(x, y) != bar.pixel(blank, y);
    }
    return ink;
}

// The middle of the inked columns, against the bar's width (0 left, 1 right).
double ink_centre(const QImage& bar, int blank)
{
    // Every inked pixel adds its column, so columns with more ink weigh more. In a bar 200 wide,
    // ink at columns 20 and 40 in equal amounts gives 30 / 200 = 0.15.
    double sum = 0;
    int ink = 0;
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = 0; x < bar.width(); ++x) {
            if (bar.pixel(x, y) != bar.pixel(blank, y)) {
                sum += x;
                ++ink;
            }
        }
    }
    // Without any ink there is no middle; -1 lies outside the range from 0 to 1, so a caller can
    // tell it from a real position.
    return ink == 0 ? -1 : sum / ink / bar.width();
}

} // namespace

// The toolbar reads from where the window's language starts: in Hebrew its
// grip stands at the right beside the buttons, which keep their order, and
// the status bar's prompt stands at the right.
TEST(main_window, toolbar_grip_and_prompts_stand_where_the_language_starts)
{
    const struct {
        const char* declarations;
        // In Hebrew the exit button stands leftmost and the bar chart's rightmost, the reverse of
        // English.
        int first_button, last_button; // as they stand from the left
        bool from_the_right;
    } cases[] = {
        {"", cmd_graph_bar, cmd_app_exit, false},
        {"Language = Hebrew\n", cmd_heb_exit, cmd_heb_graph_bar, true},
    };
    for (const auto& language : cases) {
        ShellFixture shell;
        ASSERT_TRUE(shell.start_with(script_text(language.declarations, data_lines(2, 1))));
        shell.frame().repaint();
        QToolBar* toolbar = shell.frame().toolbar();
        QWidget* first = nullptr;
        QWidget* last = nullptr;
        QString prompt_text;
        for (QAction* action : toolbar->actions()) {
            if (action_command(action) == language.first_button) {
                first = toolbar->widgetForAction(action);
                // The prompt comes from the button's own status tip, so it is in the language
                // being tested.
                prompt_text = action->statusTip();
            }
            if (action_command(action) == language.last_button)
                last = toolbar->widgetForAction(action);
        }
        // Stops here if either button is missing, since both pointers are dereferenced below.
        ASSERT_TRUE(first != nullptr && last != nullptr) << language.declarations;
        EXPECT_LT(first->x(), last->x()) << language.declarations;
        const QImage bar = toolbar->grab().toImage();
        const int width = bar.width();
        const int grip_side = 16;
        if (language.from_the_right) {
            // The buttons end within 60 pixels of the right edge. The ink beyond the last one is
            // the grip, while the 16 columns at the far left must be bare. The background is
            // sampled at a third of the width, left of the buttons.
            EXPECT_GT(last->geometry().right(), width - 60);
            EXPECT_GT(ink_between(bar, last->geometry().right() + 1, width, width / 3), 5);
            EXPECT_EQ(ink_between(bar, 0, grip_side, width / 3), 0);
        } else {
            // The mirror image: the grip stands before the first button, the right edge is bare,
            // and the background is sampled at two thirds of the width, beyond the buttons.
            EXPECT_GT(ink_between(bar, 0, first->x(), width * 2 / 3), 5);
            EXPECT_EQ(ink_between(bar, width - grip_side, width, width * 2 / 3), 0);
        }

        QStatusBar* status = shell.frame().statusBar();
        status->showMessage(prompt_text);
        // Takes the upper half of the bar and 4 rows more: for a bar 22 high, rows 0 to 14.
        const QImage prompt = status->grab(QRect(0, 0, status->width(), status->height() / 2 + 4)).toImage();
        // The background column is taken on the side away from the prompt: near the left edge in
        // Hebrew, 30 pixels from the right in English.
        const double centre = ink_centre(prompt, language.from_the_right ? 2 : prompt.width() - 30);
        // Rules out the -1 of an empty bar, which would otherwise pass as standing at the left in
        // the English case.
        EXPECT_GT(centre, 0) << language.declarations;
        EXPECT_EQ(centre > 0.5, language.from_the_right) << language.declarations << " " << centre;
    }
}

TEST(main_window, close_keeps_the_language_and_lifts_the_restrictions)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(
        script_text("Language = Hebrew\nAllow_Save_File = No\nAllow_Settings = No\n", data_lines(2, 2))));
    send_command(&shell.frame(), cmd_heb_close);
    ShellFixture::settle();
    // Read after the close has settled, so these are the entries for the empty document, no longer
    // those for the script that hid Save and Settings.
    const std::vector<std::string> file_menu = menu_entries(top_menu_of(shell.frame(), 0));
    EXPECT_EQ(file_menu.at(1), command_entry(cmd_heb_close)); // the Hebrew Close
    EXPECT_EQ(file_menu.at(3), command_entry(cmd_file_save)); // Save is back
    EXPECT_EQ(menu_entries(shell.frame().popup_menu()).back(), command_entry(cmd_settings));
    EXPECT_EQ(shell.chart().row_count, 0);
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_heb_close)); // nothing left to close
}
