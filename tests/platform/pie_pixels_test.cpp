// The pies and the 3-D bar drawn through the painter surface onto an image,
// mostly at scale 1 (1150 x 600), the thin slices and the side band at other
// sizes too: colours sampled where the geometry puts them. Each picture is
// written to the test output folder for a person to look at.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "engine/pie3d_geometry.h"
#include "engine/pie_geometry.h"
#include "engine/renderers.h"
#include "model/palettes.h"
#include "platform/painter_surface.h"
#include "platform/surface_pixels.h"
#include "support/pie_fixture.h"

namespace {

constexpr int width = 1150, height = 600;
const QColor white(255, 255, 255);

QImage render_picture(Renderer draw, const std::string& name, int target_width = width,
                      int target_height = height)
{
    QImage image = make_canvas(target_width, target_height);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, hebrew != 0);
        draw(surface, graph, language_of_switch(hebrew), target_width, target_height);
    }
    save_picture(image, name);
    return image;
}

// Where a pie's top face lands on an image of any size, taken from the
// engine's own plane of the disc: its centre and its radii in pixels, and the
// depth of the 3-D pie's side band.
struct DiscOnImage {
    double centre_x, centre_y;
    double radius_x, radius_y;
    double depth = 0;

    // A point at `degrees` counter-clockwise from 3 o'clock as seen, at
    // `fraction` of the radius.
    QColor at(const QImage& image, double degrees, double fraction) const
    {
        const double a = degrees * M_PI / 180;
        return pixel(image, static_cast<int>(centre_x + fraction * radius_x * std::cos(a)),
                     static_cast<int>(centre_y - fraction * radius_y * std::sin(a)));
    }
    // A point of the side band under the front rim at `degrees`, `down` of
    // the way from the rim to the band's lower edge.
    QColor band_at(const QImage& image, double degrees, double down) const
    {
        const double a = degrees * M_PI / 180;
        return pixel(image, static_cast<int>(centre_x + radius_x * std::cos(a)),
                     static_cast<int>(centre_y - radius_y * std::sin(a) + down * depth));
    }
};

DiscOnImage disc_from_plane(const RecordingSurface& plane, double radius, double depth)
{
    const double scale_x = double(plane.viewport_ext().cx) / plane.window_ext().cx;
    const double scale_y = std::fabs(double(plane.viewport_ext().cy) / plane.window_ext().cy);
    return {double(plane.viewport_org().x), double(plane.viewport_org().y), radius * scale_x,
            radius * scale_y, depth * scale_y};
}

DiscOnImage flat_pie_on_image(int w, int h, bool labelled)
{
    RecordingSurface plane;
    map_logical_plane(plane, w, h);
    map_pie_plane(plane, w, h);
    return disc_from_plane(plane, pie_radius(labelled), 0);
}

DiscOnImage pie3d_on_image(int w, int h, bool labelled)
{
    RecordingSurface plane;
    map_logical_plane(plane, w, h);
    const DiscPlane disc = enter_disc_plane(plane, w, h, labelled);
    return disc_from_plane(plane, disc.radius, disc.depth);
}

// The flat pie's centre on this target, and a point at `degrees`
// counter-clockwise from 3 o'clock as seen on the image.
constexpr int centre_x = 430, centre_y = 319;
QColor pie_pixel(const QImage& image, double degrees, double radius)
{
    const double a = degrees * M_PI / 180;
    return pixel(image, static_cast<int>(centre_x + radius * std::cos(a)),
                 static_cast<int>(centre_y - radius * std::sin(a)));
}

void expect_color(QColor actual, COLORREF expected, const char* where)
{
    EXPECT_TRUE(is_near(actual, to_qcolor(expected), 12))
        << where << ": " << actual.red() << "," << actual.green() << "," << actual.blue();
}

} // namespace

TEST(pie_pixels, slices_of_1_1_2_fill_their_quadrants)
{
    set_pie_values({1, 1, 2});
    set_titles("Quarterly", "1, 1, 2", "", "");
    const QImage image = render_picture(draw_pie_chart, "pie_1_1_2");
    expect_color(pie_pixel(image, 45, 100), pie_colors[0], "upper right");
    expect_color(pie_pixel(image, 135, 100), pie_colors[1], "upper left");
    expect_color(pie_pixel(image, 225, 100), pie_colors[2], "lower left");
    expect_color(pie_pixel(image, 315, 100), pie_colors[2], "lower right");
    EXPECT_TRUE(is_near(pie_pixel(image, 60, 185), white)) << "outside the rim";
}

