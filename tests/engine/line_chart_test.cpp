// The line chart on the recording surface, with both axis titles given
// (plot area 119..850 by 120..526) and an axis from 0 to 150.
#include <gtest/gtest.h>

#include "engine/renderers.h"
#include "model/palettes.h"
#include "support/chart_fixture.h"

namespace {

// The outline is the same for every series, so a marker is tied to its series by its fill colour,
// not by this pen.
constexpr PenRecord marker_pen{PS_SOLID, 1, RGB(0, 0, 0)};

// The width of 4 sets a series' line apart from the one-unit marker outline, and the colour tells
// which series it belongs to.
PenRecord line_pen(int series)
{
    return {PS_SOLID, 4, series_colors[series]};
}

// The table reads the same by rows and by columns: series h starts at 30 + 30h and climbs by 30 a
// row. Tests change graph only after this call, because it resets the shared chart first.
void line_example()
{
    reset_chart();
    set_titles("Sales", "", "Year", "Units");
    set_rows({{30, 60, 90}, {60, 90, 120}, {90, 120, 150}});
}

RecordingSurface render_line_chart()
{
    RecordingSurface s;
    draw_line_chart(s, graph, language_of_switch(hebrew), 1150, 600);
    return s;
}

// Returns the rectangles in drawing order, so index 0 is the marker of the first visible row.
std::vector<Rect> markers_of(const RecordingSurface& s, int series)
{
    std::vector<Rect> markers;
    for (const RecordedOp& op : ops_of(s, OpKind::rectangle))
        if (op.state.pen == marker_pen && op.state.brush.color == series_colors[series])
            markers.push_back(op.rect);
    return markers;
}

// The move that starts each series' line: the one just before its first segment.
Point line_start(const RecordingSurface& s, int series)
{
    const auto& ops = s.ops();
    for (size_t i = 1; i < ops.size(); ++i)
        if (ops[i].kind == OpKind::line_to && ops[i].state.pen == line_pen(series))
            return ops[i].from;
    // The function returns a value, so a fatal ASSERT cannot be used here. The failure is recorded
    // and the caller goes on with an empty point.
    ADD_FAILURE() << "no line of series " << series;
    return {};
}

} // namespace

// Half the column width is cut to 45 and the points then step by twice that, 90 instead of 91. The
// third point is at 349, while the middle of its column would be 124 + 2 * 91 + 45 = 351.
TEST(line_chart, points_of_an_odd_column_width_drift_left_of_the_centres)
{
    line_example();
    const RecordingSurface s = render_line_chart();
    const auto segments = lines_drawn_with(s, line_pen(0));
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].from, (Point{124, 526})); // unscrolled: from the baseline
    // cw 91: x = 124 + 45, + 135, + 225; y of 30, 60, 90 on 0..150
    EXPECT_EQ(segments[0].to, (Point{169, 444}));
    EXPECT_EQ(segments[1].to, (Point{259, 363}));
    EXPECT_EQ(segments[2].to, (Point{349, 282}));

    const auto markers = markers_of(s, 0);
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0], (Rect{164, 440, 174, 448})); // 10 by 8 around the point
    EXPECT_EQ(markers[2], (Rect{344, 278, 354, 286}));
}

// Later shapes paint over earlier ones, so this order keeps one series' line from crossing
// another's markers.
TEST(line_chart, draws_every_line_before_any_marker)
{
    line_example();
    const RecordingSurface s = render_line_chart();
    size_t last_line = 0, first_marker = s.ops().size();
    for (size_t i = 0; i < s.ops().size(); ++i) {
        const RecordedOp& op = s.ops()[i];
        if (op.kind == OpKind::line_to && op.state.pen.width == 4)
            last_line = i;
        if (op.kind == OpKind::rectangle && op.state.pen == marker_pen && first_marker > i)
            first_marker = i;
    }
    EXPECT_LT(last_line, first_marker);
    for (int h = 0; h < 3; ++h)
        EXPECT_EQ(lines_drawn_with(s, line_pen(h)).size(), 3u);
}

