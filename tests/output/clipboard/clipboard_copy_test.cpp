// The clipboard copy on Qt's offscreen platform: the clipboard lives inside
// the test program, so the copy is read straight back from it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "model/graph.h"
#include "model/reset_model.h"
#include "output/clipboard/clipboard_copy.h"
#include "output/clipboard/clipboard_handoff.h"
#include "output/offscreen_render.h"
#include "output/output_test_support.h"
#include "script/read_script.h"
#include "support/qt_gui/gui_test_app.h"
#include "support/qt_gui/image_checks.h"
#include "support/shown_chart.h"

namespace {

// A view size unlike the hidden window's, so a side taken from the view shows.
constexpr ViewSize test_view{500, 250};

// Gives each test a known bar chart in the global model and a clipboard that already holds the
// text "earlier", so a test can tell a replaced clipboard from an untouched one.
class clipboard_copy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first: Qt's clipboard belongs to the GUI application, and the setText call
        // below needs it.
        ensure_gui_application();
        reset_model(graph);
        hebrew = 0;
        ASSERT_EQ(read_script(graph, ORV_FIXTURES_DIR "/output_regions.orv").error, 0);
        // Set after the script is read, so the chart type is a bar whatever the script leaves
        // there.
        graph_type = chart_bar;
        clipboard()->setText(QStringLiteral("earlier"));
    }
    void TearDown() override { clipboard()->clear(); }
    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
};

struct SizeCase {
    int width;
    int height;
    ImageSize expected;
};

TEST_F(clipboard_copy, a_0_side_is_the_view_s_side_and_any_other_is_taken_as_requested)
{
    // Each side is replaced on its own: 400 x 0 with the 500 x 250 view gives 400 x 250, not a
    // height scaled to the width.
    const SizeCase cases[] = {
        {400, 300, {400, 300}},           {400, 0, {400, test_view.height}},
        {0, 300, {test_view.width, 300}}, {0, 0, {test_view.width, test_view.height}},
        {401, 299, {401, 299}}, // no rounding, unlike the JPEG export
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const OutputResult result = copy_chart_to_clipboard(shown_chart(), c.width, c.height, test_view);
        EXPECT_EQ(result.code, 1);
        EXPECT_TRUE(result.made);
        const QImage copied = clipboard()->image();
        EXPECT_EQ(copied.width(), c.expected.width);
        EXPECT_EQ(copied.height(), c.expected.height);
        // The reference gets the requested sides, zeros included, and the same view, so both paths
        // must resolve them alike and draw the same pixels.
        EXPECT_TRUE(same_pixels(
            copied,
            render_offscreen(shown_chart(), c.width, c.height, SizeRule::as_requested, test_view).image));
    }
}

TEST_F(clipboard_copy, without_a_display_the_copy_is_made_but_not_written_and_says_why)
{
    const OutputResult result = copy_chart_to_clipboard(shown_chart(), 400, 300, test_view);
    // The code and made report the image itself; only written tells whether another program could
    // get it, so a caller that looks at the code alone would miss this case.
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.made);
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.problem.find("no display"), std::string::npos) << result.problem;
    EXPECT_FALSE(clipboard_is_shared());
    // Nobody outside could paste it, so nothing is left to keep at the end.
    const ClipboardHandoff handoff = keep_clipboard_after_exit();
    EXPECT_EQ(handoff.outcome, ClipboardHandoffOutcome::nothing_to_keep);
    EXPECT_EQ(handoff.keeper_pid, 0);
}

TEST_F(clipboard_copy, a_second_copy_replaces_the_first_and_everything_before_it)
{
    ASSERT_TRUE(copy_chart_to_clipboard(shown_chart(), 400, 300, test_view).made);
    EXPECT_TRUE(clipboard()->text().isEmpty()) << "the copy replaces the text that was there";
    // Both the chart type and the size change, so an image left from the first copy cannot pass
    // for the second.
    graph_type = chart_pie;
    ASSERT_TRUE(copy_chart_to_clipboard(shown_chart(), 200, 100, test_view).made);
    const QImage copied = clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(200, 100));
    // Neither side is 0, so the picture does not depend on a view and none is passed.
    EXPECT_TRUE(same_pixels(copied, render_offscreen(shown_chart(), 200, 100, SizeRule::as_requested).image));
    EXPECT_FALSE(clipboard()->mimeData()->hasText());
}

TEST_F(clipboard_copy, a_size_that_cannot_be_made_leaves_the_clipboard_as_it_was)
{
    // A negative width, a negative height, a side one over the limit, and a pair refused for its
    // two sides together: the display tests copy a chart 16384 wide, so 10000 alone is not too
    // long.
    const int cases[][2] = {{-1, 300}, {400, -3}, {max_image_side + 1, 10}, {10000, 10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " x " + std::to_string(c[1]));
        const OutputResult result = copy_chart_to_clipboard(shown_chart(), c[0], c[1], test_view);
        EXPECT_EQ(result.code, 0);
        EXPECT_FALSE(result.made);
        EXPECT_FALSE(result.written);
        // The message must name the size as it was requested, for example "-1 x 300".
        EXPECT_NE(result.problem.find(std::to_string(c[0]) + " x " + std::to_string(c[1])), std::string::npos)
            << result.problem;
        // Still the text from SetUp, so the size has to be refused before the clipboard is
        // touched.
        EXPECT_EQ(clipboard()->text(), QStringLiteral("earlier"));
    }
}

TEST_F(clipboard_copy, a_chart_type_without_a_renderer_copies_a_white_image)
{
    // Replaces the bar type from SetUp with one that has no renderer. The copy still succeeds, and
    // the loop below requires each pixel to be opaque white, not transparent or left unset.
    graph_type = 0;
    ASSERT_TRUE(copy_chart_to_clipboard(shown_chart(), 40, 30, test_view).made);
    const QImage copied = clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(40, 30));
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x)
            ASSERT_EQ(copied.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

} // namespace