TEST(pie_pixels, single_value_is_a_full_disc)
{
    set_pie_values({0, 7, 0});
    graph.pie_values = 0;
    const QImage image = render_picture(draw_pie_chart, "pie_single_value");
    for (double degrees : {10.0, 100.0, 190.0, 280.0})
        expect_color(pie_pixel(image, degrees, 180), pie_colors[1], "around the disc");
}

// A slice of a few hundredths of a percent ends a fraction of a pixel from
// where it starts; it must stay a sliver, not paint the whole disc in its
// colour. Line 0 holds nearly the whole pie, so its colour shows all round.
TEST(pie_pixels, a_thin_slice_stays_thin_at_every_size)
{
    struct Case {
        Renderer draw;
        bool three_d;
        std::vector<double> values;
        int width, height; // below 1150 x 600 a logical unit is less than a pixel
    };
    const Case cases[] = {
        {draw_pie_chart, false, {9900, 8, 92}, 575, 300},
        {draw_pie_chart, false, {9900, 8, 92}, 1150, 600},
        {draw_pie_chart, false, {9900, 8, 92}, 288, 150},
        {draw_pie_chart, false, {9900, 8, 92}, 2300, 1200},
        {draw_pie3d_chart, true, {9900, 10, 90}, 1150, 600},
        {draw_pie3d_chart, true, {9900, 10, 90}, 575, 300},
        {draw_pie3d_chart, true, {8413, 10, 1577}, 575, 300},
        {draw_pie3d_chart, true, {8413, 10, 1577}, 1150, 1200},
    };
    for (const Case& c : cases) {
        set_pie_values(c.values);
        const std::string name = std::string(c.three_d ? "pie3d" : "pie") + "_thin_slice_" +
                                 std::to_string(int(c.values[1])) + "_" + std::to_string(c.width);
        const QImage image = render_picture(c.draw, name, c.width, c.height);
        const DiscOnImage disc =
            c.three_d ? pie3d_on_image(c.width, c.height, true) : flat_pie_on_image(c.width, c.height, true);
        for (double degrees : {90.0, 180.0, 270.0})
            for (double fraction : {0.5, 0.9})
                expect_color(disc.at(image, degrees, fraction), pie_colors[0], name.c_str());
    }
}

// Five hundred slices of under two degrees each, of sizes 1 to 7: many end a
// fraction of a pixel from where they start. Every one keeps its own wedge,
// so the top face shows the whole palette instead of one colour.
TEST(pie3d_pixels, five_hundred_slices_show_their_own_colours)
{
    std::vector<double> values;
    for (int line = 0; line < 500; ++line)
        values.push_back(line % 7 + 1);
    set_pie_values(values);
    graph.pie3d_values = 0;
    const QImage image = render_picture(draw_pie3d_chart, "pie3d_500_lines");
    const DiscOnImage disc = pie3d_on_image(width, height, false);
    const double total = 500 / 7 * 28 + 1 + 2 + 3; // 71 rounds of 1 to 7, then 1, 2, 3
    bool seen[pie_color_count] = {};
    double sum = 0;
    for (double v : values) {
        const QColor found = disc.at(image, (sum + v / 2) * 360 / total, 0.95);
        sum += v;
        for (int k = 0; k < pie_color_count; ++k)
            seen[k] = seen[k] || is_near(found, to_qcolor(pie_colors[k]), 12);
    }
    EXPECT_GE(std::count(std::begin(seen), std::end(seen), true), 24);
}

TEST(pie_pixels, line_32_has_the_colour_of_line_0)
{
    set_pie_values(std::vector<double>(33, 1.0));
    const QImage image = render_picture(draw_pie_chart, "pie_33_lines");
    // Line 32's slice ends the circle, just below 3 o'clock.
    expect_color(pie_pixel(image, 360 - 360.0 / 66, 130), pie_colors[0], "slice of line 32");
    expect_color(pie_pixel(image, 360 - 3 * 360.0 / 66, 130), pie_colors[31], "slice of line 31");
    // Legend rows are 14 high, 16 apart: swatches of lines 0 and 32.
    expect_color(pixel(image, 785, 12 + 7), pie_colors[0], "swatch of line 0");
    expect_color(pixel(image, 785, 12 + 32 * 16 + 7), pie_colors[0], "swatch of line 32");
}

TEST(pie_pixels, hebrew_legend_has_its_swatches_on_the_right)
{
    set_pie_values({2, 3});
    std::strcpy(graph.rows[0].label, "\xF6\xF4\xE5\xEF"); // north
    std::strcpy(graph.rows[1].label, "\xE3\xF8\xE5\xED"); // south
    set_titles("\xEE\xEB\xE9\xF8\xE5\xFA", "", "", "");   // sales
    hebrew = 1;
    const QImage image = render_picture(draw_pie_chart, "pie_hebrew_legend");
    hebrew = 0;
    expect_color(pixel(image, 1080, 24), pie_colors[0], "first swatch");
    expect_color(pixel(image, 1080, 50), pie_colors[1], "second swatch");
    EXPECT_TRUE(is_near(pixel(image, 785, 24), white)) << "nothing where the English swatch stands";
}

