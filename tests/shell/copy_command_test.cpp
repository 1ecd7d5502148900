// The Copy command: the chart view's pixels, as the view shows them, on the
// clipboard (the offscreen platform's, inside the test program), however
// the command arrives.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>
#include <functional>
#include <gtest/gtest.h>

#include "model/graph.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "resources/builder.h"
#include "shell/copy_command.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"
#include "shell/shell_fixture.h"
#include "support/qt_gui/image_checks.h"

namespace {

// Qt keeps one clipboard for the whole program, so whatever one test leaves here the next one
// finds; the fixture below sets and clears it around each test.
QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// What the view paints: white, and the chart at the size the main window gives it.
QImage what_the_view_shows(CMainFrame& frame)
{
    // The image has the view's size while the drawing below is given the chart's size; where the
    // two differ, the white fill remains.
    QImage image(frame.view()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QSize chart = frame.chart_size();
    draw_current_chart(frame.document(), painter, chart.width(), chart.height());
    return image;
}

// Guards the pixel comparison: two blank images would also compare equal.
bool has_a_chart(const QImage& image)
{
    return non_white_pixels(image) > 1000;
}

// Emits the signal of each matching shortcut without a key event, so neither focus nor the
// shortcut's enabled state matters. A key that no shortcut has does nothing, and the caller learns
// of it only from the clipboard.
void press(CMainFrame& frame, const char* key)
{
    for (QShortcut* shortcut : frame.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QString::fromLatin1(key)))
            emit shortcut->activated();
    }
}

// Each test begins with a text on the clipboard, so a copy that never happened shows as that text
// still standing and no image. The shell is not started here; a test starts it with the script it
// needs.
class copy_command : public ::testing::Test {
protected:
    void SetUp() override { clipboard()->setText(QStringLiteral("earlier")); }
    void TearDown() override { clipboard()->clear(); }
    ShellFixture shell;
};

} // namespace

TEST_F(copy_command, copy_puts_what_the_view_shows_on_the_clipboard_at_the_view_s_size)
{
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(12, 2))));
    CMainFrame& frame = shell.frame();
    for (int type : {chart_bar, chart_pie3d, chart_line}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(send_command(&frame, graph_command(type)));
        ASSERT_TRUE(send_command(&frame, cmd_edit_copy));
        // From the second type on, the clipboard already holds the previous chart's image, so only
        // the comparison with a fresh drawing tells a new copy from a stale one.
        const QImage copied = clipboard()->image();
        EXPECT_EQ(copied.size(), QSize(default_chart_width, default_chart_height));
        EXPECT_TRUE(has_a_chart(copied));
        EXPECT_TRUE(same_pixels(copied, what_the_view_shows(frame)));
        EXPECT_FALSE(clipboard()->mimeData()->hasText()) << "the copy replaces what was there";
    }
}

TEST_F(copy_command, the_copy_follows_the_view_when_the_window_is_resized)
{
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(5, 1))));
    CMainFrame& frame = shell.frame();
    frame.resize(frame.size() - QSize(300, 150));
    // The copy takes the view's present size, so the resize has to reach the view first.
    ShellFixture::settle();
    ASSERT_TRUE(send_command(&frame, cmd_edit_copy));
    const QImage copied = clipboard()->image();
    EXPECT_EQ(copied.size(), frame.view()->size());
    // The comparison with the view's own size would also hold had the resize never arrived; the
    // fixed width rules that out.
    EXPECT_EQ(copied.width(), default_chart_width - 300);
    EXPECT_TRUE(same_pixels(copied, what_the_view_shows(frame)));
}

TEST_F(copy_command, every_road_to_copy_arrives_in_either_language)
{
    for (const char* language : {"English", "Hebrew"}) {
        SCOPED_TRACE(language);
        // Each language gets a window of its own; the fixture's shell stays unstarted in this
        // test.
        ShellFixture each;
        ASSERT_TRUE(
            each.start_with(script_text(std::string("Language = ") + language + "\n", data_lines(3, 1))));
        CMainFrame& frame = each.frame();
        const std::function<void()> roads[] = {
            [&] { press(frame, "Ctrl+C"); },
            [&] { press(frame, "Ctrl+Ins"); },
            [&] { find_command_action(frame.main_menu(), cmd_edit_copy)->trigger(); },
            [&] { find_command_action(frame.popup_menu(), cmd_edit_copy)->trigger(); },
        };
        for (const auto& road : roads) {
            // Without this the image from the previous road would satisfy the size check. A road
            // that does nothing now leaves a text, whose image is null and has size 0 by 0.
            clipboard()->setText(QStringLiteral("earlier"));
            road();
            EXPECT_EQ(clipboard()->image().size(), frame.view()->size());
        }
    }
}

TEST_F(copy_command, copy_is_ignored_without_data)
{
    ASSERT_TRUE(shell.start(QString()));
    EXPECT_FALSE(command_enabled(&shell.frame(), cmd_edit_copy));
    EXPECT_FALSE(send_command(&shell.frame(), cmd_edit_copy));
    // Emitting the signal goes round the disabled state checked above, so the command itself has
    // to refuse.
    press(shell.frame(), "Ctrl+C");
    EXPECT_EQ(clipboard()->text(), QStringLiteral("earlier"));
    EXPECT_TRUE(clipboard()->image().isNull());
}

TEST_F(copy_command, without_a_display_the_window_s_copy_is_made_but_nobody_can_paste_it)
{
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(3, 1))));
    // Called directly, not through the command, to see the whole result: made and written are told
    // apart, and problem gives the reason.
    const OutputResult result = copy_view_to_clipboard(*shell.frame().view());
    EXPECT_TRUE(result.made);
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.problem.find("no display"), std::string::npos) << result.problem;
    EXPECT_EQ(clipboard()->image().size(), shell.frame().view()->size());
}
