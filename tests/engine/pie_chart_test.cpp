// The flat pie on the recording surface: its plane, slices, labels, series
// name and the totals that draw nothing.
#include <gtest/gtest.h>

#include "engine/frame.h"
#include "engine/pie_geometry.h"
#include "engine/renderers.h"
#include "model/palettes.h"
#include "support/pie_fixture.h"

// The centre is in device units and scales by the smaller of the two ratios to 1150 by 600. At 575
// by 300 the scale is a half, so 430, 319 becomes 215, 159 with the fraction cut.
TEST(pie_chart, plane_is_centred_on_the_pie_with_y_upwards)
{
    struct Case {
        int width, height;
        Point centre;
    } cases[] = {
        {1150, 600, {430, 319}},
        {2300, 600, {430, 319}}, // scale 1, the chart in the left half
        {575, 300, {215, 159}},
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        map_logical_plane(s, c.width, c.height);
        map_pie_plane(s, c.width, c.height);
        EXPECT_EQ(s.viewport_org(), c.centre) << c.width << "x" << c.height;
        Point above{0, 100};
        s.LPtoDP(&above, 1);
        EXPECT_LT(above.y, c.centre.y) << "logical y grows upwards";
    }
}

// Labels shrink the radius to 85 %: 195.5 * 0.85 = 166.175. The other tests see these radii as
// whole units, 195 and 166.
TEST(pie_chart, radius_leaves_room_for_labels)
{
    EXPECT_DOUBLE_EQ(pie_radius(false), 195.5);
    EXPECT_NEAR(pie_radius(true), 166.175, 1e-5);
}

// Slices run anticlockwise from the right-hand end of the axis, and each starts where the one
// before ended. With a total of 4 the ends fall at 90, 180 and 360 degrees.
TEST(pie_chart, slices_of_1_1_2_are_two_quarters_and_a_half)
{
    set_pie_values({1, 1, 2});
    const RecordingSurface s = render_checked(draw_pie_chart);

    const auto pies = ops_of(s, OpKind::pie);
    // A wrong count has to end the test here, since the loop below indexes three slices.
    ASSERT_EQ(pies.size(), 3u);
    const Point from[] = {{166, 0}, {0, 166}, {-166, 0}};
    const Point to[] = {{0, 166}, {-166, 0}, {166, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pies[i].rect, (Rect{-166, 166, 166, -166}));
        EXPECT_EQ(pies[i].from, from[i]) << i;
        EXPECT_EQ(pies[i].to, to[i]) << i;
        EXPECT_EQ(pies[i].state.brush.color, pie_colors[i]);
        EXPECT_EQ(pies[i].state.pen, (PenRecord{PS_SOLID, 2, RGB(0, 0, 0)}));
    }
    const auto labels = slice_labels(s);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "25%");
    EXPECT_EQ(labels[1].text, "25%");
    EXPECT_EQ(labels[2].text, "50%");
    EXPECT_EQ(labels[0].state.font.lfHeight, 20);
    EXPECT_EQ(labels[0].state.bk_mode, TRANSPARENT);
}

// The first two labels of 1, 1, 2 stand at 45 and 135 degrees: a radial
// leader 30 units beyond the rim, 10 units outwards, the text beyond it.
TEST(pie_chart, labels_hang_on_leader_lines_on_the_outer_side)
{
    set_pie_values({1, 1, 2});
    const RecordingSurface s = render_checked(draw_pie_chart);
    const auto& ops = s.ops();
    // At 45 degrees the rim is 166.175 * 0.7071, cut to 117, and the leader ends at 196.175 *
    // 0.7071, cut to 138. The text box starts 5 units past the elbow, and is 45 wide and 24 high
    // around the leader's height. The second slice mirrors this in x.
    struct Expected {
        Point rim, leader, elbow;
        Rect box;
    } expected[] = {
        {{117, 117}, {138, 138}, {148, 138}, {153, 126, 198, 150}},
        {{-117, 117}, {-138, 138}, {-148, 138}, {-198, 126, -153, 150}},
    };
    int slice = 0;
    for (std::size_t i = 0; i < ops.size() && slice < 2; ++i) {
        if (ops[i].kind != OpKind::pie)
            continue;
        // A label's move, two lines and text must directly follow its pie, so a change in that
        // order breaks the offsets used below.
        ASSERT_LT(i + 4, ops.size());
        const Expected& e = expected[slice++];
        EXPECT_EQ(ops[i + 1].kind, OpKind::move_to);
        EXPECT_EQ(ops[i + 1].to, e.rim);
        EXPECT_EQ(ops[i + 2].to, e.leader);
        EXPECT_EQ(ops[i + 3].to, e.elbow);
        EXPECT_EQ(ops[i + 4].kind, OpKind::draw_text);
        EXPECT_EQ(ops[i + 4].rect, e.box);
    }
    // Without this count, a render with no pies would skip the loop's checks and pass.
    EXPECT_EQ(slice, 2);
}

