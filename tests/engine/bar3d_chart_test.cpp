// The 3-D bar chart on the recording surface. Without axis titles the plot
// area is (94, 120, 850, 552); four values shown and one series give columns
// 189 wide, bars 94.5 wide and a depth of 47.25 across and 28.35 up.
#include <gtest/gtest.h>

#include "engine/renderers.h"
#include "model/palettes.h"
#include "support/pie_fixture.h"

namespace {

constexpr COLORREF wall_grey = RGB(192, 192, 192);
// Used by the tests both to check outlines and to pick out the lines on the walls, floor and zero
// plane, which share this pen.
constexpr PenRecord wall_pen{PS_SOLID, 1, RGB(0, 0, 60)};

// Resets the whole chart first, so a test that wants other settings has to change them after this
// call. Four values shown are fixed whatever the number of rows, which keeps the columns 189 wide
// even with two boxes.
void set_boxes(std::initializer_list<std::initializer_list<double>> rows, double axis_min)
{
    reset_chart();
    set_rows(rows);
    graph.values_in_bar3d = 4;
    graph.axis_min = axis_min;
    graph.axis_step = 10;
}

using Points = std::vector<Point>;

// Returns copies in drawing order; the tests index into it, so the order of the walls and boxes is
// part of what they check.
std::vector<RecordedOp> polygons(const RecordingSurface& s)
{
    return ops_of(s, OpKind::polygon);
}

// The values on the boxes (the empty Y-axis title is a text call too).
std::vector<RecordedOp> box_values(const RecordingSurface& s)
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : ops_of(s, OpKind::text_out))
        if (!op.text.empty())
            found.push_back(op);
    return found;
}

// The pointer leads into the vector passed in, so the caller has to keep that vector in a variable
// for as long as it uses the result.
const RecordedOp* box_value(const std::vector<RecordedOp>& values, const std::string& text)
{
    for (const RecordedOp& op : values)
        if (op.text == text)
            return &op;
    return nullptr;
}

// Index of the first recorded call that matches.
template <typename Match> std::ptrdiff_t index_of(const RecordingSurface& s, Match match)
{
    const auto& ops = s.ops();
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (match(ops[i]))
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

} // namespace

TEST(bar3d_chart, grey_walls_and_back_wall_grid_without_a_negative_axis)
{
    set_boxes({{50}, {100}}, 0);
    const RecordingSurface s = render_checked(draw_bar3d_chart);
    const auto p = polygons(s);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(p.size(), 4u) << "two walls and two boxes, no zero plane";
    // The left wall, sheared by the depth: 94 + 47.25 gives 141, 552 - 28.35 gives 523 and 120 -
    // 28.35 gives 91, with fractions cut off.
    EXPECT_EQ(p[0].points, (Points{{94, 120}, {94, 552}, {141, 523}, {141, 91}}));
    EXPECT_EQ(p[1].points, (Points{{94, 552}, {850, 552}, {897, 523}, {141, 523}}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p[i].state.brush, (BrushRecord{wall_grey, false}));
        EXPECT_EQ(p[i].state.pen, wall_pen);
    }

    const auto grid = lines_drawn_with(s, PenRecord{PS_DOT, 1, RGB(100, 100, 100)});
    // One line per step of 10 from 10 to 100. A step is 43.2 units of the 432-unit height, so the
    // first lies at 523.65 - 43.2, cut to 480, and the tenth at the top of the back wall, 91.
    ASSERT_EQ(grid.size(), 10u);
    EXPECT_EQ(grid[0].from, (Point{145, 480}));
    EXPECT_EQ(grid[0].to, (Point{897, 480}));
    EXPECT_EQ(grid[9].from, (Point{145, 91}));

    const auto wall_lines = lines_drawn_with(s, wall_pen);
    ASSERT_EQ(wall_lines.size(), 2u + 9u) << "a floor line per column, nine lines across the wall";
    // The end of the first column, 94 + 189 = 283, running back along the depth to 330.
    EXPECT_EQ(wall_lines[0].from, (Point{283, 552}));
    EXPECT_EQ(wall_lines[0].to, (Point{330, 523}));
    // The lines across the left wall follow the floor lines. This one joins the grid line for 10
    // at the back, y 480, to the same value at the front, 552 - 43.2 cut to 508.
    EXPECT_EQ(wall_lines[2].from, (Point{141, 480}));
    EXPECT_EQ(wall_lines[2].to, (Point{94, 508}));
}

TEST(bar3d_chart, box_has_front_in_colour_and_top_and_side_in_shade)
{
    set_boxes({{50}, {100}}, 0);
    const RecordingSurface s = render_checked(draw_bar3d_chart);
    const auto fronts = rectangles_filled_with(s, series_colors[0]);
    ASSERT_EQ(fronts.size(), 2u);
    // 50 is half of the axis, so its front rises 216 of 432 units, from 552 to 336; 100 reaches
    // the top at 120. The second box is the first moved right by one column of 189.
    EXPECT_EQ(fronts[0], (Rect{143, 336, 237, 552}));
    EXPECT_EQ(fronts[1], (Rect{332, 120, 426, 552}));

    const auto p = polygons(s);
    // Top and side are a single six-point polygon. It follows the walls in the list, so the first
    // box is at index 2.
    EXPECT_EQ(p[2].points, (Points{{143, 336}, {190, 307}, {285, 307}, {285, 523}, {237, 552}, {237, 336}}));
    EXPECT_EQ(p[2].state.brush.color, shade_of(series_colors[0]));
    // Outlines are 2 units wide when nothing lies below zero.
    EXPECT_EQ(p[2].state.pen, (PenRecord{PS_SOLID, 2, RGB(0, 0, 60)}));

    const auto values = box_values(s);
    const RecordedOp* value = box_value(values, "50");
    ASSERT_NE(value, nullptr);
    // Three units above the back edge of the top, which lies at 307.
    EXPECT_EQ(value->to, (Point{190, 304}));
    // Escapement counts tenths of a degree, so 900 is text running straight up.
    EXPECT_EQ(value->state.font.lfEscapement, 900);
    EXPECT_EQ(value->state.font.lfWeight, FW_BOLD);
}

