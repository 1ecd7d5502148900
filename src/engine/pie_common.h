// What the flat and the 3-D pie share: the running sums of the current
// series, the slice angles, the percentage texts, the leader-line labels and
// the series name under the pie.
#pragma once

#include <cmath>
#include <string>

#include "engine/chart_drawing.h"
#include "engine/geometry.h"
#include "engine/surface.h"
#include "model/graph.h"

// The legend of both pies.
constexpr Rect pie_legend_box{770, 12, 1100, 500};

// The pies' own value of a full turn.
constexpr double two_pi = 6.283185308;

// sums[0] = 0 and sums[i + 1] = sums[i] + value of data line i in the
// current series, over all data lines in order. Negative values draw no
// slice but still lower the sums, so the slices after them end earlier.
// Only the sums' ratios to the total are used, so where the plain sums would
// overflow they are sums of the values scaled down by a power of two.
struct RunningSums {
    double sums[max_rows + 1];
    int count; // data lines

    double total() const { return sums[count]; }
    // A total of 0 has no shares: nothing is drawn. Nor has one that
    // overflowed the range of numbers.
    bool has_total() const { return total() != 0 && std::isfinite(total()); }
    double share(int line) const { return sums[line + 1] - sums[line]; }
    bool draws_slice(int line) const { return sums[line + 1] > sums[line]; }
    // Counter-clockwise from 3 o'clock, in radians.
    double end_angle(int line) const { return sums[line + 1] * two_pi / total(); }
    // Each sum is divided before they are added: two sums near the largest
    // double would overflow together.
    double mid_angle(int line) const
    {
        return (sums[line] / total() + sums[line + 1] / total()) * (two_pi / 2);
    }
};

RunningSums running_sums_of_current_series(const CGraph& chart);

// current_series, kept inside the series table: the pies never read past it
// whatever the model holds.
int pie_series(const CGraph& chart);

// The slice colour and its shade: by data line, all lines counted, so a line
// has the same colour in the pie and in its legend.
COLORREF slice_color(int line);
COLORREF slice_shade(const ChartDrawing& drawing, int line);

// Whether the wedge of a slice from `start` to `end` is drawn. Rays that
// coincide make the surface draw the whole disc: right for a slice that is
// (nearly) the whole pie, wrong for one too thin to move its end point to
// another whole unit, which would paint every slice before it over. Such a
// sliver draws no wedge.
bool draws_wedge(const RunningSums& sums, int line, Point start, Point end);

// A point at `angle` on the circle of `radius` around the origin, truncated.
Point point_on_circle(double radius, double angle);

// A data line's percentage of the total as format_value writes it, cut to
// four characters ("33.3" for a third).
std::string cut_percentage(const RunningSums& sums, int line);

// The percentage label of a slice in a y-up plane centred on the pie: a
// leader from the rim 30 units outwards, then 10 units sideways, and the
// text in a 45-unit strip beyond it. `drop` lowers the points below the
// horizontal axis (the 3-D pie's side band); `half_height` is half the
// height of the text box.
void draw_slice_label(Surface& surface, const RunningSums& sums, int line, double radius, double drop,
                      int half_height);

// The current series' name in the bottom strip of the pie's box, when the
// script has more than one series. Expects the standard mapping.
void draw_pie_series_name(Surface& surface, ChartDrawing& drawing, Rect pie_box);