// The disc's centre lies at device (370, 355); its front rim 258 y units of
// 600 / 1213 pixel below that, at about y 483, and the band 86 units (about
// 43 pixels) deep under it.
TEST(pie3d_pixels, side_band_in_the_shade_below_the_front_rim)
{
    set_pie_values({1, 1, 2});
    graph.pie3d_values = 0;
    const QImage image = render_picture(draw_pie3d_chart, "pie3d_1_1_2");
    expect_color(pixel(image, 370, 460), pie_colors[2], "top face of the front slice");
    expect_color(pixel(image, 370, 505), shade_of(pie_colors[2]), "side band under the front rim");
    expect_color(pixel(image, 450, 300), pie_colors[0], "back slice, upper right");
    EXPECT_TRUE(is_near(pixel(image, 370, 535), white)) << "below the band";
}

// The side band is one surface in the slice's shade: its stripes, laid a
// pixel or so apart, leave no lighter seams between them at any size.
TEST(pie3d_pixels, side_band_is_solid_in_its_shade_at_every_size)
{
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1150, 600}, Case{1150, 1200}, Case{575, 300}, Case{2300, 1200}}) {
        set_pie_values({1, 1, 2});
        graph.pie3d_values = 0;
        const std::string name = "pie3d_band_" + std::to_string(c.width) + "x" + std::to_string(c.height);
        const QImage image = render_picture(draw_pie3d_chart, name, c.width, c.height);
        const DiscOnImage disc = pie3d_on_image(c.width, c.height, false);
        int off_shade = 0, samples = 0;
        for (double degrees = 200; degrees <= 340; degrees += 2.5)
            for (double down : {0.2, 0.35, 0.5, 0.65, 0.8}) {
                ++samples;
                off_shade +=
                    !is_near(disc.band_at(image, degrees, down), to_qcolor(shade_of(pie_colors[2])), 8);
            }
        EXPECT_EQ(off_shade, 0) << name << ": " << off_shade << " of " << samples << " samples";
    }
}

TEST(pie3d_pixels, labelled_pie_with_series_name_and_titles)
{
    set_pie_values({5, 3, 2, 1});
    graph.series_count = 2;
    std::strcpy(graph.series_names[0], "North");
    set_titles("Market share", "2026", "", "");
    const QImage image = render_picture(draw_pie3d_chart, "pie3d_labelled");
    // The first slice (5 of 11) spans the upper half's right part: its top at 80 degrees.
    expect_color(pixel(image, 390, 260), pie_colors[0], "first slice");
    EXPECT_GT(ink_count(image.copy(80, 539, 580, 31), white), 50) << "the series name under the disc";
}

// One box of value 50 on an axis from 0 to 100: front (143..237) x
// (336..552), top face from y 307 to 336, right side from x 237 to 285.
TEST(bar3d_pixels, box_top_and_side_in_the_shade)
{
    reset_chart();
    set_rows({{50}, {80}});
    graph.values_in_bar3d = 4;
    graph.axis_step = 10;
    graph.bar3d_values = 0;
    const QImage image = render_picture(draw_bar3d_chart, "bar3d_positive");
    expect_color(pixel(image, 190, 450), series_colors[0], "front");
    expect_color(pixel(image, 214, 322), shade_of(series_colors[0]), "top");
    expect_color(pixel(image, 262, 440), shade_of(series_colors[0]), "right side");
    expect_color(pixel(image, 600, 540), RGB(192, 192, 192), "floor");
}

TEST(bar3d_pixels, zero_plane_covers_the_negative_box)
{
    reset_chart();
    set_rows({{-20, 30}, {40, -10}});
    set_titles("Profit", "", "Year", "Euro");
    graph.values_in_bar3d = 4;
    graph.axis_min = -50;
    graph.axis_step = 10;
    const QImage image = render_picture(draw_bar3d_chart, "bar3d_negative");
    // Without axis titles the plane would lie at y 336; with both the plot
    // area is (119, 120, 850, 526) and zero lies at (526 + 120) / 2 = 323.
    expect_color(pixel(image, 700, 315), RGB(192, 192, 192), "zero plane");
    // The first box hangs from the plane: its front below, its cap on it,
    // both in the series colour.
    expect_color(pixel(image, 175, 370), series_colors[0], "front of the negative box");
    expect_color(pixel(image, 195, 313), series_colors[0], "cap on the zero plane");
}
