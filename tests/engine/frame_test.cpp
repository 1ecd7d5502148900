// The frame shared by every chart: bands of the plot box, titles, axis
// titles and the series legend, measured on the recording surface.
#include <gtest/gtest.h>

#include "engine/frame.h"
#include "model/palettes.h"
#include "support/chart_fixture.h"

namespace {

// One pair of axis titles with the five rectangles expected for it, each written as left, top,
// right, bottom.
struct BandCase {
    const char* x_title;
    const char* y_title;
    Rect a, b, c, d, e;
};

} // namespace

// Each title moves one edge of the plot area. A Y title takes 25 units on the left, so the plot
// starts at 119 instead of 94, and an X title lifts its bottom from 552 to 526. The value label
// band stays 84 wide and the category band 37 high in all four cases. Without a Y title its band
// has no width, and without an X title its band is 1 unit high.
TEST(plot_bands, follow_the_axis_titles_given)
{
    const BandCase cases[] = {
        {"",
         "",
         {10, 120, 10, 552},
         {10, 120, 94, 552},
         {94, 552, 850, 589},
         {94, 589, 850, 590},
         {94, 120, 850, 552}},
        {"",
         "Units",
         {10, 120, 35, 552},
         {35, 120, 119, 552},
         {119, 552, 850, 589},
         {119, 589, 850, 590},
         {119, 120, 850, 552}},
        {"Year",
         "",
         {10, 120, 10, 526},
         {10, 120, 94, 526},
         {94, 526, 850, 563},
         {94, 563, 850, 590},
         {94, 120, 850, 526}},
        {"Year",
         "Units",
         {10, 120, 35, 526},
         {35, 120, 119, 526},
         {119, 526, 850, 563},
         {119, 563, 850, 590},
         {119, 120, 850, 526}},
    };
    for (const BandCase& c : cases) {
        reset_chart();
        set_titles("", "", c.x_title, c.y_title);
        const PlotBands bands = compute_plot_bands(graph);
        SCOPED_TRACE(std::string("x '") + c.x_title + "', y '" + c.y_title + "'");
        EXPECT_EQ(bands.y_title_band, c.a);
        EXPECT_EQ(bands.value_label_band, c.b);
        EXPECT_EQ(bands.category_band, c.c);
        EXPECT_EQ(bands.x_title_band, c.d);
        EXPECT_EQ(bands.plot_area, c.e);
    }
}

// The title box is 95 units high. With both titles the main one gets 66 and the sub title the
// remaining 29. A missing title leaves the whole height to the other and keeps a box of zero
// height at the top or bottom edge.
TEST(draw_titles, share_the_box_between_main_and_sub_title)
{
    struct Case {
        const char* main;
        const char* sub;
        Rect main_box, sub_box;
    } cases[] = {
        {"Main", "Sub", {120, 5, 750, 71}, {120, 71, 750, 100}}, // 66 and 29 units
        {"", "Sub", {120, 5, 750, 5}, {120, 5, 750, 100}},       // sub alone: 95
        {"Main", "", {120, 5, 750, 100}, {120, 100, 750, 100}},  // main alone: 95
    };
    for (const Case& c : cases) {
        reset_chart();
        set_titles(c.main, c.sub, "", "");
        RecordingSurface s;
        ChartDrawing drawing(graph, language_of_switch(hebrew));
        draw_titles(s, drawing, title_box);
        const auto texts = ops_of(s, OpKind::draw_text);
        // An empty title is still drawn, so index 0 is the main title and index 1 the sub title in
        // every case.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].rect, c.main_box) << c.main << "/" << c.sub;
        EXPECT_EQ(texts[1].rect, c.sub_box) << c.main << "/" << c.sub;
        EXPECT_EQ(texts[0].state.font.lfHeight, c.main_box.bottom - c.main_box.top);
        EXPECT_EQ(texts[1].state.font.lfHeight, c.sub_box.bottom - c.sub_box.top);
    }
}

