// The window follows its script: written again in place, by a rename over
// it or removed and created anew, the chart is read again; a script with an
// error, or one that has gone, leaves the chart shown and says so in the
// status bar; a reread is not an open.
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "model/graph.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"
#include "shell/script_follower.h"
#include "shell/shell_fixture.h"
#include "support/qt_gui/image_checks.h"

namespace {

QByteArray bytes_of(const std::string& text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// The three ways editors save.
enum class Save { in_place, renamed_over, removed_and_created };

void save(Save how, const QString& path, const std::string& text)
{
    const QByteArray name = path.toLocal8Bit();
    if (how == Save::removed_and_created) {
        ASSERT_EQ(::unlink(name.constData()), 0);
    }
    const QString target = how == Save::renamed_over ? path + QStringLiteral(".new") : path;
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes_of(text));
    file.close();
    if (how == Save::renamed_over) {
        ASSERT_EQ(::rename(target.toLocal8Bit().constData(), name.constData()), 0);
    }
}

// Lets the window's events run until done holds, for at most five seconds.
bool wait_until(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Long enough for a change that was coming to have come.
void let_a_reread_come()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 4 * script_settle_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

QString status_of(ShellFixture& shell)
{
    return shell.app().follower().status_text();
}

// The view as it shows at rest, once the finished picture is in.
QImage view_picture(ShellFixture& shell)
{
    COrvView* view = shell.frame().view();
    QImage picture = view->grab().toImage();
    for (int round = 0; round < 100 && view->shows_interim(); ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
        picture = view->grab().toImage();
    }
    return picture;
}

std::string titled(const std::string& title, int rows, const std::string& more = "")
{
    return script_text("Main_Title = " + title + "\n" + more, data_lines(rows, 2));
}

} // namespace

// Each way of saving gives the new chart, under the same title, without a
// word in the status bar and without a second run of the batch.
TEST(script_follower, each_way_of_saving_shows_the_new_chart_and_runs_no_batch)
{
    for (Save how : {Save::in_place, Save::renamed_over, Save::removed_and_created}) {
        ShellFixture shell;
        const QString made = shell.write_script("made.bmp", "");
        ::unlink(made.toLocal8Bit().constData());
        const std::string batch = "[Batch]\nGenerate_Bitmap " + made.toStdString() + ", 40, 20\n";
        ASSERT_TRUE(shell.start_with(titled("First", 3) + batch));
        ASSERT_TRUE(QFile::exists(made));
        ASSERT_TRUE(QFile::remove(made));
        const QString title = shell.frame().windowTitle();
        const QStringList recent = shell.app().settings().recent_files;
        const QImage before = view_picture(shell);

        save(how, shell.app().document().path_name(), titled("Second", 7) + batch);
        ASSERT_TRUE(wait_until([&shell] { return shell.chart().row_count == 7; })) << int(how);
        EXPECT_STREQ(shell.chart().main_title, "Second");
        EXPECT_EQ(status_of(shell), QString());
        EXPECT_EQ(shell.frame().windowTitle(), title);
        EXPECT_EQ(shell.app().settings().recent_files, recent);
        EXPECT_FALSE(QFile::exists(made)) << "the batch ran again";
        EXPECT_FALSE(same_pixels(view_picture(shell), before));
    }
}

// A script saved with an error leaves the chart and its picture as they
// were, nothing of the half-read one drawn, and tells its line and message
// until it is mended.
TEST(script_follower, a_script_with_an_error_keeps_the_chart_until_it_is_mended)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(titled("Good", 4)));
    const QString path = shell.app().document().path_name();
    const QImage before = view_picture(shell);

    // A new title and more lines, then a line the reader refuses.
    save(Save::in_place, path, titled("Half", 9) + "j = 1, 2, 3, 4, 5, 6, 7\n");
    ASSERT_TRUE(wait_until([&] { return !status_of(shell).isEmpty(); }));
    EXPECT_EQ(status_of(shell).toStdString(),
              "Input file error at line 14: too many series. no more than six series allowed.");
    EXPECT_STREQ(shell.chart().main_title, "Good");
    EXPECT_EQ(shell.chart().row_count, 4);
    EXPECT_TRUE(same_pixels(view_picture(shell), before));
    EXPECT_TRUE(shell.frame().isVisible());

    save(Save::in_place, path, titled("Mended", 6));
    ASSERT_TRUE(wait_until([&shell] { return shell.chart().row_count == 6; }));
    EXPECT_STREQ(shell.chart().main_title, "Mended");
    EXPECT_EQ(status_of(shell), QString());
}