// With the labels off, the full radius of 195.5 is used. Start and end coincide, which the surface
// draws as a whole disc, and the colour follows the data line's index, not the number of slices
// drawn.
TEST(pie_chart, single_positive_value_is_a_full_disc)
{
    set_pie_values({0, 5, 0});
    graph.pie_values = 0;
    const RecordingSurface s = render_checked(draw_pie_chart);

    const auto pies = ops_of(s, OpKind::pie);
    ASSERT_EQ(pies.size(), 1u);
    EXPECT_EQ(pies[0].rect, (Rect{-195, 195, 195, -195}));
    EXPECT_EQ(pies[0].from, (Point{195, 0}));
    EXPECT_EQ(pies[0].to, (Point{195, 0}));
    EXPECT_EQ(pies[0].state.brush.color, pie_colors[1]);
    EXPECT_TRUE(slice_labels(s).empty());
    // The zero lines keep their rows and colours in the legend.
    EXPECT_EQ(rectangles_filled_with(s, pie_colors[0]).size(), 1u);
    EXPECT_EQ(rectangles_filled_with(s, pie_colors[2]).size(), 1u);
}

// The three cases are no lines, only zeros, and values that cancel out. Titles are set to show
// that they are left out too.
TEST(pie_chart, total_of_zero_draws_nothing_at_all)
{
    for (const std::vector<double>& values : {std::vector<double>{}, {0, 0}, {2, -2}}) {
        set_pie_values(values);
        set_titles("Main", "Sub", "", "");
        const RecordingSurface s = render_checked(draw_pie_chart);
        EXPECT_TRUE(s.ops().empty()) << values.size() << " lines";
    }
}

// The running sums are 1, 0 and 2. The last slice starts at 180 degrees, where the last drawn one
// ended, not at the lowered sum of 0. Its label is still its value over the total, 2 / 2, so it
// says 100% on half a disc.
TEST(pie_chart, negative_values_draw_no_slice_but_lower_the_sums)
{
    set_pie_values({1, -1, 2}); // total 2
    const RecordingSurface s = render_checked(draw_pie_chart);
    const auto pies = ops_of(s, OpKind::pie);
    ASSERT_EQ(pies.size(), 2u);
    EXPECT_EQ(pies[0].to, (Point{-166, 0}));
    EXPECT_EQ(pies[1].from, (Point{-166, 0}));
    EXPECT_EQ(pies[1].to, (Point{166, 0}));
    EXPECT_EQ(pies[1].state.brush.color, pie_colors[2]);
    const auto labels = slice_labels(s);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "50%");
    EXPECT_EQ(labels[1].text, "100%");
    EXPECT_NE(find_text(s, "-1"), nullptr) << "the negative line keeps its legend row";
}

// The decimal point counts as one of the four characters and the percent sign is added after them.
// Nothing is rounded: 66.666 becomes 66.6, not 66.7.
TEST(pie_chart, percentages_are_cut_to_four_characters)
{
    set_pie_values({1, 2});
    const auto labels = slice_labels(render_checked(draw_pie_chart));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "33.3%");
    EXPECT_EQ(labels[1].text, "66.6%");
}

TEST(pie_chart, series_name_stands_under_the_pie_with_two_or_more_series)
{
    set_pie_values({1, 2});
    std::strcpy(graph.series_names[0], "North");
    EXPECT_EQ(find_text(render_checked(draw_pie_chart), "North"), nullptr);

    // Only the series count differs from the render above, so it alone makes the name appear.
    graph.series_count = 2;
    const RecordingSurface s = render_checked(draw_pie_chart);
    const RecordedOp* name = find_text(s, "North");
    ASSERT_NE(name, nullptr);
    // The box is centred on the pie: (200 + 660) / 2 = 430.
    EXPECT_EQ(name->rect, (Rect{200, 557, 660, 590}));
    EXPECT_EQ(name->flags, DT_CENTERED_LINE);
    EXPECT_EQ(name->state.font.lfHeight, 32);
    EXPECT_EQ(name->state.font.lfWeight, FW_BOLD);
    EXPECT_STREQ(name->state.font.lfFaceName, "Courier New");
    EXPECT_EQ(name->state.text_color, RGB(0, 0, 100));
}

