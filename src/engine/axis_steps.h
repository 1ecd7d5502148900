// The steps the axis charts (bar, line, 3-D bar) share: the value window and
// its columns, the bar groups, the row labels, the value-axis labels and
// grid, the baseline with its zero line and ticks. A renderer calls them in
// the order its own steps name them; each step selects what it draws with
// and puts back the pen and font it found.
#pragma once

#include <algorithm>

#include "engine/frame.h"
#include "engine/surface.h"
#include "model/graph.h"

// The rows shown: first_row to first_row + count - 1. The view clamps
// first_row before drawing; other callers do not, so the window is kept
// inside the data here as well, without changing the model.
struct ValueWindow {
    int first_row = 0;
    int count = 0;
};
ValueWindow visible_window(const CGraph& chart, int values_shown);

// Everything about the value axis and the columns that the three charts
// compute alike. values_shown is values_in_bar, values_in_line or
// values_in_bar3d.
struct AxisLayout {
    PlotBands bands;
    ValueWindow window;
    int values_shown = 1;   // at least 1
    int column_width = 0;   // (E.right - E.left) / values_shown
    float grid_spacing = 0; // a tenth of the plot area's height
    int baseline = 0;       // y of value 0 when the axis reaches below zero, else E.bottom
};
AxisLayout layout_axis_chart(const CGraph& chart, int values_shown);

// The y of value v in the plot area, unrounded.
float value_y(const CGraph& chart, const PlotBands& bands, double v);

// How far below the bottom of the plot area value 0 lies, as a negative
// height: plot_height * axis_min / (10 * axis_step), without overflow.
double height_below_zero(const CGraph& chart, double plot_height);

// Side-by-side bars in one column: n * bar_width + group_gap = column width.
struct BarGroup {
    float slot = 0;
    float group_gap = 0;
    float bar_width = 0;
};
BarGroup bar_group(int column_width, int series_count);

// One bar of a group: its left edge, unrounded, its series and its value.
struct BarPosition {
    float left;
    int series;
    double value;
};

// Calls visit(BarPosition) for every bar shown, row by row and series by
// series, left to right. The groups stand side by side from first_left, each
// with half the group gap on either side. The edges are summed in single
// precision, bar by bar, so every chart puts a bar on the same unit.
template <typename Visit>
void for_each_bar(const CGraph& chart, const AxisLayout& layout, const BarGroup& group, float first_left,
                  Visit visit)
{
    const int series = std::min(chart.series_count, max_series);
    float x = first_left;
    for (int j = 0; j < layout.window.count; ++j) {
        const DataRow& row = chart.rows[layout.window.first_row + j];
        float bar_left = x + group.group_gap / 2;
        for (int k = 0; k < series; ++k) {
            visit(BarPosition{bar_left, k, row.values[k]});
            bar_left += group.bar_width;
        }
        x = bar_left + group.group_gap / 2;
    }
}

// Two thick lines: up the left edge of the plot area and along its bottom.
void draw_axis_frame(Surface& surface, const PlotBands& bands);
// Whether the chart draws the ticks of draw_baseline_and_ticks, which the
// row labels keep clear of.
enum class TickMarks { drawn, none };
// The labels of the rows shown, one per column, alternating between two
// lines when ten or more values are shown. A label with less room than it
// needs (its neighbours on its line, the ends of the axis, the ticks) is
// drawn in narrower letters, as much as it needs and no more.
void draw_row_labels(Surface& surface, ChartDrawing& drawing, const AxisLayout& layout, TickMarks ticks);
// The eleven labels of the value axis, right-aligned in band B; a label too
// wide for it gets narrower letters.
void draw_value_labels(Surface& surface, ChartDrawing& drawing, const AxisLayout& layout);
// The ten dotted grid lines across the plot area (the flat charts' grid).
void draw_value_grid(Surface& surface, const AxisLayout& layout);
// The zero line (when the axis reaches below zero) and one tick per column.
void draw_baseline_and_ticks(Surface& surface, const CGraph& chart, const AxisLayout& layout);
// The font of the values written on bars and points: bold, in the graph
// face, turned to read upwards, black; height held between the chart's limits.
void select_turned_value_font(RenderObjects& objects, Surface& surface, ChartDrawing& drawing, int height,
                              int lowest, int highest);
