/*
 * Draws the legend row by row: label, colour swatch, then value text. The box is first split into
 * columns and a row height; each text then gets a character width of its own, so a long one is
 * squeezed to fit its column. All texts go through one font record whose height and face are set
 * once, while its width changes from text to text. The fonts made on the way belong to one
 * RenderObjects, which releases each when the next replaces it.
 */
#include "engine/pie_legend.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/chart_face.h"
#include "engine/format_value.h"
#include "engine/render_objects.h"

namespace {

constexpr COLORREF legend_text_color = RGB(80, 0, 0);
constexpr COLORREF swatch_outline = RGB(0, 0, 80);

std::string value_text(const CGraph& chart, const RunningSums& sums, int line)
{
    const std::string value = format_value(chart.rows[line].values[pie_series(chart)]);
    switch (chart.pie_legend) {
    case pie_legend_values:
        return value;
    case pie_legend_percentage:
        return cut_percentage(sums, line) + "%";
    default:
        return value + " (" + cut_percentage(sums, line) + "%)";
    }
}

// Sets the width for `text` in a column of `column_width`, makes the font
// current and draws the text into its cell of the row.
void draw_fitted_text(Surface& surface, RenderObjects& objects, LOGFONT& font, const char* text,
                      int column_width, Rect cell, int row_height, unsigned flags)
{
    const int length = static_cast<int>(std::strlen(text));
    // The caller has already set height and face; the width must be in the record before the font
    // is made from it.
    font.lfWidth = pie_legend_char_width(row_height, column_width, length);
    objects.select_font(font);
    surface.DrawTextA(text, -1, &cell, flags);
}

} // namespace

PieLegendColumns pie_legend_columns(Rect box, bool right_to_left)
{
    const int W = box.right - box.left;
    PieLegendColumns c{};
    // For a box from 770 to 1100 the width is 330: swatch 770 to 803, label 803 to 935, value 951
    // to 1100. Mirrored, the value takes 770 to 918, the label 935 to 1067 and the swatch the
    // rest.
    if (!right_to_left) {
        c.swatch_left = box.left;
        c.swatch_right = static_cast<int>(box.left + 0.1 * W);
        c.label_left = c.swatch_right;
        c.label_right = static_cast<int>(c.swatch_right + 0.4 * W);
        c.value_left = static_cast<int>(box.right - 0.45 * W);
        c.value_right = box.right;
    } else {
        c.swatch_left = static_cast<int>(box.right - 0.1 * W);
        c.swatch_right = box.right;
        c.label_left = static_cast<int>(c.swatch_left - 0.4 * W);
        c.label_right = c.swatch_left;
        c.value_left = box.left;
        c.value_right = static_cast<int>(box.left + 0.45 * W);
    }
    return c;
}

int pie_legend_row_height(Rect box, int line_count)
{
    const int H = box.bottom - box.top;
    // Needs at least one line to divide by; draw_pie_legend returns earlier when there are none.
    // With a height of 488, 20 lines get 24 units each and 40 lines get 12.
    return std::min(H / 20, H / line_count);
}

int pie_legend_char_width(int row_height, int column_width, int length)
{
    const int by_height = static_cast<int>(0.6f * row_height);
    if (length == 0)
        return by_height;
    // With a row height of 24 and a column of 132, ten characters get min(14, 10) = 10 and four
    // get min(14, 26) = 14.
    return std::min(by_height, static_cast<int>(0.8f * column_width / length));
}

void draw_pie_legend(Surface& surface, ChartDrawing& drawing, const RunningSums& sums, Rect box)
{
    const CGraph& chart = drawing.chart;
    LOGFONT& font = drawing.font;
    // Without lines there are no rows, and without a total no percentages.
    if (sums.count <= 0 || !sums.has_total())
        return;
    const bool right_to_left = drawing.right_to_left();
    const PieLegendColumns col = pie_legend_columns(box, right_to_left);
    const int row_height = pie_legend_row_height(box, sums.count);
    const int row_pitch = row_height + 2;

    font.lfHeight = row_height;
    set_chart_face(font, chart.legend_font);
    surface.SetTextColor(legend_text_color);
    RenderObjects legend(surface);
    legend.select_pen(PS_SOLID, 1, swatch_outline);

    const unsigned flags = right_to_left ? DT_RIGHT_LINE : DT_LEFT_LINE;
    for (int line = 0; line < sums.count; ++line) {
        const int y = box.top + line * row_pitch;

        // The 3 units keep the label off the swatch, which lies to its right when mirrored.
        const Rect label_cell = right_to_left ? Rect{col.label_left, y, col.label_right - 3, y + row_height}
                                              : Rect{col.label_left + 3, y, col.label_right, y + row_height};
        draw_fitted_text(surface, legend, font, chart.rows[line].label, col.label_right - col.label_left,
                         label_cell, row_height, flags);

        // Scoped to the row, so the row's brush is released before the next one is made.
        RenderObjects swatch(surface);
        legend.select_pen(PS_SOLID, 1, swatch_outline);
        swatch.select_brush(slice_color(line));
        surface.Rectangle(col.swatch_left, y, col.swatch_right - 2, y + row_height);

        const std::string text = value_text(chart, sums, line);
        const Rect value_cell{col.value_left, y, col.value_right, y + row_height};
        draw_fitted_text(surface, legend, font, text.c_str(), col.value_right - col.value_left, value_cell,
                         row_height, flags);
    }
    // The titles are drawn next with the same record and would otherwise start from the width
    // fitted to the last value.
    font.lfWidth = 0;
}
