// Chart type 5: one thick line per series through the values of the rows
// shown, a square marker on every point and, when asked, each point's value.
// All lines are drawn before any marker, so markers lie on top.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/axis_steps.h"
#include "engine/format_value.h"
#include "engine/renderers.h"
#include "model/graph.h"
#include "model/palettes.h"
#include "model/value_scale.h"

namespace {

// Scrolled, a line enters at the mean of the value just scrolled out and
// the first one shown, so one scroll step does not drop it to the baseline.
int line_start_y(const CGraph& chart, const AxisLayout& layout, int series)
{
    const int first = layout.window.first_row;
    if (first == 0)
        return layout.baseline;
    const Rect& e = layout.bands.plot_area;
    const double p = chart.rows[first - 1].values[series];
    const double q = chart.rows[first].values[series];
    const double from_bottom = p + q - 2 * chart.axis_min;
    const double span = 10 * chart.axis_step;
    // Values near the largest double: the fractions one by one.
    const double fraction = std::isfinite(from_bottom) && std::isfinite(span)
                                ? from_bottom / span
                                : axis_fraction(chart, p) + axis_fraction(chart, q);
    return to_unit(e.bottom - fraction * ((e.bottom - e.top) / 2));
}

// Points sit on whole units: x grows twice by half a column per point, the
// fraction dropped each time, so for an odd column width the points drift
// one unit left per column.
struct PointWalk {
    int x;
    int half_column;
    int next() { return x += half_column; }
    void pass() { x += half_column; }
};

PointWalk walk_from_left(const AxisLayout& layout)
{
    return {layout.bands.plot_area.left + 5, layout.column_width / 2};
}

int point_y(const CGraph& chart, const AxisLayout& layout, int row, int series)
{
    return to_unit(value_y(chart, layout.bands, chart.rows[row].values[series]));
}

void draw_series_line(RenderObjects& objects, Surface& surface, const CGraph& chart, const AxisLayout& layout,
                      int series)
{
    PointWalk walk = walk_from_left(layout);
    surface.MoveTo(walk.x, line_start_y(chart, layout, series));
    objects.select_pen(PS_SOLID, 4, series_colors[series]);
    for (int j = 0; j < layout.window.count; ++j) {
        const int x = walk.next();
        surface.LineTo(x, point_y(chart, layout, layout.window.first_row + j, series));
        walk.pass();
    }
}

// The labels of the series stand side by side, 14 units apart, the middle
// series' label just left of its point, reading upwards from above it.
void draw_series_markers(Surface& surface, const CGraph& chart, const AxisLayout& layout, int series,
                         int series_total)
{
    RenderObjects brushes(surface);
    PointWalk walk = walk_from_left(layout);
    for (int j = 0; j < layout.window.count; ++j) {
        const int row = layout.window.first_row + j;
        const int x = walk.next();
        const int y = point_y(chart, layout, row, series);
        brushes.select_brush(series_colors[series]);
        surface.Rectangle(x - 5, y - 4, x + 5, y + 4);
        if (chart.line_values) {
            surface.SetTextColor(series_colors[series]);
            const std::string text = format_value(chart.rows[row].values[series]);
            const int label_x = x + 14 * (series - series_total / 2) - 5;
            surface.TextOutA(label_x, y - 7, text.c_str(), static_cast<int>(text.size()));
        }
        walk.pass();
    }
}

} // namespace

void draw_line_chart(Surface& surface, const CGraph& chart, Language language, int width, int height)
{
    ChartDrawing drawing(chart, language);
    RenderObjects objects(surface);
    map_logical_plane(surface, width, height);
    const AxisLayout layout = layout_axis_chart(chart, chart.values_in_line);
    const int series = std::min(chart.series_count, max_series);

    draw_axis_frame(surface, layout.bands);
    draw_row_labels(surface, drawing, layout, TickMarks::drawn);
    draw_value_labels(surface, drawing, layout);
    draw_value_grid(surface, layout);
    draw_baseline_and_ticks(surface, chart, layout);

    if (chart.line_values)
        select_turned_value_font(objects, surface, drawing, to_unit(layout.column_width * 0.25 / 1.4), 15,
                                 25);
    for (int h = 0; h < series; ++h)
        draw_series_line(objects, surface, chart, layout, h);

    surface.SetBkMode(TRANSPARENT);
    objects.select_pen(PS_SOLID, 1, RGB(0, 0, 0));
    for (int h = 0; h < series; ++h)
        draw_series_markers(surface, chart, layout, h, series);

    draw_axis_titles(surface, drawing, layout.bands);
    draw_series_legend(surface, drawing, legend_box(chart));
    draw_titles(surface, drawing, title_box);
}
