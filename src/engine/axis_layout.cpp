// The numbers the axis charts compute alike: the value window, the columns,
// the value scale on the plot area and the bars of one column.
#include <algorithm>
#include <cmath>

#include "engine/axis_steps.h"
#include "model/graph.h"
#include "model/value_scale.h"

ValueWindow visible_window(const CGraph& chart, int values_shown)
{
    const int shown = std::max(1, values_shown);
    const int rows = std::max(0, std::min(chart.row_count, max_rows));
    ValueWindow window;
    window.count = std::min(shown, rows);
    window.first_row = std::clamp(chart.first_row, 0, std::max(0, rows - shown));
    return window;
}

AxisLayout layout_axis_chart(const CGraph& chart, int values_shown)
{
    AxisLayout layout;
    layout.bands = compute_plot_bands(chart);
    const Rect& e = layout.bands.plot_area;
    layout.values_shown = std::max(1, values_shown);
    layout.window = visible_window(chart, layout.values_shown);
    layout.column_width = (e.right - e.left) / layout.values_shown;
    // Computed in double and then held in single precision, which puts the
    // tenth grid line exactly on the top of the plot area.
    layout.grid_spacing = static_cast<float>((e.bottom - e.top) * 0.1);
    layout.baseline =
        chart.axis_min < 0 ? to_unit(e.bottom + height_below_zero(chart, e.bottom - e.top)) : e.bottom;
    return layout;
}

float value_y(const CGraph& chart, const PlotBands& bands, double v)
{
    const Rect& e = bands.plot_area;
    return static_cast<float>(e.bottom - axis_fraction(chart, v) * (e.bottom - e.top));
}

double height_below_zero(const CGraph& chart, double plot_height)
{
    const double scaled_min = plot_height * chart.axis_min;
    const double span = 10 * chart.axis_step;
    if (std::isfinite(scaled_min) && std::isfinite(span))
        return scaled_min / span;
    return -plot_height * axis_fraction(chart, 0); // values near the largest double
}

BarGroup bar_group(int column_width, int series_count)
{
    BarGroup group;
    if (series_count < 1)
        return group;
    const float n = static_cast<float>(series_count);
    group.slot = static_cast<float>(column_width) / n;
    group.group_gap = group.slot * 0.5f;
    group.bar_width = group.slot - group.group_gap / n;
    return group;
}
