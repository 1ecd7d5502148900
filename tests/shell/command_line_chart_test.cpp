// The script named on the command line, read ahead of the window: which
// scripts are read so, when the chart's first picture is started on the
// drawing thread before the window exists, and that it is the very picture
// the window's first paint asks for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "model/graph.h"
#include "model/reset_model.h"
#include "shell/command_line_chart.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"
#include "shell/shell_fixture.h"

namespace {

const std::string four_lines = data_lines(4, 2);

// A chart of the test's own, empty, for the script read ahead.
std::unique_ptr<CGraph> empty_chart()
{
    auto chart = std::make_unique<CGraph>();
    reset_model(*chart);
    return chart;
}

TEST(command_line_chart, only_a_regular_file_that_reads_without_error_is_read_ahead)
{
    ShellFixture shell;
    const std::string good = shell.write_script("good.orv", script_text("", four_lines)).toStdString();
    const std::string folder = good.substr(0, good.rfind('/'));
    const std::string pipe = folder + "/pipe.orv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        const char* what;
        std::string path;
        bool read;
    } cases[] = {
        {"a script", good, true},
        {"a script with an error", ORV_FIXTURES_DIR "/reader_bad_series_count.orv", false},
        {"no file", folder + "/missing.orv", false},
        {"a folder", folder, false},
        {"a named pipe, which a second read would find empty", pipe, false},
        {"no path", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto chart = empty_chart();
        EXPECT_EQ(read_command_line_chart(*chart, c.path).has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(chart->row_count, 4);
        }
    }
}

TEST(command_line_chart, the_first_picture_is_started_only_for_a_window_shown_at_its_first_size)
{
    ShellFixture shell;
    const struct {
        const char* what;
        std::string text;
        bool started;
    } cases[] = {
        {"a chart", script_text("", four_lines), true},
        {"a batch that leaves the window to show", script_text("", four_lines) + "[Batch]\nPie\nBar3D\n",
         true},
        {"a batch that ends the run",
         script_text("", four_lines) + "[Batch]\nGenerate_Bitmap a.bmp 8 8\nExit\nBar\n", false},
        {"a batch that chooses the pies' series for good",
         script_text("Default_Graph = Pie\nSeries_Names = North, South\n", four_lines) +
             "[Batch]\nSeries South\n",
         false},
        {"a maximized window", script_text("Window_Size = Maximized\n", four_lines), false},
        {"a minimized window", script_text("Window_Size = Minimized\n", four_lines), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto chart = empty_chart();
        const std::optional<RunSettings> settings =
            read_command_line_chart(*chart, shell.write_script("chart.orv", c.text).toStdString());
        ASSERT_TRUE(settings);
        EXPECT_EQ(start_first_picture(*chart, *settings) != nullptr, c.started);
    }
}

// The window's first paint finds its picture drawn, or on its way, instead
// of beginning it: the picture started ahead is of the very size, ratio and
// chart the paint asks for, the batch program's chart type undone.
TEST(command_line_chart, the_picture_started_ahead_is_the_one_the_first_paint_asks_for)
{
    ShellFixture shell;
    const std::string batches[] = {"", "[Batch]\nPie\nBar3D\n"};
    for (const std::string& batch : batches) {
        SCOPED_TRACE(batch);
        const QString path =
            shell.write_script("chart.orv", script_text("Default_Graph = Line\n", data_lines(30, 3)) + batch);
        const auto chart = empty_chart();
        const std::optional<RunSettings> settings = read_command_line_chart(*chart, path.toStdString());
        ASSERT_TRUE(settings);
        std::unique_ptr<BackgroundDrawing> first_picture = start_first_picture(*chart, *settings);
        ASSERT_NE(first_picture, nullptr);
        BackgroundDrawing* drawing = first_picture.get(); // the view's from now on

        COrvApp app(COrvApp::Options{false});
        ASSERT_TRUE(app.init_instance(path, std::move(first_picture)));
        // Before any paint: the view is made the size the first paint draws
        // at, the bars' band taken off the window as it measures them then.
        COrvView* view = app.frame()->view();
        clamp_current_value_window(app.document());
        EXPECT_TRUE(drawing->wait_for(
            drawing_key(app.document().shown_chart(), view->size(), view->devicePixelRatioF()), 10000))
            << "the first paint would draw the chart again";

        const QImage shown =
            app.frame()->grab().toImage().copy(view->geometry()).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(app.frame()->chart_size(), view->size());
        QImage expected(view->size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        draw_current_chart(app.document(), painter, view->width(), view->height());
        painter.end();
        EXPECT_EQ(shown, expected);
        EXPECT_FALSE(view->shows_interim());
    }
}

} // namespace
