// Whole charts drawn through the painter surface onto an image: the bars,
// value labels and legend land where the geometry tests say, in their
// colours. Each picture is also written to the test output folder.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/renderers.h"
#include "model/palettes.h"
#include "platform/painter_surface.h"
#include "platform/surface_pixels.h"
#include "support/chart_fixture.h"

namespace {

// Eight rows of three series, both axis titles: the plot area is
// 119..850 by 120..526 and column 0 holds the bars 126..151, 151..177 and
// 177..202 (see the bar chart's geometry tests).
void bar_example()
{
    reset_chart();
    set_titles("Sales", "by region", "Year", "Units");
    set_series_names({"North", "South", "West"});
    set_rows({{90, 75, 30},
              {10, 20, 30},
              {40, 50, 60},
              {70, 80, 90},
              {15, 30, 45},
              {60, 75, 90},
              {105, 120, 135},
              {1, 2, 3}});
}

QImage draw(Renderer renderer, int width, int height, const std::string& name)
{
    QImage image = make_canvas(width, height);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, hebrew != 0);
        renderer(surface, graph, language_of_switch(hebrew), width, height);
    }
    save_picture(image, name);
    return image;
}

// Bounds of the near-black pixels (text) in area; the grid's grey and the
// bars' colours are not counted.
QRect black_ink_bounds(const QImage& image, QRect area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = pixel(image, x, y);
            if (c.red() < 70 && c.green() < 70 && c.blue() < 70)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

} // namespace

TEST(chart_pixels, bars_stand_in_their_series_colours_where_the_geometry_puts_them)
{
    bar_example();
    const QImage image = draw(draw_bar_chart, 1150, 600, "bar_chart");
    const int bar_centres[] = {138, 164, 189};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(is_near(pixel(image, bar_centres[k], 500), to_qcolor(series_colors[k])))
            << "series " << k << " at x " << bar_centres[k];
    }
    EXPECT_TRUE(is_near(pixel(image, 209, 505), Qt::white)); // the gap between two groups
    EXPECT_TRUE(is_near(pixel(image, 138, 220), Qt::white)); // above the first bar and its label
}

TEST(chart_pixels, scale_two_doubles_every_position)
{
    bar_example();
    const QImage image = draw(draw_bar_chart, 2300, 1250, "bar_chart_scale_2");
    EXPECT_TRUE(is_near(pixel(image, 2 * 138, 1000), to_qcolor(series_colors[0])));
    EXPECT_TRUE(is_near(pixel(image, 2 * 189, 1000), to_qcolor(series_colors[2])));
    EXPECT_TRUE(is_near(pixel(image, 2 * 209, 1010), Qt::white));
    // The plane fills 2300 x 1200; the strip below stays untouched.
    EXPECT_EQ(ink_count(image.copy(0, 1201, 2300, 49), Qt::white), 0);
}

TEST(chart_pixels, a_value_label_reads_upwards_above_its_bar)
{
    bar_example();
    const QImage image = draw(draw_bar_chart, 1150, 600, "bar_chart_value_label");
    // The label "90" of the first bar starts at (130, 277) in an 18-unit font.
    const QRect ink = black_ink_bounds(image, QRect(124, 180, 30, 100));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), ink.width()); // turned: longer than wide
    EXPECT_GE(ink.left(), 128);
    EXPECT_LE(ink.right(), 150);
    EXPECT_LE(ink.bottom(), 279);
    EXPECT_GE(ink.top(), 240);
}

TEST(chart_pixels, hebrew_legend_has_its_swatches_on_the_right)
{
    bar_example();
    hebrew = 1;
    std::strcpy(graph.legend_font, "Miriam");
    set_series_names({"\xF6\xF4\xE5\xEF", "\xE3\xF8\xE5\xED", "\xEE\xE6\xF8\xE7"});
    const QImage image = draw(draw_bar_chart, 1150, 600, "bar_chart_hebrew_legend");
    hebrew = 0;

    // Three rows of 24 units from y 14: swatches 1059..1095, names 870..1054.
    for (int i = 0; i < 3; ++i) {
        const int middle = 14 + i * 24 + 12;
        EXPECT_TRUE(is_near(pixel(image, 1077, middle), to_qcolor(series_colors[i]))) << "row " << i;
        EXPECT_TRUE(is_near(pixel(image, 885, middle), Qt::white)) << "row " << i;
    }
    // Names are right-aligned against the swatches.
    const QRect first_name(870, 14, 184, 24);
    const QRect ink = ink_bounds(image.copy(first_name), Qt::white);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(first_name.left() + ink.right(), 1040);
    EXPECT_GT(first_name.left() + ink.left(), 950);
    // Two different names of four letters each: real glyphs differ, boxes would not.
    const QImage second_name = image.copy(first_name.translated(0, 24));
    EXPECT_GT(differing_pixels(image.copy(first_name), second_name, QRect(0, 0, 184, 24)), 20);
}