TEST(draw_titles, styles_the_titles_and_narrows_long_ones)
{
    reset_chart();
    set_titles("Main", "A sub title forty characters long, yes!!", "", "");
    RecordingSurface s;
    ChartDrawing drawing(graph, language_of_switch(hebrew));
    draw_titles(s, drawing, title_box);
    const auto texts = ops_of(s, OpKind::draw_text);
    ASSERT_EQ(texts.size(), 2u);
    const RecordedOp& main = texts[0];
    const RecordedOp& sub = texts[1];
    EXPECT_EQ(main.flags, DT_CENTERED_LINE);
    EXPECT_EQ(main.state.font.lfWidth, 66); // limit 0.7 * 630 / 4 = 110 is wider than the height
    EXPECT_EQ(main.state.font.lfWeight, 700);
    EXPECT_STREQ(main.state.font.lfFaceName, "Times New Roman");
    EXPECT_EQ(main.state.text_color, RGB(150, 0, 0));
    EXPECT_EQ(main.state.bk_mode, TRANSPARENT);
    EXPECT_EQ(sub.state.font.lfWidth, 11); // 0.7 * 630 / 40
    EXPECT_STREQ(sub.state.font.lfFaceName, "Courier New");
    EXPECT_EQ(sub.state.text_color, RGB(0, 0, 200));
    // Every render ends with the record in its resting state.
    EXPECT_EQ(drawing.font.lfWeight, 400);
    EXPECT_EQ(drawing.font.lfWidth, 0);
    // Fonts made for the two titles must be deleted again before draw_titles returns.
    EXPECT_EQ(s.live_objects(), 0);
}

TEST(draw_axis_titles, turn_the_y_title_and_centre_both)
{
    reset_chart();
    set_titles("", "", "Year", "Units");
    RecordingSurface s;
    ChartDrawing drawing(graph, language_of_switch(hebrew));
    draw_axis_titles(s, drawing, compute_plot_bands(graph));

    const RecordedOp* y = find_text(s, "Units");
    ASSERT_NE(y, nullptr);
    // The turned title is placed by a start point rather than centred in a rectangle, so the
    // renderer has to work out the centring itself.
    EXPECT_EQ(y->kind, OpKind::text_out);
    EXPECT_EQ(y->state.font.lfHeight, 25); // the width of band A
    // Angles are in tenths of a degree, so 900 makes the text run upwards. It starts at y 353 and
    // ends 60 units higher at 293, which leaves 173 units free to each end of the plot area (120
    // and 526).
    EXPECT_EQ(y->state.font.lfEscapement, 900);
    EXPECT_EQ(y->state.font.lfOrientation, 900);
    // 5 letters 12 units wide: 526 - (406 - 60) / 2
    EXPECT_EQ(y->to, (Point{10, 353}));

    const RecordedOp* x = find_text(s, "Year");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->kind, OpKind::draw_text);
    EXPECT_EQ(x->rect, (Rect{119, 563, 850, 590}));
    EXPECT_EQ(x->flags, DT_CENTERED_LINE);
    // The height of the X title band, 563 to 590.
    EXPECT_EQ(x->state.font.lfHeight, 27);
    // The angle set for the Y title must not carry over to the X title.
    EXPECT_EQ(x->state.font.lfEscapement, 0);
    EXPECT_EQ(x->state.text_color, RGB(0, 0, 200));
    EXPECT_STREQ(x->state.font.lfFaceName, "Courier New");
}

TEST(draw_series_legend, row_height_and_font_follow_the_series_count)
{
    // The frame is 28 units high per series, and the rows share that height less 10 units of
    // margin, cut to whole units. Three series give (84 - 10) / 3 = 24.67, so 24, and one gives 28
    // - 10 = 18. The font heights match nine tenths of the row, cut as well: 24 gives 21.
    const int row_heights[] = {18, 23, 24, 25, 26, 26};
    const int font_heights[] = {16, 20, 21, 22, 23, 23};
    for (int n = 1; n <= 6; ++n) {
        reset_chart();
        graph.series_count = n;
        // Set by hand because a single series without names gets no legend, which would break the
        // case n = 1.
        graph.series_names_given = 1;
        graph.name_width = 2;
        RecordingSurface s;
        ChartDrawing drawing(graph, language_of_switch(hebrew));
        draw_series_legend(s, drawing, legend_box(graph));

        const auto names = ops_of(s, OpKind::draw_text);
        const auto rects = ops_of(s, OpKind::rectangle);
        ASSERT_EQ(names.size(), static_cast<size_t>(n));
        ASSERT_EQ(rects.size(), static_cast<size_t>(n + 1)); // the frame, then one swatch per series
        EXPECT_EQ(rects[0].rect, (Rect{865, 9, 1100, 9 + 28 * n}));
        const int h = row_heights[n - 1];
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE("series " + std::to_string(i) + " of " + std::to_string(n));
            // The first row starts 5 units below the top of the frame at 9.
            const int y = 14 + i * h;
            EXPECT_EQ(names[i].rect, (Rect{905, y, 1095, y + h}));
            EXPECT_EQ(names[i].flags, DT_LEFT_LINE);
            EXPECT_EQ(names[i].state.font.lfHeight, font_heights[n - 1]);
            // The swatch index is one ahead of the name index because the frame is the first
            // rectangle. Each swatch is inset 2 units from the top and bottom of its row, so
            // neighbouring swatches stay 4 units apart.
            EXPECT_EQ(rects[i + 1].rect, (Rect{870, y + 2, 900, y + h - 2}));
            EXPECT_EQ(rects[i + 1].state.brush.color, series_colors[i]);
        }
    }
}

