#include <gtest/gtest.h>

#include <cmath>

#include "engine/device_mapping.h"
#include "engine/surface.h"

namespace {

DeviceMapping chart_mapping(int width, int height)
{
    DeviceMapping mapping;
    mapping.set_map_mode(MM_ISOTROPIC);
    mapping.set_window_ext(1150, 600);
    mapping.set_viewport_ext(width, height);
    mapping.set_viewport_org(0, 0);
    return mapping;
}

} // namespace

TEST(device_mapping, isotropic_plane_fits_the_target_at_the_smaller_scale)
{
    struct Case {
        int width, height;
        Size viewport;
        Point far_corner;
    };
    const Case cases[] = {
        {1150, 600, {1150, 600}, {1150, 600}},
        {2300, 600, {1150, 600}, {1150, 600}},  // left half at scale 1
        {1150, 1200, {1150, 600}, {1150, 600}}, // top half at scale 1
        {2300, 1200, {2300, 1200}, {2300, 1200}},
        {800, 600, {800, 417}, {800, 417}}, // the shrunk axis stays whole
        {575, 900, {575, 300}, {575, 300}},
    };
    for (const Case& c : cases) {
        const DeviceMapping mapping = chart_mapping(c.width, c.height);
        EXPECT_EQ(mapping.viewport_ext(), c.viewport) << c.width << "x" << c.height;
        EXPECT_EQ(mapping.to_device({1150, 600}), c.far_corner) << c.width << "x" << c.height;
        EXPECT_EQ(mapping.to_device({0, 0}), (Point{0, 0}));
    }
}

TEST(device_mapping, negative_viewport_extent_turns_y_upwards_and_keeps_the_scale)
{
    DeviceMapping mapping = chart_mapping(2300, 600);
    mapping.set_viewport_ext(2300, -600);
    mapping.set_viewport_org(430, 319);
    EXPECT_EQ(mapping.viewport_ext(), (Size{1150, -600}));
    EXPECT_DOUBLE_EQ(mapping.scale_y(), -1.0);
    EXPECT_EQ(mapping.to_device({0, 0}), (Point{430, 319}));
    EXPECT_EQ(mapping.to_device({195, 100}), (Point{625, 219}));
    EXPECT_EQ(mapping.to_device({0, -100}), (Point{430, 419}));
    EXPECT_EQ(mapping.to_logical({430, 219}), (Point{0, 100}));
}

TEST(device_mapping, anisotropic_axes_scale_independently)
{
    // The disc plane of the 3-D pie on a 1150 x 600 target.
    DeviceMapping mapping = chart_mapping(1150, 600);
    mapping.set_map_mode(MM_ANISOTROPIC);
    mapping.set_window_ext(1024, 1213);
    mapping.set_viewport_ext(1150, -600);
    mapping.set_viewport_org(370, 355);
    EXPECT_EQ(mapping.viewport_ext(), (Size{1150, -600}));
    EXPECT_EQ(mapping.to_logical({80, 140}), (Point{-258, 435}));
    EXPECT_EQ(mapping.to_logical({660, 570}), (Point{258, -435}));
    EXPECT_EQ(mapping.to_device({258, 0}), (Point{660, 355}));
}

TEST(device_mapping, conversions_round_to_the_nearest_unit_halves_upwards)
{
    const DeviceMapping half = chart_mapping(575, 300);
    EXPECT_EQ(half.to_device({1, 3}), (Point{1, 2}));    // 0.5 and 1.5 round up
    EXPECT_EQ(half.to_device({-1, -3}), (Point{0, -1})); // -0.5 and -1.5 round up too
    EXPECT_EQ(half.to_device({5, 4}), (Point{3, 2}));
}

