// The 3-D pie on the recording surface: the fitted box and disc plane of the
// worked examples, the bottom rim, which slices get a side band, and labels.
#include <gtest/gtest.h>

#include "engine/frame.h"
#include "engine/pie3d_geometry.h"
#include "engine/renderers.h"
#include "model/palettes.h"
#include "support/pie_fixture.h"

namespace {

// The stripes of side band drawn in the shade of data line `line`.
std::vector<RecordedOp> stripes_of(const RecordingSurface& s, int line)
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : ops_of(s, OpKind::arc))
        if (op.state.pen == PenRecord{PS_SOLID, 1, shade_of(pie_colors[line])})
            found.push_back(op);
    return found;
}

std::vector<int> lines_with_a_side_band(const RecordingSurface& s)
{
    std::vector<int> lines;
    for (int line = 0; line < graph.row_count; ++line)
        if (!stripes_of(s, line).empty())
            lines.push_back(line);
    return lines;
}

} // namespace

TEST(pie3d_chart, fitted_box_and_disc_plane_of_the_worked_examples)
{
    const struct {
        int width, height;
        Size fitted, window;
        Point centre;
    } cases[] = {
        {1150, 600, {1010, 600}, {1024, 1213}, {370, 355}},
        {800, 600, {800, 475}, {900, 1533}, {257, 246}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitted_pie3d_box(c.width, c.height), c.fitted) << c.width << "x" << c.height;
        EXPECT_EQ(disc_window_extent(c.width, c.height), c.window) << c.width << "x" << c.height;

        RecordingSurface s;
        map_logical_plane(s, c.width, c.height);
        enter_disc_plane(s, c.width, c.height, false);
        EXPECT_EQ(s.map_mode(), MM_ANISOTROPIC);
        EXPECT_EQ(s.window_ext(), c.window);
        EXPECT_EQ(s.viewport_ext(), (Size{c.width, -c.height}));
        EXPECT_EQ(s.viewport_org(), c.centre);
    }
}

TEST(pie3d_chart, radius_and_depth_with_and_without_labels)
{
    RecordingSurface s;
    map_logical_plane(s, 1150, 600);
    const DiscPlane plain = enter_disc_plane(s, 1150, 600, false);
    EXPECT_FLOAT_EQ(plain.radius, 258);
    EXPECT_NEAR(plain.depth, 86, 1e-4);

    map_logical_plane(s, 1150, 600);
    const DiscPlane labelled = enter_disc_plane(s, 1150, 600, true);
    EXPECT_NEAR(labelled.radius, 219.3, 1e-4);
    EXPECT_NEAR(labelled.depth, 73.1, 1e-4);
}

TEST(pie3d_chart, degenerate_targets_keep_a_box_of_at_least_one_unit)
{
    EXPECT_EQ(fitted_pie3d_box(0, 0), (Size{1, 1}));
    EXPECT_EQ(fitted_pie3d_box(1, 1), (Size{1, 1}));
    // A minimised window still renders, cleanly, without dividing by zero.
    set_pie_values({1, 3});
    render_checked(draw_pie3d_chart, 0, 0);
    render_checked(draw_pie3d_chart, 1, 1);
}

TEST(pie3d_chart, bottom_rim_and_left_edge_come_first)
{
    set_pie_values({1});
    graph.pie3d_values = 0;
    const RecordingSurface s = render_checked(draw_pie3d_chart);
    const auto& ops = s.ops();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, OpKind::arc);
    EXPECT_EQ(ops[0].rect, (Rect{-258, 172, 259, -344}));
    EXPECT_EQ(ops[0].from, (Point{-258, -86}));
    EXPECT_EQ(ops[0].to, (Point{259, -86}));
    EXPECT_EQ(ops[0].state.pen, (PenRecord{PS_SOLID, 1, RGB(0, 0, 0)}));
    EXPECT_EQ(ops[1].to, (Point{-258, 0}));
    EXPECT_EQ(ops[2].to, (Point{-258, -86}));
}