TEST(line_chart, values_of_three_series_stand_side_by_side)
{
    line_example();
    const RecordingSurface s = render_line_chart();
    // The texts are turned upright and stand 14 units apart, with the middle one 5 left of the
    // point at x 169.
    const int offsets[] = {-19, -5, 9};
    const char* first_values[] = {"30", "60", "90"};
    const int first_y[] = {444, 363, 282};
    for (int h = 0; h < 3; ++h) {
        const RecordedOp* label = nullptr;
        const auto texts = ops_of(s, OpKind::text_out);
        // The colour is needed as well as the text: 60, for one, is both the first value of series
        // 1 and the second of series 0.
        for (const RecordedOp& op : texts)
            if (!label && op.text == first_values[h] && op.state.text_color == series_colors[h])
                label = &op;
        ASSERT_NE(label, nullptr) << "series " << h;
        EXPECT_EQ(label->to, (Point{169 + offsets[h], first_y[h] - 7})) << "series " << h;
        EXPECT_EQ(label->state.font.lfHeight, 16); // 91 * 0.25 / 1.4
        EXPECT_EQ(label->state.font.lfEscapement, 900);
        EXPECT_EQ(label->state.bk_mode, TRANSPARENT);
    }
}

// Adding the two values and using half the height gives their mean: 45 / 150 of 406 is the same
// 121.8 units as 90 / 150 of 203, and 526 less that is cut to 404.
TEST(line_chart, scrolled_lines_enter_at_the_mean_of_the_hidden_and_first_value)
{
    line_example();
    graph.values_in_line = 2;
    graph.first_row = 1;
    const RecordingSurface s = render_line_chart();
    // (30 + 60) / 150 of half the plot height 203 below the bottom 526
    EXPECT_EQ(line_start(s, 0), (Point{124, 404}));
    EXPECT_EQ(line_start(s, 2), (Point{124, 241})); // (90 + 120) / 150 * 203
}

TEST(line_chart, unscrolled_lines_start_on_the_zero_line)
{
    line_example();
    // Zero lies 60 / 80 of the 406 units above 526, cut to 221, and -50 lies 10 / 80 above it, cut
    // to 475.
    graph.axis_min = -60; // -60 to 20: the zero line at 221
    graph.axis_step = 8;
    set_rows({{-50, 10}});
    const RecordingSurface s = render_line_chart();
    EXPECT_EQ(line_start(s, 0), (Point{124, 221}));
    EXPECT_EQ(line_start(s, 1), (Point{124, 221}));
    const auto segment = lines_drawn_with(s, line_pen(0));
    ASSERT_EQ(segment.size(), 1u); // one row: one segment per series
    EXPECT_EQ(segment[0].to, (Point{169, 475}));
}

// The font height is a quarter of the column width over 1.4, held to the range. Twenty values give
// columns of 36 and a height of about 6, raised to 15, while a single column would give 130,
// lowered to 25.
TEST(line_chart, value_font_stays_between_15_and_25_and_can_be_left_out)
{
    struct Case {
        int values_in_line, line_values;
        int height; // 0: no values drawn
    } cases[] = {{20, 1, 15}, {8, 1, 16}, {1, 1, 25}, {8, 0, 0}};
    for (const Case& c : cases) {
        line_example();
        graph.values_in_line = c.values_in_line;
        graph.line_values = c.line_values;
        const RecordingSurface s = render_line_chart();
        const RecordedOp* label = nullptr; // a point value, not the axis label 90
        const auto texts = ops_of(s, OpKind::text_out);
        // The value 90 is in the first row, so it is still drawn when only one row fits.
        for (const RecordedOp& op : texts)
            if (!label && op.text == "90")
                label = &op;
        // The markers are counted before the value check, so leaving out the values must not
        // remove them.
        EXPECT_EQ(markers_of(s, 1).size(), static_cast<size_t>(std::min(3, c.values_in_line)));
        if (c.height == 0) {
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->state.font.lfHeight, c.height) << c.values_in_line << " values";
    }
}
