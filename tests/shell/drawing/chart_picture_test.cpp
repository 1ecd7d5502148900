// The view's picture of the chart: drawn once per size, pixel ratio and model
// state; a paint that cannot wait for a slow chart shows a draft or the last
// picture, and the finished one drawn in the background as soon as it is ready.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <atomic>
#include <cstring>
#include <functional>
#include <optional>

#include "model/graph.h"
#include "shell/drawing/chart_picture.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"
#include "shell/shell_fixture.h"

namespace {

const QSize chart_size(640, 400);

// What a paint of the picture of shown at size puts on a window of that size.
QImage painted(ChartPicture& picture, const DrawRequest& shown, QSize size)
{
    QImage window(size, QImage::Format_RGB32);
    window.fill(Qt::black);
    QPainter painter(&window);
    picture.paint(painter, shown, size, 1);
    return window;
}

class chart_picture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shell.start_with(script_text("", data_lines(12, 3)))); }

    CGraph& chart() { return shell.chart(); }

    // The window's chart as the view asks for it, its value window clamped;
    // in language, when a test sets one.
    DrawRequest shown_chart()
    {
        clamp_current_value_window(shell.document());
        DrawRequest shown = shell.document().shown_chart();
        if (language)
            shown.language = *language;
        return shown;
    }

    // The chart drawn directly, as the view drew it before it kept a picture.
    QImage drawn_directly(QSize size, qreal ratio, DrawQuality quality = DrawQuality::finished)
    {
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw_chart(shown_chart(), painter, size.width(), size.height(), quality);
        return image;
    }

    QImage painted(ChartPicture& picture, QSize size) { return ::painted(picture, shown_chart(), size); }

    // The picture the view would show now, and whether it was drawn afresh.
    QImage shown(QSize size = chart_size, qreal ratio = 1, DrawQuality quality = DrawQuality::finished)
    {
        const QImage& image = picture.picture(shown_chart(), size, ratio, quality);
        drawn_afresh = image.cacheKey() != last_key;
        last_key = image.cacheKey();
        return image;
    }

    ShellFixture shell;
    std::optional<Language> language;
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
        [this] { shell.document().set_chart_type(chart_pie); },
        [this] { shell.document().set_chart_type(chart_line); },
        [this] { chart().rows[3].values[1] *= 2; },
        [this] { std::strcpy(chart().main_title, "Another title"); },
        [this] { chart().values_in_bar = 5; },
        [this] { chart().first_row = 4; },
        [this] { chart().current_series = 2; },
        [this] { language = Language::hebrew; },
    };
    shell.document().set_chart_type(chart_bar);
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
    shown(chart_size, 1, DrawQuality::draft);
    EXPECT_FALSE(drawn_afresh);
    EXPECT_FALSE(picture.shows_interim());

    const QImage draft = shown(QSize(600, 380), 1, DrawQuality::draft);
    EXPECT_TRUE(drawn_afresh);
    EXPECT_TRUE(picture.shows_interim());
    EXPECT_NE(draft, drawn_directly(QSize(600, 380), 1)); // drawn without anti-aliasing
    EXPECT_EQ(shown(QSize(600, 380)), drawn_directly(QSize(600, 380), 1));
    EXPECT_TRUE(drawn_afresh);
    EXPECT_FALSE(picture.shows_interim());
}