TEST(bar3d_chart, negative_axis_draws_negative_boxes_then_the_zero_plane_then_the_rest)
{
    // The 432 units now cover -50 to 50, 4.32 to a unit of value, so zero is 50 x 4.32 = 216 above
    // the bottom at 552.
    set_boxes({{-20}, {30}}, -50); // zero lies at y 336
    const RecordingSurface s = render_checked(draw_bar3d_chart);

    const auto p = polygons(s);
    EXPECT_TRUE(p[1].state.brush.stock) << "the floor turns white";

    const auto fronts = rectangles_filled_with(s, series_colors[0]);
    ASSERT_EQ(fronts.size(), 2u);
    EXPECT_EQ(fronts[0], (Rect{143, 423, 237, 336})) << "hangs from the base to a unit below its value";
    // 30 x 4.32 = 129.6 above the zero line: 336 - 129.6, cut to 206.
    EXPECT_EQ(fronts[1], (Rect{332, 206, 426, 336}));

    // The cap lies on the zero line, where a negative box has its upper end. The side goes down
    // from there by 20 x 4.32 = 86.4, to 422 in front and 394 at the back.
    const Points cap{{143, 336}, {190, 307}, {285, 307}, {237, 336}};
    const Points side{{237, 336}, {237, 422}, {285, 394}, {285, 307}};
    const Points plane{{94, 336}, {850, 336}, {897, 307}, {141, 307}};
    // The cap is drawn twice with the same points, first in the shade and later in the series
    // colour, so only the brush tells the two calls apart.
    const auto shade_cap = index_of(s, [&](const RecordedOp& op) {
        return op.kind == OpKind::polygon && op.points == cap &&
               op.state.brush.color == shade_of(series_colors[0]);
    });
    const auto negative_side = index_of(s, [&](const RecordedOp& op) {
        return op.kind == OpKind::polygon && op.points == side &&
               op.state.brush.color == shade_of(series_colors[0]);
    });
    const auto zero_plane = index_of(s, [&](const RecordedOp& op) {
        return op.kind == OpKind::polygon && op.points == plane &&
               op.state.brush == BrushRecord{wall_grey, false};
    });
    const auto colour_cap = index_of(s, [&](const RecordedOp& op) {
        return op.kind == OpKind::polygon && op.points == cap && op.state.brush.color == series_colors[0];
    });
    const auto positive_front = index_of(s, [&](const RecordedOp& op) {
        return op.kind == OpKind::rectangle && op.rect == Rect{332, 206, 426, 336};
    });
    // These have to be found before the order is compared, since -1 would pass as "earlier". The
    // two calls expected after the plane need no such check: an index above zero_plane cannot be
    // -1.
    ASSERT_GE(shade_cap, 0);
    ASSERT_GE(negative_side, 0);
    ASSERT_GE(zero_plane, 0);
    EXPECT_LT(negative_side, zero_plane);
    EXPECT_LT(zero_plane, colour_cap) << "the cap is drawn again over the plane";
    EXPECT_LT(zero_plane, positive_front);
    EXPECT_EQ(s.ops()[positive_front].state.pen, wall_pen) << "outlines 1 unit wide below zero";

    // The wall pen draws other lines too; those on the plane are the ones that start at the zero
    // line, y 336.
    std::vector<RecordedOp> plane_lines;
    for (const RecordedOp& line : lines_drawn_with(s, wall_pen))
        if (line.from.y == 336)
            plane_lines.push_back(line);
    ASSERT_EQ(plane_lines.size(), 2u) << "one line on the plane per column";
    // The end of the second column, 94 + 2 x 189 = 472, going back along the depth to 519 and 307.
    EXPECT_EQ(plane_lines[1].from, (Point{472, 336}));
    EXPECT_EQ(plane_lines[1].to, (Point{519, 307}));

    const auto values = box_values(s);
    const RecordedOp* value = box_value(values, "-20");
    ASSERT_NE(value, nullptr);
    // The same place as for a box whose top is at 336: the value of a negative box stands over its
    // upper end at zero, not below its lower end.
    EXPECT_EQ(value->to, (Point{190, 304})) << "above the back edge of the cap";
}

TEST(bar3d_chart, value_font_keeps_between_12_and_35)
{
    const struct {
        int values_shown, series, height;
    } cases[] = {{4, 1, 35}, {8, 2, 25}, {20, 6, 12}};
    for (const auto& c : cases) {
        // One row with six values; series_count, set afterwards, decides how many become boxes,
        // and so how many texts are expected.
        set_boxes({{10, 10, 10, 10, 10, 10}}, 0);
        graph.series_count = c.series;
        graph.values_in_bar3d = c.values_shown;
        const auto texts = box_values(render_checked(draw_bar3d_chart));
        ASSERT_EQ(static_cast<int>(texts.size()), c.series);
        EXPECT_EQ(texts[0].state.font.lfHeight, c.height) << c.values_shown << " values, " << c.series;
    }
}

TEST(bar3d_chart, no_values_when_switched_off)
{
    set_boxes({{50}, {100}}, 0);
    graph.bar3d_values = 0;
    // Being empty is a fair test only because box_values() has already left out the text call for
    // the empty axis title.
    EXPECT_TRUE(box_values(render_checked(draw_bar3d_chart)).empty());
}