// Thirty-three lines are the fewest that show the wrap, with index 32 taking colour 0 again.
TEST(pie_chart, colours_repeat_after_32_data_lines)
{
    set_pie_values(std::vector<double>(33, 1.0));
    const RecordingSurface s = render_checked(draw_pie_chart);
    const auto pies = ops_of(s, OpKind::pie);
    ASSERT_EQ(pies.size(), 33u);
    EXPECT_EQ(pies[31].state.brush.color, pie_colors[31]);
    EXPECT_EQ(pies[32].state.brush.color, pie_colors[0]);
    // Legend swatches follow the same rule: line 0 and line 32 share a colour.
    EXPECT_EQ(rectangles_filled_with(s, pie_colors[0]).size(), 2u);
}

// A slice too thin to move its end point by a whole unit ends where it
// starts, which the surface would draw as the whole disc over the others.
// The whole pie made of one such value still is the whole disc.
TEST(pie_chart, a_sliver_draws_no_wedge_over_the_pie)
{
    for (Renderer draw : {draw_pie_chart, draw_pie3d_chart}) {
        // The middle value covers about 0.002 degrees, far less than one unit along the rim.
        set_pie_values({100000, 1, 100000});
        const RecordingSurface s = render_checked(draw);
        const auto pies = ops_of(s, OpKind::pie);
        ASSERT_EQ(pies.size(), 2u);
        EXPECT_EQ(pies[0].state.brush.color, pie_colors[0]);
        EXPECT_EQ(pies[1].state.brush.color, pie_colors[2]);
        // Its label and legend row stay.
        EXPECT_EQ(slice_labels(s).size(), 3u);
        EXPECT_EQ(rectangles_filled_with(s, pie_colors[1]).size(), 1u);

        // Here the large slice itself ends so close to the full turn that its end point meets its
        // start. It must still be drawn, while the sliver after it is dropped.
        set_pie_values({100000, 1});
        const auto whole = ops_of(render_checked(draw), OpKind::pie);
        ASSERT_EQ(whole.size(), 1u);
        EXPECT_EQ(whole[0].from, whole[0].to);
        EXPECT_EQ(whole[0].state.brush.color, pie_colors[0]);
    }
}

TEST(pie_chart, ends_in_the_standard_mapping_with_titles_on_top)
{
    set_pie_values({1, 2});
    set_titles("Sales", "", "", "");
    const RecordingSurface s = render_checked(draw_pie_chart);
    EXPECT_EQ(s.map_mode(), MM_ISOTROPIC);
    EXPECT_EQ(s.viewport_org(), (Point{0, 0}));
    EXPECT_EQ(s.viewport_ext(), (Size{1150, 600}));
    const RecordedOp* title = find_text(s, "Sales");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect, (Rect{120, 5, 750, 100}));
    // The title pointer points into the list of s, so the walk can run from it to the end. Any
    // shape drawn after the titles would fail here.
    for (const RecordedOp* op = title; op != &s.ops().back() + 1; ++op)
        EXPECT_EQ(op->kind, OpKind::draw_text) << "only the titles follow the main title";
}

// Two sums near the largest double overflow when added: the labels' angles
// must still come from finite numbers, in both pies.
TEST(pie_chart, values_near_the_largest_double_still_place_their_labels)
{
    // The bound is far wider than the chart's few hundred units. It only has to catch the wild
    // integers that come from converting a number that is not finite.
    auto on_the_page = [](int v) { return v > -100000 && v < 100000; };
    for (Renderer draw : {draw_pie_chart, draw_pie3d_chart}) {
        // The running sums are -1e308 and -9e307. Added together for a middle angle they would
        // give -1.9e308, beyond the range of a double, though each is finite by itself.
        set_pie_values({-1e308, 1e307});
        const RecordingSurface s = render_checked(draw);
        for (const RecordedOp& op : s.ops()) {
            EXPECT_TRUE(on_the_page(op.to.x) && on_the_page(op.to.y)) << op.to.x << ", " << op.to.y;
            EXPECT_TRUE(on_the_page(op.rect.left) && on_the_page(op.rect.top)) << op.rect.left;
        }
    }
}