TEST(draw_series_legend, frames_in_a_thin_pen_over_the_white_brush)
{
    reset_chart();
    set_series_names({"North", "South"});
    graph.series_count = 2;
    RecordingSurface s;
    ChartDrawing drawing(graph, language_of_switch(hebrew));
    draw_series_legend(s, drawing, legend_box(graph));
    const RecordedOp frame = ops_of(s, OpKind::rectangle).at(0);
    EXPECT_EQ(frame.state.pen, (PenRecord{PS_SOLID, 1, RGB(0, 0, 80)}));
    EXPECT_TRUE(frame.state.brush.stock);
    const RecordedOp* north = find_text(s, "North");
    // find_text gives a null pointer when the text was not drawn, so the test has to stop here
    // before reading the state.
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->state.text_color, RGB(80, 0, 0));
    EXPECT_STREQ(north->state.font.lfFaceName, "Arial");
    EXPECT_EQ(north->state.font.lfWeight, 400);
    EXPECT_EQ(s.live_objects(), 0);
    EXPECT_TRUE(s.faults().empty());
}

TEST(draw_series_legend, mirrors_in_hebrew)
{
    reset_chart();
    // The switch is global and is read when the drawing is constructed below, so it has to be set
    // before that.
    hebrew = 1;
    set_series_names({"\xF6\xF4\xE5\xEF", "\xE3\xF8\xE5\xED", "\xEE\xE6\xF8\xE7"});
    graph.series_count = 3;
    RecordingSurface s;
    ChartDrawing drawing(graph, language_of_switch(hebrew));
    draw_series_legend(s, drawing, legend_box(graph));
    // Switched back before the assertions, because a failing ASSERT leaves the test at once and
    // would keep Hebrew on for the tests that follow.
    hebrew = 0;

    const auto names = ops_of(s, OpKind::draw_text);
    const auto rects = ops_of(s, OpKind::rectangle);
    ASSERT_EQ(names.size(), 3u);
    ASSERT_EQ(rects.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const int y = 14 + i * 24;
        // The swatch moves to the right end of the row, 5 units inside the frame's edge at 1100,
        // and is 36 units wide here instead of 30. The name fills the space to its left, ending 5
        // units before it, and is aligned right.
        EXPECT_EQ(rects[i + 1].rect, (Rect{1059, y + 2, 1095, y + 22}));
        EXPECT_EQ(names[i].rect, (Rect{870, y, 1054, y + 24}));
        EXPECT_EQ(names[i].flags, DT_RIGHT_LINE);
    }
}

TEST(draw_series_legend, narrows_long_names_and_keeps_the_height_rule_without_names)
{
    // The letter width is the smaller of two limits. The name's room is 190 units (905 to 1095),
    // and 152 is eight tenths of it: 20 letters allow 7, while 2 letters would allow 76, so seven
    // tenths of the font height, 14, wins. A name width of 0 cannot be a divisor, so only the
    // height limit applies.
    struct Case {
        int name_width;
        int letter_width;
    } cases[] = {
        {20, 7}, // 152 / 20
        {2, 14}, // 0.7 * 21
        {0, 14}, // every name empty: the height rule alone
    };
    for (const Case& c : cases) {
        reset_chart();
        graph.series_count = 3;
        graph.series_names_given = 1;
        graph.name_width = c.name_width;
        RecordingSurface s;
        ChartDrawing drawing(graph, language_of_switch(hebrew));
        draw_series_legend(s, drawing, legend_box(graph));
        const auto names = ops_of(s, OpKind::draw_text);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0].state.font.lfWidth, c.letter_width) << "name width " << c.name_width;
    }
}

TEST(draw_series_legend, leaves_out_a_single_unnamed_series)
{
    reset_chart();
    graph.series_count = 1;
    RecordingSurface s;
    ChartDrawing drawing(graph, language_of_switch(hebrew));
    draw_series_legend(s, drawing, legend_box(graph));
    // Not even the frame is drawn.
    EXPECT_TRUE(s.ops().empty());

    graph.series_names_given = 1;
    graph.name_width = 2;
    ChartDrawing named(graph, language_of_switch(hebrew));
    // The surface can be used again because the first call recorded nothing, so the single name
    // found below comes from this call.
    draw_series_legend(s, named, legend_box(graph));
    const auto names = ops_of(s, OpKind::draw_text);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rect.bottom - names[0].rect.top, 18);
}
