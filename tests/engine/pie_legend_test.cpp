// The pies' legend: its three columns in both languages, the row height
// rule, the width rule and the three kinds of value text.
#include <gtest/gtest.h>

#include <string>

#include "engine/frame.h"
#include "engine/pie_legend.h"
#include "model/palettes.h"
#include "support/pie_fixture.h"

namespace {

// Draws from the global graph and the hebrew switch, so a test sets both before the call.
RecordingSurface draw_legend()
{
    RecordingSurface s;
    // Noted before the drawing, so that the check at the end can compare the surface's pen and
    // font with the ones it started with.
    const HGDIOBJ pen = s.current_pen(), font = s.current_font();
    map_logical_plane(s, 1150, 600);
    ChartDrawing drawing(graph, language_of_switch(hebrew));
    draw_pie_legend(s, drawing, running_sums_of_current_series(graph), pie_legend_box);
    expect_surface_left_clean(s, pen, font);
    return s;
}

// Each row draws its label, its swatch and its value text, in that order.
struct LegendRow {
    RecordedOp label, swatch, value;
};

// Cuts the recorded calls into groups of three, so six calls make two rows. A group cut short at
// the end gives no row, which is why the tests assert the row count before they index.
std::vector<LegendRow> legend_rows(const RecordingSurface& s)
{
    std::vector<LegendRow> rows;
    const auto& ops = s.ops();
    // The bound adds 2 to i because the size is unsigned: size - 2 would wrap round to a huge
    // number if nothing had been recorded.
    for (std::size_t i = 0; i + 2 < ops.size(); i += 3)
        rows.push_back({ops[i], ops[i + 1], ops[i + 2]});
    return rows;
}

} // namespace

TEST(pie_legend, columns_mirror_in_hebrew)
{
    // The box runs from 770 to 1100, 330 units. The swatch takes a tenth of it (33) and the label
    // four tenths (132); the value starts 181 units in, which leaves a gap of 16 after the label.
    const PieLegendColumns english = pie_legend_columns(pie_legend_box, false);
    EXPECT_EQ(english.swatch_left, 770);
    EXPECT_EQ(english.swatch_right, 803);
    EXPECT_EQ(english.label_left, 803);
    EXPECT_EQ(english.label_right, 935);
    EXPECT_EQ(english.value_left, 951);
    EXPECT_EQ(english.value_right, 1100);

    // Mirroring sends x to 770 + 1100 - x, so 803 becomes 1067. The value's inner edge is one unit
    // off that rule: 918, where 1870 - 951 gives 919.
    const PieLegendColumns hebrew_columns = pie_legend_columns(pie_legend_box, true);
    EXPECT_EQ(hebrew_columns.swatch_left, 1067);
    EXPECT_EQ(hebrew_columns.swatch_right, 1100);
    EXPECT_EQ(hebrew_columns.label_left, 935);
    EXPECT_EQ(hebrew_columns.label_right, 1067);
    EXPECT_EQ(hebrew_columns.value_left, 770);
    EXPECT_EQ(hebrew_columns.value_right, 918);
}

TEST(pie_legend, rows_are_24_high_up_to_20_lines_then_share_the_box)
{
    const struct {
        int lines, height;
    } cases[] = {{1, 24}, {20, 24}, {21, 23}, {33, 14}, {488, 1}, {489, 0}, {500, 0}};
    // Below the cap of 24 the heights equal 488 divided by the line count, fraction dropped: 488 /
    // 21 gives 23, 488 / 33 gives 14 and 488 / 489 gives 0. At 20 lines the share is 24.4, so the
    // cap still holds.
    for (const auto& c : cases)
        EXPECT_EQ(pie_legend_row_height(pie_legend_box, c.lines), c.height) << c.lines << " lines";
}

TEST(pie_legend, letters_narrow_for_long_texts_and_empty_texts_keep_the_height_rule)
{
    const struct {
        int row_height, column_width, length, width;
    } cases[] = {
        {24, 132, 2, 14},  // short: 0.6 of the height
        {24, 132, 10, 10}, // long: 0.8 of the column shared out
        {24, 132, 0, 14},  // empty: the height rule alone
        {0, 132, 3, 0},    // past 488 lines
    };
    // The smaller of two widths wins, fractions dropped: 0.6 x 24 gives 14, and 0.8 x 132 / 10
    // gives 10. A length of 0 has no share of the column to compute, since that would divide by
    // zero.
    for (const auto& c : cases)
        EXPECT_EQ(pie_legend_char_width(c.row_height, c.column_width, c.length), c.width)
            << c.row_height << " " << c.column_width << " " << c.length;
}