// Removed, the chart stays and the status bar says so, in the window's
// language; a file of that name that comes back is read.
TEST(script_follower, a_script_that_goes_keeps_the_chart_and_is_read_when_it_comes_back)
{
    for (bool in_hebrew : {false, true}) {
        ShellFixture shell;
        const std::string language = in_hebrew ? "Language = Hebrew\n" : "";
        ASSERT_TRUE(shell.start_with(titled("Kept", 5, language)));
        const QString path = shell.app().document().path_name();
        ASSERT_EQ(::unlink(path.toLocal8Bit().constData()), 0);
        ASSERT_TRUE(wait_until([&] { return !status_of(shell).isEmpty(); }));
        EXPECT_TRUE(status_of(shell).contains("chart.orv"));
        EXPECT_EQ(status_of(shell).contains("removed or moved"), !in_hebrew);
        EXPECT_EQ(status_of(shell).contains(QString::fromUtf8("נמחק או הועבר")), in_hebrew);
        EXPECT_EQ(shell.chart().row_count, 5);

        save(Save::in_place, path, titled("Back", 8, language));
        ASSERT_TRUE(wait_until([&shell] { return shell.chart().row_count == 8; }));
        EXPECT_EQ(status_of(shell), QString());
    }
}

// The chart type and series the user chose, and the value window, stay
// where the new chart allows them; the window keeps its size.
TEST(script_follower, the_users_choices_and_the_window_stay)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("Values_In_Bar = 4\n", data_lines(20, 3))));
    CMainFrame& frame = shell.frame();
    send_command(&frame, cmd_graph_bar);
    send_command(&frame, cmd_series_first + 2);
    send_command(&frame, cmd_scroll_end);
    ShellFixture::settle();
    ASSERT_EQ(shell.chart().first_row, 16);
    frame.resize(900, 500);
    const QRect place = frame.geometry();

    // Fewer lines: the value window is pulled back inside them.
    save(Save::renamed_over, shell.app().document().path_name(),
         script_text("Values_In_Bar = 4\nWindow_Size = Maximized\n", data_lines(12, 3)));
    ASSERT_TRUE(wait_until([&shell] { return shell.chart().row_count == 12; }));
    EXPECT_EQ(shell.document().chart_type(), chart_bar);
    EXPECT_EQ(shell.chart().current_series, 2);
    EXPECT_EQ(shell.chart().first_row, 8);
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_EQ(frame.geometry(), place);
}

// Restrictions and language apply as at an open: the menus lose what the
// script now forbids and speak its language.
TEST(script_follower, restrictions_and_language_apply_as_at_an_open)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(titled("Open", 3)));
    save(Save::in_place, shell.app().document().path_name(),
         titled("Closed", 4, "Language = Hebrew\nAllow_Open_File = No\n"));
    ASSERT_TRUE(wait_until([&shell] { return shell.chart().row_count == 4; }));
    EXPECT_EQ(shell.document().language(), Language::hebrew);
    const std::vector<std::string> file_menu = menu_entries(top_menu_of(shell.frame(), 0));
    EXPECT_EQ(file_menu.front(), command_entry(cmd_file_save));
    EXPECT_EQ(command_state(&shell.frame(), cmd_file_open).enabled, false);
    const std::vector<std::string> graph_menu = menu_entries(top_menu_of(shell.frame(), 3));
    EXPECT_EQ(graph_menu.front(), command_entry(cmd_heb_graph_bar));
}

// A save of the window's own to its script is not read back.
TEST(script_follower, the_windows_own_save_is_not_read_back)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(titled("Saved", 3)));
    send_command(&shell.frame(), cmd_graph_line);
    send_command(&shell.frame(), cmd_file_save);
    let_a_reread_come();
    // Read back, the saved Default_Graph = Line would be the script's own
    // default and a later choice of the user's would be taken for none.
    EXPECT_EQ(shell.app().document().run_settings().default_graph, chart_bar3d);
    EXPECT_EQ(shell.document().chart_type(), chart_line);
}

// A change that comes while a box is up is read once the box has closed.
TEST(script_follower, a_change_waits_for_an_open_box)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(titled("Before", 3)));
    QDialog box(&shell.frame());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    save(Save::in_place, shell.app().document().path_name(), titled("After", 6));
    let_a_reread_come();
    EXPECT_EQ(shell.chart().row_count, 3);
    box.close();
    ASSERT_TRUE(wait_until([&shell] { return shell.chart().row_count == 6; }));
}