TEST(device_mapping, rounds_the_whole_sum_half_upwards_in_both_directions_and_for_either_sign)
{
    // Rounded after the origin is added, as the painter rounds: -19 / 2 + 100
    // is 90.5 and lands on 91, where rounding -9.5 first would give 90.
    enum Direction { to_device, to_logical };
    struct Case {
        Direction direction;
        Size window, viewport;
        Point from, to;
    };
    const Case cases[] = {
        {to_device, {2, 2}, {1, 1}, {-19, 19}, {91, 110}},
        {to_device, {2, -2}, {1, 1}, {-19, 19}, {91, 91}},     // y turned by the window
        {to_device, {2, 2}, {-1, -1}, {-19, 19}, {110, 91}},   // both turned by the viewport
        {to_device, {-2, 2}, {1, -1}, {-19, 19}, {110, 91}},   // one of each
        {to_device, {-2, -2}, {-1, -1}, {-19, 19}, {91, 110}}, // turned twice is upright
        {to_logical, {1, 1}, {2, 2}, {91, 109}, {-4, 5}},
        {to_logical, {1, 1}, {-2, -2}, {91, 109}, {5, -4}},
        {to_logical, {-1, 1}, {2, -2}, {91, 109}, {5, -4}},
        {to_logical, {-1, -1}, {-2, -2}, {91, 109}, {-4, 5}},
    };
    for (const Case& c : cases) {
        DeviceMapping mapping;
        mapping.set_map_mode(MM_ANISOTROPIC);
        mapping.set_window_ext(c.window.cx, c.window.cy);
        mapping.set_viewport_ext(c.viewport.cx, c.viewport.cy);
        mapping.set_viewport_org(100, 100);
        const Point mapped =
            c.direction == to_device ? mapping.to_device(c.from) : mapping.to_logical(c.from);
        EXPECT_EQ(mapped, c.to) << (c.direction == to_device ? "to device" : "to logical") << ", window "
                                << c.window.cx << "," << c.window.cy << ", viewport " << c.viewport.cx << ","
                                << c.viewport.cy;
    }
}

TEST(device_mapping, exact_points_keep_what_rounding_merges)
{
    // The 3-D pie's disc plane: 0.49 device units per y unit, turned upwards.
    DeviceMapping disc = chart_mapping(1150, 600);
    disc.set_map_mode(MM_ANISOTROPIC);
    disc.set_window_ext(1024, 1213);
    disc.set_viewport_ext(1150, -600);
    disc.set_viewport_org(370, 355);
    EXPECT_EQ(disc.to_device({258, 0}), disc.to_device({258, -1})); // one pixel for two units
    const DevicePoint level = disc.to_device_exact(258, 0), below = disc.to_device_exact(258, -1);
    EXPECT_DOUBLE_EQ(level.y, 355);
    EXPECT_NEAR(below.y - level.y, 600.0 / 1213, 1e-12); // downwards on the output
    EXPECT_NEAR(level.x, 370 + 258 * 1150.0 / 1024, 1e-9);
    // Whole device units round to the points to_device gives.
    const DeviceMapping half = chart_mapping(575, 300);
    for (Point p : {Point{1, 3}, Point{-1, -3}, Point{5, 4}, Point{1149, 599}}) {
        const DevicePoint exact = half.to_device_exact(p.x, p.y);
        EXPECT_EQ(half.to_device(p), (Point{int(std::floor(exact.x + 0.5)), int(std::floor(exact.y + 0.5))}));
    }
}

TEST(device_mapping, round_trips_return_the_finer_grid_exactly)
{
    // Going from the finer grid to the coarser and back is exact.
    const DeviceMapping magnified = chart_mapping(2300, 1200);
    const DeviceMapping reduced = chart_mapping(800, 600);
    DeviceMapping upwards = chart_mapping(1150, 600);
    upwards.set_map_mode(MM_ANISOTROPIC);
    upwards.set_window_ext(1024, 1213);
    upwards.set_viewport_ext(1150, -600);
    upwards.set_viewport_org(370, 355);
    for (int x = -300; x <= 1200; x += 37)
        for (int y = -300; y <= 650; y += 41) {
            const Point p{x, y};
            EXPECT_EQ(magnified.to_logical(magnified.to_device(p)), p);
            EXPECT_EQ(reduced.to_device(reduced.to_logical(p)), p);
            EXPECT_EQ(upwards.to_logical(upwards.to_device(p)).x, x); // x: 1.12 device units per unit
            EXPECT_EQ(upwards.to_device(upwards.to_logical(p)).y, y); // y: 0.49 device units per unit
        }
}

TEST(device_mapping, refuses_what_would_break_later_conversions)
{
    DeviceMapping mapping = chart_mapping(1150, 600);
    mapping.set_viewport_ext(0, 300);
    mapping.set_window_ext(1150, 0);
    EXPECT_EQ(mapping.viewport_ext(), (Size{1150, 600}));
    EXPECT_EQ(mapping.window_ext(), (Size{1150, 600}));
    EXPECT_EQ(mapping.set_map_mode(99), 0);
    EXPECT_EQ(mapping.map_mode(), MM_ISOTROPIC);

    // One logical unit per device unit, whatever extents are asked for.
    EXPECT_EQ(mapping.set_map_mode(MM_TEXT), MM_ISOTROPIC);
    mapping.set_viewport_ext(2300, 1200);
    mapping.set_viewport_org(5, 7);
    EXPECT_EQ(mapping.to_device({100, 200}), (Point{105, 207}));
}