TEST(pie3d_chart, single_value_has_the_whole_front_band)
{
    set_pie_values({4});
    graph.pie3d_values = 0;
    const RecordingSurface s = render_checked(draw_pie3d_chart);

    const auto pies = ops_of(s, OpKind::pie);
    ASSERT_EQ(pies.size(), 1u);
    EXPECT_EQ(pies[0].rect, (Rect{-258, 258, 258, -258}));
    EXPECT_EQ(pies[0].from, pies[0].to);

    // Stripes 2, 4, ... 84 units down, as long as they stay above D - 1 = 85.
    const auto stripes = stripes_of(s, 0);
    ASSERT_EQ(stripes.size(), 42u);
    EXPECT_EQ(stripes[0].rect, (Rect{-258, 256, 258, -260}));
    EXPECT_EQ(stripes[0].from, (Point{-258, -2}));
    EXPECT_EQ(stripes[0].to, (Point{258, -2}));
    EXPECT_EQ(stripes.back().from, (Point{-258, -84}));

    // Its two edges, drawn black after the stripes.
    const auto edges = lines_drawn_with(s, PenRecord{PS_SOLID, 1, RGB(0, 0, 0)});
    ASSERT_GE(edges.size(), 3u);
    EXPECT_EQ(edges[1].from, (Point{-258, 0}));
    EXPECT_EQ(edges[1].to, (Point{-258, -86}));
    EXPECT_EQ(edges[2].from, (Point{258, 0}));
    EXPECT_EQ(edges[2].to, (Point{258, -86}));
}

TEST(pie3d_chart, only_slices_ending_on_the_front_half_get_a_side_band)
{
    const struct {
        std::vector<double> values;
        std::vector<int> banded;
    } cases[] = {
        {{1, 1, 2}, {2}}, // the first two lie in the upper half
        {{1, 3}, {1}},    // the first ends at 90 degrees
        {{1, 2000}, {1}}, // the first ends on the axis but is under 1 %
        {{3, 1}, {0, 1}}, // the first ends at 270 degrees, the second at 360
        {{0, 5, 0}, {1}}, // lines without a slice change nothing
    };
    for (const auto& c : cases) {
        set_pie_values(c.values);
        graph.pie3d_values = 0;
        EXPECT_EQ(lines_with_a_side_band(render_checked(draw_pie3d_chart)), c.banded)
            << c.values.size() << " values, first " << c.values[0];
    }
}

TEST(pie3d_chart, band_of_a_later_slice_starts_where_the_last_one_ended)
{
    set_pie_values({3, 1});
    graph.pie3d_values = 0;
    const RecordingSurface s = render_checked(draw_pie3d_chart);
    const auto second = stripes_of(s, 1);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0].from, (Point{0, -260}));
    EXPECT_EQ(second[0].to, (Point{258, -2}));
}

TEST(pie3d_chart, labels_below_the_axis_drop_by_the_band_depth)
{
    set_pie_values({1, 3});
    const RecordingSurface s = render_checked(draw_pie3d_chart);
    const auto labels = slice_labels(s);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "25%");
    EXPECT_EQ(labels[1].text, "75%");
    // First label at 45 degrees, above the axis: no drop, a box 42 units high.
    EXPECT_EQ(labels[0].rect, (Rect{191, 155, 236, 197}));
    // Second at 225 degrees: leader end 176 left and 176 + 73 down.
    EXPECT_EQ(labels[1].rect, (Rect{-236, -270, -191, -228}));
    EXPECT_EQ(labels[0].state.font.lfHeight, 43);
}

TEST(pie3d_chart, series_name_legend_and_titles_follow_the_flat_pie)
{
    set_pie_values({1, 3});
    graph.series_count = 2;
    std::strcpy(graph.series_names[0], "North");
    set_titles("Sales", "", "", "");
    const RecordingSurface s = render_checked(draw_pie3d_chart);
    const RecordedOp* name = find_text(s, "North");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->rect, (Rect{80, 539, 660, 570}));
    EXPECT_EQ(name->state.font.lfHeight, 30);
    ASSERT_NE(find_text(s, "R2"), nullptr);
    EXPECT_EQ(find_text(s, "R2")->rect, (Rect{806, 38, 935, 62}));
    ASSERT_NE(find_text(s, "Sales"), nullptr);
    EXPECT_EQ(s.map_mode(), MM_ISOTROPIC);
}

TEST(pie3d_chart, total_of_zero_draws_nothing_at_all)
{
    set_pie_values({3, -3});
    set_titles("Main", "Sub", "", "");
    EXPECT_TRUE(render_checked(draw_pie3d_chart).ops().empty());
}
