/*
 * Checks how PainterSurface turns GDI-style shape calls into pixels: which edge pixels are drawn,
 * how pens scale, how polygons fill and which way pies and arcs run. A test hands draw_picture a
 * lambda that draws on a new canvas through a new surface, then probes the returned image at known
 * points. Tests that need the charts' scale call set_chart_mapping first: a target of 1150 by 600
 * gives one pixel per logical unit, 2300 by 1200 gives two.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <string>

#include "platform/painter_surface.h"
#include "platform/surface_pixels.h"

namespace {

const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

// Draws on a canvas through a fresh English surface, saves the picture.
template <typename Draw>
QImage draw_picture(const std::string& name, int width, int height, QColor background, Draw draw)
{
    QImage image = make_canvas(width, height, background);
    {
        // The inner scope ends the surface and then the painter before the image is saved and
        // returned, so no painter is still active on it.
        QPainter painter(&image);
        PainterSurface surface(painter, false);
        draw(surface);
    }
    save_picture(image, name);
    return image;
}

HGDIOBJ select_new_brush(Surface& surface, COLORREF color)
{
    // Returns the brush that was current before; the tests here ignore it because their surface is
    // gone after one picture.
    return surface.SelectObject(surface.CreateBrushIndirect(LOGBRUSH{BS_SOLID, color, 5}));
}

// Number of rows in column x, from y0 to y1, that carry the pen's ink.
int inked_rows(const QImage& image, int x, int y0, int y1)
{
    // Both y0 and y1 are counted, so 190 to 210 looks at 21 rows.
    int rows = 0;
    for (int y = y0; y <= y1; ++y)
        rows += !is_near(pixel(image, x, y), white, 100);
    return rows;
}

} // namespace

TEST(painter_surface, fresh_surface_outlines_in_black_and_fills_with_white)
{
    // The red canvas tells the white fill apart from the background. Right and bottom are
    // exclusive: 10 to 30 covers pixels 10 to 29, so pixel 30 must still be red.
    const QImage image =
        draw_picture("stock_rectangle", 60, 60, red, [](Surface& s) { s.Rectangle(10, 10, 30, 30); });
    EXPECT_TRUE(is_near(pixel(image, 10, 20), black));
    EXPECT_TRUE(is_near(pixel(image, 29, 20), black)); // the right edge is the last pixel inside
    EXPECT_TRUE(is_near(pixel(image, 20, 29), black));
    EXPECT_TRUE(is_near(pixel(image, 20, 20), white, 5));
    EXPECT_TRUE(is_near(pixel(image, 30, 20), red, 5));
    EXPECT_TRUE(is_near(pixel(image, 20, 30), red, 5));
    EXPECT_TRUE(is_near(pixel(image, 9, 20), red, 5));
}

TEST(painter_surface, rectangle_given_upside_down_or_right_to_left_draws_normalised)
{
    auto rectangle = [](int l, int t, int r, int b) {
        return [=](Surface& s) {
            set_chart_mapping(s, 1150, 600);
            select_new_brush(s, RGB(0, 0, 200));
            s.Rectangle(l, t, r, b);
        };
    };
    const QImage upright = draw_picture("rectangle_upright", 40, 70, white, rectangle(10, 30, 20, 50));
    const QImage upside_down =
        draw_picture("rectangle_upside_down", 40, 70, white, rectangle(10, 50, 20, 30));
    const QImage mirrored = draw_picture("rectangle_mirrored", 40, 70, white, rectangle(20, 30, 10, 50));
    // Whole images are compared, so swapped corners may not shift the outline or the fill by even
    // one pixel.
    EXPECT_EQ(upright, upside_down);
    EXPECT_EQ(upright, mirrored);
    EXPECT_TRUE(is_near(pixel(upright, 15, 40), QColor(0, 0, 200), 5));
}

TEST(painter_surface, line_leaves_its_end_point_undrawn_and_moves_the_position)
{
    const QImage image = draw_picture("lines", 40, 40, white, [](Surface& s) {
        s.MoveTo(10, 5);
        s.LineTo(20, 5);
        s.LineTo(20, 25);
    });
    EXPECT_TRUE(is_near(pixel(image, 10, 5), black));
    EXPECT_TRUE(is_near(pixel(image, 19, 5), black));
    EXPECT_TRUE(is_near(pixel(image, 20, 6), black)); // the second line starts where the first ended
    EXPECT_TRUE(is_near(pixel(image, 20, 24), black));
    EXPECT_TRUE(is_near(pixel(image, 20, 25), white, 5));
    EXPECT_TRUE(is_near(pixel(image, 9, 5), white, 5));
    EXPECT_TRUE(is_near(pixel(image, 15, 6), white, 5)); // one pixel thick
}

TEST(painter_surface, solid_pen_widths_scale_with_the_mapping_and_keep_one_pixel)
{
    // The expected thickness is the pen width times target_width / 1150, with one more row
    // allowed: 5 units at scale 2 give 10 rows, or 11. At scale 0.5 a width of 1 would come to
    // half a pixel, and at least one row must remain.
    struct Case {
        int target_width, target_height, pen_width;
        int min_rows, max_rows;
    };
    const Case cases[] = {
        {1150, 600, 5, 5, 6},    // scale 1
        {2300, 1200, 5, 10, 11}, // scale 2
        {575, 300, 1, 1, 2},     // half a pixel asked, one drawn
    };
    for (const Case& c : cases) {
        const QImage image =
            draw_picture("pen_width_" + std::to_string(c.target_width), c.target_width, c.target_height,
                         white, [&](Surface& s) {
                             set_chart_mapping(s, c.target_width, c.target_height);
                             s.SelectObject(s.CreatePen(PS_SOLID, c.pen_width, RGB(0, 0, 160)));
                             s.MoveTo(100, 100);
                             s.LineTo(500, 100);
                         });
        // A quarter of the width is about logical x 287, well inside the line from 100 to 500, and
        // the rows searched reach logical y 300, past the line at 100.
        const int column = c.target_width / 4;
        const int rows = inked_rows(image, column, 0, c.target_height / 2);
        EXPECT_GE(rows, c.min_rows) << c.target_width;
        EXPECT_LE(rows, c.max_rows) << c.target_width;
    }
}

TEST(painter_surface, dotted_pen_draws_a_one_pixel_dotted_line_at_any_scale)
{
    const QImage image = draw_picture("dotted_line", 2300, 400, white, [](Surface& s) {
        set_chart_mapping(s, 2300, 1200);
        s.SelectObject(s.CreatePen(PS_DOT, 1, RGB(100, 100, 100)));
        s.MoveTo(50, 100);
        s.LineTo(500, 100);
    });
    // Counts the switches between ink and paper along row 200, which is logical y 100 at scale 2.
    // A solid line would give a single switch, because inked starts as false.
    int changes = 0;
    bool inked = false;
    for (int x = 100; x < 1000; ++x) {
        const bool here = !is_near(pixel(image, x, 200), white, 60);
        changes += here != inked;
        inked = here;
    }
    EXPECT_GT(changes, 100); // a dot every few pixels along 900 pixels
    // Column 101 has to fall on a dot, close to the line's start at pixel 100; a pen that scaled
    // with the mapping would ink two rows here.
    EXPECT_EQ(inked_rows(image, 101, 190, 210), 1);
}

TEST(painter_surface, polygon_fills_alternately_and_outlines)
{
    const QImage image = draw_picture("polygon_star", 200, 200, white, [](Surface& s) {
        select_new_brush(s, RGB(0, 128, 0));
        const Point star[] = {{100, 10}, {153, 173}, {14, 72}, {186, 72}, {47, 173}}; // a five-pointed star
        s.Polygon(star, 5);
    });
    EXPECT_TRUE(is_near(pixel(image, 100, 40), QColor(0, 128, 0), 5)); // a point of the star
    EXPECT_TRUE(is_near(pixel(image, 100, 110), white, 5));            // the centre is crossed twice
    EXPECT_TRUE(is_near(pixel(image, 30, 72), black));                 // the outline
}

namespace {

// One pie and the quadrants it should cover. from and to are points on the two bounding rays in
// logical units, so their sign for up depends on y_up.
struct QuadrantCase {
    const char* name;
    bool y_up;
    Point from, to;
    bool filled[4]; // upper right, upper left, lower left, lower right, as seen
};

// A 200-unit circle around device (150, 150), at scale 1.
QImage draw_pie(const QuadrantCase& c)
{
    return draw_picture(std::string("pie_") + c.name, 300, 300, white, [&](Surface& s) {
        set_chart_mapping(s, 1150, 600);
        if (c.y_up)
            s.SetViewportExt(1150, -600);
        s.SetViewportOrg(150, 150);
        select_new_brush(s, RGB(128, 0, 0));
        // The first four numbers are the bounding box, the last four the ray points. The box stays
        // the same in both directions of y, so with y down its top and bottom are swapped and the
        // pie must still come out whole.
        s.Pie(-100, 100, 100, -100, c.from.x, c.from.y, c.to.x, c.to.y);
    });
}

} // namespace

TEST(painter_surface, pie_runs_counter_clockwise_as_seen_under_either_y_direction)
{
    // From (100, 0) to (0, 100) with y up runs from east to north and fills the upper right
    // quarter; with y down the same quarter ends at (0, -100). Swapping the rays fills the other
    // three. Rays of equal direction give the full disc, and their length does not matter: (50, 0)
    // and (195, 0) both point east.
    const QuadrantCase cases[] = {
        {"y_up_first_quadrant", true, {100, 0}, {0, 100}, {true, false, false, false}},
        {"y_up_three_quadrants", true, {0, 100}, {100, 0}, {false, true, true, true}},
        {"y_up_lower_half", true, {-100, 0}, {100, 0}, {false, false, true, true}},
        {"y_down_first_quadrant", false, {100, 0}, {0, -100}, {true, false, false, false}},
        {"y_up_whole_disc", true, {195, 0}, {195, 0}, {true, true, true, true}},
        {"y_up_whole_disc_rays_of_two_lengths", true, {50, 0}, {195, 0}, {true, true, true, true}},
    };
    // In the order of filled. Each point is 50 pixels off the centre both ways, about 71 pixels
    // away, and so well inside the radius of 100.
    const QPoint probes[4] = {{200, 100}, {100, 100}, {100, 200}, {200, 200}};
    for (const QuadrantCase& c : cases) {
        const QImage image = draw_pie(c);
        for (int q = 0; q < 4; ++q) {
            const QColor seen = pixel(image, probes[q].x(), probes[q].y());
            EXPECT_TRUE(is_near(seen, c.filled[q] ? QColor(128, 0, 0) : white, 5))
                << c.name << " quadrant " << q;
        }
    }
}

// Two rays one logical unit apart at the rim land on one pixel when a unit
// is less than a pixel; they still make a sliver, not the whole disc.
TEST(painter_surface, rays_that_round_to_one_pixel_draw_a_sliver)
{
    struct Case {
        int target_width, target_height;
        bool y_up;
    };
    // At a target width of 575 a unit is half a pixel, at 288 about a quarter, so the ray points
    // (150, 0) and (150, 1) can round to the same pixel.
    for (const Case& c : {Case{575, 300, true}, Case{575, 300, false}, Case{288, 150, true}}) {
        const std::string name = "pie_sliver_" + std::to_string(c.target_width) + (c.y_up ? "_y_up" : "");
        const QImage image = draw_picture(name, 200, 200, white, [&](Surface& s) {
            set_chart_mapping(s, c.target_width, c.target_height);
            if (c.y_up)
                s.SetViewportExt(c.target_width, -c.target_height);
            s.SetViewportOrg(100, 100);
            select_new_brush(s, RGB(128, 0, 0));
            s.Pie(-150, 150, 150, -150, 150, 0, 150, c.y_up ? 1 : -1); // one unit up as seen
        });
        // The radius of 150 units in pixels: 75 for a target width of 575, about 37.6 for 288.
        const double radius_px = 150 * c.target_width / 1150.0;
        for (double degrees : {45.0, 135.0, 225.0, 315.0}) {
            const double a = degrees * M_PI / 180;
            // The probes lie on the diagonals at 0.6 of the radius, inside the disc but far from
            // the sliver, which points east. The sine is subtracted because pixel rows count
            // downwards.
            const QColor seen = pixel(image, int(100 + 0.6 * radius_px * std::cos(a)),
                                      int(100 - 0.6 * radius_px * std::sin(a)));
            EXPECT_TRUE(is_near(seen, white, 5)) << name << " at " << degrees;
        }
        EXPECT_TRUE(is_near(pixel(image, 100, 40), white, 5)) << name;
    }
}

TEST(painter_surface, arc_draws_only_the_curve_counter_clockwise_as_seen)
{
    // The front rim of the 3-D pie: leftmost to rightmost point, y upwards.
    const QImage image = draw_picture("arc_lower_half", 300, 300, white, [](Surface& s) {
        set_chart_mapping(s, 1150, 600);
        // The negative height makes y grow upwards, so counter-clockwise from (-100, 0) to (100,
        // 0) passes through the bottom of the circle.
        s.SetViewportExt(1150, -600);
        s.SetViewportOrg(150, 150);
        select_new_brush(s, RGB(128, 0, 0));
        s.Arc(-100, 100, 100, -100, -100, 0, 100, 0);
    });
    // With the centre on row 150 and a radius of 100, the bottom of the rim is near row 250 and
    // the top near row 50.
    EXPECT_GT(inked_rows(image, 150, 245, 252), 0); // bottom of the circle
    EXPECT_EQ(inked_rows(image, 150, 40, 60), 0);   // the top stays undrawn
    // Halfway between centre and rim: the selected brush must not fill anything, since an arc has
    // no interior.
    EXPECT_TRUE(is_near(pixel(image, 150, 200), white, 5));
}
