// draw_chart, the step the window and the off-screen image share: it draws
// the chart of the type it is given, whatever the model's current type, and
// takes the chart's code page from the model's language.
#include <gtest/gtest.h>

#include <QPainter>

#include "engine/renderers.h"
#include "platform/draw_chart.h"
#include "platform/painter_surface.h"
#include "platform/surface_pixels.h"
#include "support/chart_fixture.h"
#include "support/qt_gui/gui_test_app.h"

namespace {

// Both drawing helpers use this one size, since images of different sizes would never compare
// equal.
constexpr int width = 575, height = 300;

void small_chart(const char* main_title)
{
    // The chart model is global, so it is reset before anything is set; settings from an earlier
    // test would otherwise show up in the image.
    reset_chart();
    set_titles(main_title, "by region", "Year", "Units");
    set_series_names({"North", "South"});
    set_rows({{90, 75}, {10, 20}, {40, 50}});
}

QImage drawn_by_draw_chart(int chart_type)
{
    ensure_gui_application();
    QImage image = make_canvas(width, height);
    {
        // The inner scope ends the painter before the image is returned, as Qt requires a painter
        // to be finished before its device is handed on.
        QPainter painter(&image);
        draw_chart({graph, chart_type, language_of_switch(hebrew)}, painter, width, height);
    }
    return image;
}

// The reference image: the renderer is called directly and the code page is passed in by hand, so
// a test can compare draw_chart with either reading of the text.
QImage drawn_by_renderer(Renderer renderer, bool hebrew_text)
{
    ensure_gui_application();
    QImage image = make_canvas(width, height);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, hebrew_text);
        renderer(surface, graph, language_of_switch(hebrew), width, height);
    }
    return image;
}

TEST(draw_chart, draws_the_chart_of_the_type_it_is_given_not_the_current_one)
{
    struct Case {
        int chart_type;
        Renderer renderer;
    };
    const Case cases[] = {{chart_bar, draw_bar_chart},
                          {chart_pie, draw_pie_chart},
                          {chart_bar3d, draw_bar3d_chart},
                          {chart_pie3d, draw_pie3d_chart},
                          {chart_line, draw_line_chart}};
    small_chart("Sales");
    for (const Case& c : cases) {
        // The current type is made to differ from the requested one in every case: line when bar
        // is asked for, bar otherwise. Code that drew the current type would then fail the
        // comparison.
        graph_type = c.chart_type == chart_bar ? chart_line : chart_bar;
        const QImage image = drawn_by_draw_chart(c.chart_type);
        // 575 * 300 / 50 is 3450 pixels. Without this floor, two blank images would compare equal
        // and pass.
        EXPECT_GT(ink_count(image, Qt::white), width * height / 50) << c.chart_type;
        EXPECT_EQ(image, drawn_by_renderer(c.renderer, false)) << c.chart_type;
    }
}

TEST(draw_chart, an_unknown_type_leaves_the_target_as_it_was)
{
    small_chart("Sales");
    EXPECT_EQ(drawn_by_draw_chart(9), make_canvas(width, height));
}

TEST(draw_chart, the_text_is_read_in_the_code_page_of_the_models_language)
{
    small_chart("\xF9\xEC\xE5\xED"); // "shalom" in Windows-1255, Latin letters in Windows-1252
    graph_type = chart_bar;
    // Set after small_chart, whose reset could undo it, and read by both helpers when they draw.
    hebrew = 1;
    const QImage image = drawn_by_draw_chart(chart_bar);
    EXPECT_EQ(image, drawn_by_renderer(draw_bar_chart, true));
    // The same bytes must look different in the other code page; otherwise the equality above
    // would not show which one was used.
    EXPECT_NE(image, drawn_by_renderer(draw_bar_chart, false));
    // The switch is global and outlives this test, so it is put back for those that follow.
    hebrew = 0;
}

} // namespace