TEST(pie_legend, english_rows_have_swatch_label_and_value_left_aligned)
{
    set_pie_values({1, 3});
    const auto rows = legend_rows(draw_legend());
    ASSERT_EQ(rows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // A row takes 24 units and a gap of 2, so the second row spans 38 to 62.
        const int y = 12 + i * 26;
        const LegendRow& row = rows[i];
        EXPECT_EQ(row.label.text, i == 0 ? "R1" : "R2");
        // The text starts 3 units inside the label column, which begins at 803, and the swatch
        // stops 2 units short of that same edge.
        EXPECT_EQ(row.label.rect, (Rect{806, y, 935, y + 24}));
        EXPECT_EQ(row.label.flags, DT_LEFT_LINE);
        EXPECT_EQ(row.label.state.font.lfHeight, 24);
        EXPECT_EQ(row.label.state.font.lfWidth, 14);
        EXPECT_STREQ(row.label.state.font.lfFaceName, "Arial");
        EXPECT_EQ(row.label.state.text_color, RGB(80, 0, 0));
        EXPECT_EQ(row.swatch.kind, OpKind::rectangle);
        EXPECT_EQ(row.swatch.rect, (Rect{770, y, 801, y + 24}));
        EXPECT_EQ(row.swatch.state.brush.color, pie_colors[i]);
        EXPECT_EQ(row.swatch.state.pen, (PenRecord{PS_SOLID, 1, RGB(0, 0, 80)}));
        EXPECT_EQ(row.value.rect, (Rect{951, y, 1100, y + 24}));
        EXPECT_EQ(row.value.flags, DT_LEFT_LINE);
    }
}

TEST(pie_legend, hebrew_rows_stand_mirrored_and_right_aligned)
{
    set_pie_values({1, 3});
    hebrew = 1;
    const auto rows = legend_rows(draw_legend());
    // Put back before the ASSERT, which leaves the test at once on failure and would carry Hebrew
    // into the tests that follow.
    hebrew = 0;
    ASSERT_EQ(rows.size(), 2u);
    // The label's 3 units of air move to its right side, 1067 to 1064. The swatch keeps its 2
    // units on the right as in English, 1100 to 1098.
    EXPECT_EQ(rows[1].label.rect, (Rect{935, 38, 1064, 62}));
    EXPECT_EQ(rows[1].label.flags, DT_RIGHT_LINE);
    EXPECT_EQ(rows[1].swatch.rect, (Rect{1067, 38, 1098, 62}));
    EXPECT_EQ(rows[1].value.rect, (Rect{770, 38, 918, 62}));
    EXPECT_EQ(rows[1].value.flags, DT_RIGHT_LINE);
}

TEST(pie_legend, value_texts_follow_the_legend_setting)
{
    const struct {
        int setting;
        const char* first;
        const char* second;
    } cases[] = {
        {pie_legend_values, "1", "3"},
        {pie_legend_percentage, "25%", "75%"},
        {pie_legend_both, "1 (25%)", "3 (75%)"},
        {7, "1 (25%)", "3 (75%)"}, // any other setting shows both
    };
    for (const auto& c : cases) {
        set_pie_values({1, 3});
        graph.pie_legend = c.setting;
        const auto rows = legend_rows(draw_legend());
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].value.text, c.first) << "setting " << c.setting;
        EXPECT_EQ(rows[1].value.text, c.second) << "setting " << c.setting;
    }
}

TEST(pie_legend, long_texts_get_narrower_letters_and_an_empty_label_the_height_rule)
{
    set_pie_values({1, 2});
    std::strcpy(graph.rows[0].label, "");
    std::strcpy(graph.rows[1].label, "Northern");
    graph.pie_legend = pie_legend_both;
    const auto rows = legend_rows(draw_legend());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].label.state.font.lfWidth, 14);
    // The text cell from 806 to 935 is 129 units and would give 0.8 x 129 / 8 = 12.9, cut to 12,
    // so the expected 13 tells the two rules apart.
    EXPECT_EQ(rows[1].label.state.font.lfWidth, 13); // 0.8 x 132 / 8: the column, not the text cell
    // Two thirds is 66.66...%, and the text is cut after one decimal, not rounded up to 66.7.
    EXPECT_EQ(rows[1].value.text, "2 (66.6%)");      // 9 characters in 149 units
    EXPECT_EQ(rows[1].value.state.font.lfWidth, 13); // 0.8 x 149 / 9
}

TEST(pie_legend, rows_stand_two_units_apart_past_488_lines)
{
    set_pie_values(std::vector<double>(500, 1.0));
    const auto rows = legend_rows(draw_legend());
    ASSERT_EQ(rows.size(), 500u);
    EXPECT_EQ(rows[0].label.state.font.lfHeight, 0);
    // At height 0 only the gap of 2 moves the rows on: the last one stands at 12 + 998 = 1010, and
    // its swatch has equal top and bottom.
    EXPECT_EQ(rows[499].swatch.rect, (Rect{770, 12 + 499 * 2, 801, 12 + 499 * 2}));
}
