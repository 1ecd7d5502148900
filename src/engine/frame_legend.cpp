// The series legend of the axis charts: a swatch and a name per series,
// mirrored in Hebrew so that the swatches stand on the right.
#include <algorithm>

#include "engine/frame.h"
#include "model/graph.h"
#include "model/palettes.h"

namespace {

struct LegendColumns {
    Rect swatches; // K
    Rect names;    // X
};

LegendColumns legend_columns(const Rect& l, bool right_to_left)
{
    const int w = l.right - l.left;
    const float swatch_share = w * 0.15f;
    LegendColumns c;
    if (right_to_left) {
        c.swatches = {to_unit(l.right - 5 - swatch_share), l.top + 5, l.right - 5, l.bottom - 5};
        c.names = {l.left + 5, c.swatches.top, c.swatches.left - 5, l.bottom - 5};
    } else {
        c.swatches = {l.left + 5, l.top + 5, to_unit(l.left + swatch_share), l.bottom - 5};
        c.names = {c.swatches.right + 5, c.swatches.top, l.right - 5, c.swatches.bottom};
    }
    return c;
}

// Names narrow their letters so the longest fills at most 80 % of the
// column. With every name empty there is nothing to fit: height rule alone.
int name_letter_width(const CGraph& chart, int height, const Rect& names)
{
    const int by_height = to_unit(height * 0.7f);
    if (chart.name_width <= 0)
        return by_height;
    return std::min(by_height, to_unit((names.right - names.left) * 0.8f / chart.name_width));
}

} // namespace

void draw_series_legend(Surface& surface, ChartDrawing& drawing, Rect box)
{
    RenderObjects objects(surface);
    const CGraph& chart = drawing.chart;
    const int n = chart.series_count;
    const LegendColumns columns = legend_columns(box, drawing.right_to_left());
    if (n <= 0)
        return;
    const int row_height = (columns.swatches.bottom - columns.swatches.top) / n;

    LOGFONT& font = drawing.font;
    font.lfHeight = to_unit(row_height * 0.9f);
    font.lfWidth = 0;
    font.lfEscapement = font.lfOrientation = 0;
    font.lfWeight = FW_NORMAL;
    font.lfItalic = font.lfUnderline = font.lfStrikeOut = 0;
    set_chart_face(font, chart.legend_font);
    surface.SetTextColor(RGB(80, 0, 0));
    // A single unnamed series needs no legend at all.
    if (n <= 1 && !chart.series_names_given)
        return;

    objects.select_pen(PS_SOLID, 1, RGB(0, 0, 80));
    objects.select_white_brush();
    surface.Rectangle(box.left, box.top, box.right, box.bottom);

    font.lfWidth = name_letter_width(chart, font.lfHeight, columns.names);
    select_chart_font(objects, drawing);
    const unsigned alignment = drawing.right_to_left() ? DT_RIGHT_LINE : DT_LEFT_LINE;
    for (int i = 0; i < n && i < max_series; ++i) {
        const int y = columns.swatches.top + i * row_height;
        Rect name_row{columns.names.left, y, columns.names.right, y + row_height};
        surface.DrawTextA(chart.series_names[i], -1, &name_row, alignment);
        objects.select_brush(series_colors[i]);
        surface.Rectangle(columns.swatches.left, y + 2, columns.swatches.right, y + row_height - 2);
    }
}