// The titles and legend names get letters of a given width, so that a title
// fills its share of the box and a long name its column. Ink of ordinary
// words is about that many units a letter.
TEST(chart_pixels, stretched_text_is_as_wide_as_its_character_width_asks)
{
    struct Case {
        const char* name;
        const char* main_title;
        const char* series_name;
        bool in_legend; // measures the series name, else the main title
        QRect area;     // where that text alone stands
        double letters; // units a letter
    };
    const Case cases[] = {
        // 66 units high with a sub title; the width limit 0.7 x 630 / 4 = 110 leaves the height.
        {"title_of_4_characters", "Sale", "North", false, QRect(120, 5, 630, 66), 66},
        // 0.7 x 630 / 15 = 29 units a letter: the title fills 70 % of its box.
        {"title_of_15_characters", "Quarterly Sales", "North", false, QRect(120, 5, 630, 66), 29},
        // Two series: rows of 23 units, names 20 high; 0.8 x 190 / 20 = 7 units a letter.
        {"name_of_20_characters", "Sale", "Northern sales areas", true, QRect(905, 14, 190, 23), 7},
    };
    for (const Case& c : cases) {
        reset_chart();
        set_titles(c.main_title, "2026", "", "");
        set_series_names({c.series_name, "South"});
        set_rows({{1, 2}});
        const QImage image = draw(draw_bar_chart, 1150, 600, std::string("stretched_") + c.name);
        const QRect ink = ink_bounds(image.copy(c.area), Qt::white);
        const double expected =
            c.letters * std::strlen(c.name == cases[2].name ? c.series_name : c.main_title);
        EXPECT_NEAR(ink.width(), expected, expected * 0.1) << c.name;
    }
}

// The lowest label of an axis from -24,000,000 is wider than its band: it
// is narrowed to stand whole between the band's left edge (10) and the gap
// before the axis (86) instead of losing its leading digits at the image's
// edge. A label that fits, like the 0 above it, is drawn as ever.
TEST(chart_pixels, a_long_value_label_is_narrowed_to_stand_whole_in_its_band)
{
    reset_chart();
    set_titles("Loss", "", "", "");
    set_rows({{-20e6}, {12e6}});
    graph.axis_min = -24e6;
    graph.axis_step = 4e6;
    const QImage image = draw(draw_bar_chart, 1150, 600, "bar_chart_long_value_label");
    // No axis titles: band B is 10..94, the plot area's bottom 552, labels 21 units high.
    const QRect lowest = black_ink_bounds(image, QRect(0, 542, 90, 21));
    ASSERT_FALSE(lowest.isEmpty());
    EXPECT_GE(lowest.left(), 9);
    EXPECT_LE(lowest.right(), 86);
    EXPECT_GT(lowest.width(), 60); // narrowed, not squeezed to nothing
    // "0" stands right-aligned at 86, six grid steps up (43.2 units each).
    const QRect zero = black_ink_bounds(image, QRect(0, 552 - 259 - 10, 90, 21));
    ASSERT_FALSE(zero.isEmpty());
    EXPECT_NEAR(zero.right(), 85, 2);
    EXPECT_LT(zero.width(), 14);
}

TEST(chart_pixels, line_chart_points_carry_the_series_colour)
{
    bar_example();
    const QImage image = draw(draw_line_chart, 1150, 600, "line_chart");
    // The first point of series 2 (value 30) lies at (169, 444): its marker
    // is filled in the series colour, outlined in black.
    EXPECT_TRUE(is_near(pixel(image, 167, 444), to_qcolor(series_colors[2])));
    EXPECT_TRUE(is_near(pixel(image, 171, 446), to_qcolor(series_colors[2])));
}

namespace {

// Twelve rows whose labels are all as long and all too long for two columns:
// each is narrowed to the same half pitch on either side, so the free units
// between two neighbours on a line lie around the middle between them.
void twelve_long_labels(bool in_hebrew)
{
    reset_chart();
    hebrew = in_hebrew ? 1 : 0;
    if (in_hebrew)
        std::strcpy(graph.graph_font, "Courier New");
    set_titles("Sales", "", "Month", "Units");
    set_rows({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}});
    for (int i = 0; i < graph.row_count; ++i) {
        if (in_hebrew) // "quarterly sales" as one word and a letter, in code page 1255
            std::snprintf(graph.rows[i].label, name_size,
                          "\xee\xeb\xe9\xf8\xe5\xfa\xf8\xe1\xf2\xe5\xf0\xe9\xe5\xfa%c", 0xe0 + i);
        else
            std::snprintf(graph.rows[i].label, name_size, "QuarterlySales%02d", i + 1);
    }
    graph.values_in_bar = 12;
    graph.axis_step = 1.5;
}

