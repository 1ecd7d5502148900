// Chart type 1: for each row shown, a group of side-by-side bars, one per
// series, rising from the baseline of the value axis (or hanging from the
// zero line for values below zero).
#include <string>

#include "engine/axis_steps.h"
#include "engine/format_value.h"
#include "engine/renderers.h"
#include "model/graph.h"
#include "model/palettes.h"

namespace {

// The value reads upwards from just above its bar, or above the zero line
// for a bar that hangs below it.
void draw_bar_value(Surface& surface, int value_height, float bar_left, float bar_width, float top,
                    int baseline, double v)
{
    const int x = to_unit(bar_left + (bar_width - value_height) / 2);
    const int y = v >= 0 ? to_unit(top - 5) : baseline - 5;
    const std::string text = format_value(v);
    surface.TextOutA(x, y, text.c_str(), static_cast<int>(text.size()));
}

void draw_bars(Surface& surface, const ChartDrawing& drawing, const AxisLayout& layout, const BarGroup& group)
{
    const CGraph& chart = drawing.chart;
    RenderObjects brushes(surface);
    const int baseline = layout.baseline;
    const float bar_width = group.bar_width;
    const float first_left = static_cast<float>(layout.bands.plot_area.left);
    for_each_bar(chart, layout, group, first_left, [&](const BarPosition& bar) {
        const float top = value_y(chart, layout.bands, bar.value);
        brushes.select_brush(series_colors[bar.series]);
        surface.Rectangle(to_unit(bar.left), to_unit(top), to_unit(bar.left + bar_width), baseline);
        if (chart.bar_values)
            draw_bar_value(surface, drawing.font.lfHeight, bar.left, bar_width, top, baseline, bar.value);
    });
}

} // namespace

void draw_bar_chart(Surface& surface, const CGraph& chart, Language language, int width, int height)
{
    ChartDrawing drawing(chart, language);
    RenderObjects objects(surface);
    map_logical_plane(surface, width, height);
    const AxisLayout layout = layout_axis_chart(chart, chart.values_in_bar);

    draw_axis_frame(surface, layout.bands);
    draw_row_labels(surface, drawing, layout, TickMarks::drawn);
    draw_value_labels(surface, drawing, layout);
    draw_value_grid(surface, layout);
    draw_baseline_and_ticks(surface, chart, layout);

    const BarGroup group = bar_group(layout.column_width, chart.series_count);
    surface.SetBkMode(TRANSPARENT);
    if (chart.bar_values)
        select_turned_value_font(objects, surface, drawing, to_unit(group.bar_width / 1.4), 12, 40);
    objects.select_pen(PS_SOLID, 2, RGB(0, 0, 40));
    draw_bars(surface, drawing, layout, group);

    draw_axis_titles(surface, drawing, layout.bands);
    draw_series_legend(surface, drawing, legend_box(chart));
    draw_titles(surface, drawing, title_box);
}
