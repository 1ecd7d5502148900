// The view's picture of the chart: drawn once per size, pixel ratio and model
// state, never shown stale, and a draft only while the window is resized.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <cstring>
#include <functional>
#include <optional>

#include "model/graph.h"
#include "shell/chart_picture.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"
#include "shell_fixture.h"

namespace {

// Compares the pictures that ChartPicture hands out with the same chart painted straight into an
// image, pixel for pixel. The fixture starts the shell with a script, and its shown() asks for a
// picture and notes whether the image is a new one. The tests then vary the model, size, pixel
// ratio and quality between requests. The last two check the choice of quality during a resize and
// the real view once the resize is over.
const QSize chart_size(640, 400);

// The chart drawn directly, as the view drew it before it kept a picture.
QImage drawn_directly(QSize size, qreal ratio)
{
    // The image is sized in device pixels, so 700 x 450 at ratio 2 gives 1400 x 900. With the
    // ratio set before the painter is opened, drawing still uses the logical width and height.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw_current_chart(painter, size.width(), size.height());
    return image;
}

class chart_picture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shell.start_with(script_text("", data_lines(12, 3)))); }

    // The picture the view would show now, and whether it was drawn afresh.
    QImage shown(QSize size = chart_size, qreal ratio = 1, DrawQuality quality = DrawQuality::finished)
    {
        clamp_current_value_window();
        const QImage& image = picture.picture(size, ratio, quality);
        // A QImage's cacheKey changes when its contents are altered, so an equal key means the
        // stored picture was handed out again. last_key starts at 0, which makes the first picture
        // count as drawn.
        drawn_afresh = image.cacheKey() != last_key;
        last_key = image.cacheKey();
        // Returned by value, so a test can keep this image while a later request replaces the one
        // inside picture.
        return image;
    }

    ShellFixture shell;
    ChartPicture picture;
    qint64 last_key = 0;
    bool drawn_afresh = false;
};

TEST_F(chart_picture, shows_the_directly_drawn_chart_and_draws_it_once)
{
    EXPECT_EQ(shown(), drawn_directly(chart_size, 1));
    EXPECT_TRUE(drawn_afresh);
    EXPECT_EQ(shown(), drawn_directly(chart_size, 1));
    EXPECT_FALSE(drawn_afresh);
}

TEST_F(chart_picture, every_change_of_the_model_draws_it_again)
{
    const std::function<void()> changes[] = {
        [] { graph_type = chart_pie; },       [] { graph_type = chart_line; },
        [] { graph.rows[3].values[1] *= 2; }, [] { std::strcpy(graph.main_title, "Another title"); },
        [] { graph.values_in_bar = 5; },      [] { graph.first_row = 4; },
        [] { graph.current_series = 2; },     [] { hebrew = 1; },
    };
    // Starting from a drawn bar chart makes the first entry, pie, a real change. The changes are
    // not undone, so each picture is compared with the sum of those so far.
    graph_type = chart_bar;
    shown();
    for (const auto& change : changes) {
        change();
        const QImage image = shown();
        EXPECT_TRUE(drawn_afresh);
        EXPECT_EQ(image, drawn_directly(chart_size, 1));
    }
}

TEST_F(chart_picture, a_new_size_or_pixel_ratio_draws_it_again_sharp)
{
    shown();
    const QImage larger = shown(QSize(700, 450));
    EXPECT_TRUE(drawn_afresh);
    EXPECT_EQ(larger, drawn_directly(QSize(700, 450), 1));
    const QImage sharp = shown(QSize(700, 450), 2);
    EXPECT_TRUE(drawn_afresh);
    EXPECT_EQ(sharp.size(), QSize(1400, 900));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    EXPECT_EQ(sharp, drawn_directly(QSize(700, 450), 2));
}

TEST_F(chart_picture, a_finished_picture_serves_a_draft_but_not_the_reverse)
{
    shown();
    // Same size and ratio as the finished picture just drawn, so that one is given back and no
    // draft replaces it.
    shown(chart_size, 1, DrawQuality::draft);
    EXPECT_FALSE(drawn_afresh);
    EXPECT_FALSE(picture.holds_draft());

    const QImage draft = shown(QSize(600, 380), 1, DrawQuality::draft);
    EXPECT_TRUE(drawn_afresh);
    EXPECT_TRUE(picture.holds_draft());
    EXPECT_NE(draft, drawn_directly(QSize(600, 380), 1)); // drawn without anti-aliasing
    // The size is unchanged here; the request for finished quality alone forces the new drawing.
    EXPECT_EQ(shown(QSize(600, 380)), drawn_directly(QSize(600, 380), 1));
    EXPECT_TRUE(drawn_afresh);
    EXPECT_FALSE(picture.holds_draft());
}

void wait_ms(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Events are processed while waiting because a plain sleep would keep the view's timers from
    // firing. The wait lasts at least ms, and may run over by the last round of events.
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(chart_picture_while_resizing, each_paint_keeps_to_a_frame_by_the_last_drawing_times)
{
    // A time of -1 stands for a drawing not yet measured, and an empty quality means nothing is
    // drawn for this paint. A finished drawing that takes exactly frame_budget_ms still counts as
    // fast enough.
    struct Case {
        double finished_ms, draft_ms;
        std::optional<DrawQuality> quality;
    };
    const Case cases[] = {
        {5, -1, DrawQuality::finished}, // fast enough to draw as at rest
        {frame_budget_ms, -1, DrawQuality::finished},
        {40, -1, DrawQuality::draft}, // slow: the draft is tried once
        {40, 9, DrawQuality::draft},
        {90, 21, std::nullopt},       // even the draft is slow: the last picture stretched
        {-1, -1, DrawQuality::draft}, // nothing known yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(quality_while_resizing(c.finished_ms, c.draft_ms), c.quality)
            << c.finished_ms << " " << c.draft_ms;
}

TEST_F(chart_picture, the_view_shows_the_finished_chart_of_the_new_size_once_the_size_rests)
{
    COrvView* view = shell.frame().view();
    // Gives the view a picture at the old size first, so that the next grab paints in the middle
    // of a resize.
    view->grab();
    shell.frame().resize(shell.frame().size() + QSize(20, 10));
    QCoreApplication::processEvents();
    view->grab();
    // The extra 100 ms leave room for the finished drawing after the rest time has run out.
    wait_ms(COrvView::resize_rest_ms + 100);
    // QImage comparison also looks at the format, so the grab is converted to that of the expected
    // image.
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(view->shows_draft());
    QImage expected(view->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    draw_current_chart(painter, shell.frame().chart_size().width(), shell.frame().chart_size().height());
    // Ends the painting before the image is read for the comparison.
    painter.end();
    EXPECT_EQ(shown, expected);
}

} // namespace