bool is_text_ink(QColor c)
{
    const int high = std::max({c.red(), c.green(), c.blue()});
    const int low = std::min({c.red(), c.green(), c.blue()});
    return high - low < 40 && high < 170; // grey to black: not the blue axis, not a bar
}

bool column_clear(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        if (is_text_ink(pixel(image, x, y)))
            return false;
    return true;
}

int text_ink_in(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += is_text_ink(pixel(image, x, y));
    return count;
}

} // namespace

// Two neighbours on a line of row labels keep a free column between them,
// and no label reaches past either end of the axis (119 and 850, 60-unit
// columns) in the rows below the value axis's "0": in both languages and at
// half the size.
TEST(chart_pixels, long_row_labels_stand_apart_and_within_the_axis)
{
    struct Line {
        int first, top, bottom; // the first column on it; its rows of ink, in logical units
    };
    const Line lines[] = {{0, 531, 546}, {1, 551, 568}};
    for (const bool in_hebrew : {false, true}) {
        for (const int scale_half : {2, 1}) { // 1150 x 600, 575 x 300
            twelve_long_labels(in_hebrew);
            const auto at = [&](double logical) {
                return static_cast<int>(std::lround(logical * scale_half / 2));
            };
            const std::string name = std::string("bar_chart_long_row_labels") + (in_hebrew ? "_hebrew" : "") +
                                     (scale_half == 1 ? "_half" : "");
            const QImage image = draw(draw_bar_chart, at(1150), at(600), name);
            hebrew = 0;
            for (const Line& line : lines) {
                const int top = at(line.top), bottom = at(line.bottom);
                ASSERT_GT(text_ink_in(image, QRect(at(119), top, at(731), bottom - top + 1)), 0) << name;
                for (int i = line.first; i + 2 < 12; i += 2) {
                    const int middle = at(119 + (i + 1.5) * 60);
                    EXPECT_TRUE(column_clear(image, middle - 1, top, bottom) ||
                                column_clear(image, middle, top, bottom) ||
                                column_clear(image, middle + 1, top, bottom))
                        << name << ": columns " << i << " and " << i + 2;
                }
            }
            const int below_zero = at(537), bottom = at(568);
            EXPECT_EQ(text_ink_in(image, QRect(0, below_zero, at(117), bottom - below_zero + 1)), 0) << name;
            EXPECT_EQ(text_ink_in(image, QRect(at(852), below_zero, image.width() - at(852),
                                               bottom - below_zero + 1)),
                      0)
                << name;
        }
    }
}

// Four rows in eight 91-unit columns, labelled as wide as a column nearly is
// (a Hebrew word and a number in the monospaced face, reading right to left,
// or an English word and a number): each label keeps clear of the ticks at
// 212, 303, 394 and 485, which reach 4 units below the axis into the top of
// the line of labels.
TEST(chart_pixels, row_labels_on_one_line_keep_clear_of_the_ticks)
{
    for (const bool in_hebrew : {false, true}) {
        for (const int scale_half : {2, 1}) {
            reset_chart();
            hebrew = in_hebrew ? 1 : 0;
            set_titles("Sales", "", "Quarter", "Units");
            set_rows({{10}, {20}, {30}, {40}});
            for (int i = 0; i < graph.row_count; ++i) {
                if (in_hebrew) { // "quarter" and its number, in code page 1255
                    std::strcpy(graph.graph_font, "Courier New");
                    std::snprintf(graph.rows[i].label, name_size, "\xf8\xe1\xf2\xe5\xef %d", i + 1);
                } else {
                    std::snprintf(graph.rows[i].label, name_size, "Quarterly %d", i + 1);
                }
            }
            const auto at = [&](double logical) {
                return static_cast<int>(std::lround(logical * scale_half / 2));
            };
            const std::string name = std::string("bar_chart_labels_beside_ticks") +
                                     (in_hebrew ? "_hebrew" : "") + (scale_half == 1 ? "_half" : "");
            const QImage image = draw(draw_bar_chart, at(1150), at(600), name);
            hebrew = 0;
            const int top = at(529), bottom = at(548);
            ASSERT_GT(text_ink_in(image, QRect(at(119), top, at(731), bottom - top + 1)), 0) << name;
            for (const int tick : {212, 303, 394, 485}) {
                const int left = at(tick - 4), right = at(tick + 4);
                EXPECT_EQ(text_ink_in(image, QRect(left, top, right - left + 1, bottom - top + 1)), 0)
                    << name << ": the tick at " << tick;
            }
        }
    }
}