// Handles events until done() holds; false if ten seconds pass first.
bool wait_until(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(chart_picture_within_a_frame, a_paint_that_cannot_wait_affords_what_the_last_drawing_times_allow)
{
    struct Case {
        double finished_ms, draft_ms, budget_ms;
        std::optional<DrawQuality> quality;
    };
    const Case cases[] = {
        {5, -1, frame_budget_ms, DrawQuality::finished}, // quick: worth waiting for
        {frame_budget_ms, -1, frame_budget_ms, DrawQuality::finished},
        {40, -1, frame_budget_ms, DrawQuality::draft}, // slow: the draft is tried once
        {64, -1, frame_budget_ms, DrawQuality::draft}, // a quarter of it keeps to the frame
        {90, -1, frame_budget_ms, std::nullopt},       // a draft would not: the last picture stretched
        {40, 9, frame_budget_ms, DrawQuality::draft},
        {90, 21, frame_budget_ms, std::nullopt},       // the draft proved slow
        {-1, -1, frame_budget_ms, DrawQuality::draft}, // nothing known yet
        {5, 2, 1, std::nullopt},                       // a tighter frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(quality_within_frame(c.finished_ms, c.draft_ms, c.budget_ms), c.quality)
            << c.finished_ms << " " << c.draft_ms << " " << c.budget_ms;
}

// With a frame too short for any drawing, every new size or state is drawn in
// the background while the paint shows what it can, and the finished picture
// is shown once it is ready.
TEST_F(chart_picture, a_slow_chart_is_drawn_in_the_background_and_shown_when_ready)
{
    std::atomic<int> ready{0};
    ChartPicture slow([&] { ++ready; }, 0);
    EXPECT_EQ(painted(slow, chart_size), drawn_directly(chart_size, 1)); // the first is waited for
    EXPECT_FALSE(slow.shows_interim());

    // No time for a draft either: the last picture, stretched, until the
    // finished one is drawn.
    const QSize larger(700, 450);
    QImage stretched(larger, QImage::Format_RGB32);
    stretched.fill(Qt::black);
    QPainter(&stretched).drawImage(QRectF(QPointF(0, 0), QSizeF(larger)), drawn_directly(chart_size, 1));
    ready = 0;
    EXPECT_EQ(painted(slow, larger), stretched);
    EXPECT_TRUE(slow.shows_interim());
    ASSERT_TRUE(wait_until([&] { return ready > 0; }));
    EXPECT_EQ(painted(slow, larger), drawn_directly(larger, 1));
    EXPECT_FALSE(slow.shows_interim());

    // A change of the chart is drawn in the background too, the last
    // picture standing meanwhile.
    const QImage before = drawn_directly(larger, 1);
    ready = 0;
    shell.document().set_chart_type(chart_line);
    EXPECT_EQ(painted(slow, larger), before);
    EXPECT_TRUE(slow.shows_interim());
    ASSERT_TRUE(wait_until([&] { return ready > 0; }));
    EXPECT_EQ(painted(slow, larger), drawn_directly(larger, 1));
    EXPECT_FALSE(slow.shows_interim());
}

// The chart changed while its picture is drawn: the background drew the
// chart as it was asked for, and the user-interface thread's chart is left
// as the user made it.
TEST_F(chart_picture, the_background_draws_the_chart_as_asked_for_and_leaves_the_users_alone)
{
    std::atomic<int> ready{0};
    BackgroundDrawing background([&] { ++ready; });
    const DrawingKey key = drawing_key(shown_chart(), chart_size, 1);
    const QImage asked_for = drawn_directly(chart_size, 1);
    background.request(key);
    std::strcpy(chart().main_title, "Changed meanwhile");
    shell.document().set_chart_type(chart_pie);
    const CGraph users = chart();
    ASSERT_TRUE(background.wait_for(key, -1));
    std::optional<FinishedDrawing> drawn = background.take();
    ASSERT_TRUE(drawn.has_value());
    EXPECT_EQ(drawn->key, key);
    EXPECT_EQ(drawn->image, asked_for);
    EXPECT_TRUE(chart() == users);
    EXPECT_EQ(shell.document().chart_type(), chart_pie);
    EXPECT_FALSE(background.take().has_value());
}

TEST_F(chart_picture, the_view_shows_the_finished_chart_of_the_new_size_once_drawn)
{
    COrvView* view = shell.frame().view();
    view->grab();
    shell.frame().resize(shell.frame().size() + QSize(20, 10));
    QCoreApplication::processEvents();
    view->grab();
    ASSERT_TRUE(wait_until([&] {
        view->grab();
        return !view->shows_interim();
    }));
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(view->size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    draw_current_chart(shell.document(), painter, shell.frame().chart_size().width(),
                       shell.frame().chart_size().height());
    painter.end();
    EXPECT_EQ(shown, expected);
}

} // namespace
