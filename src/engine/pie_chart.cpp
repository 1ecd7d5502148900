// Chart type 2: the current series as a flat pie, one slice per data line
// with a positive value, counter-clockwise from 3 o'clock, with percentage
// labels on leader lines, the series name under it, the legend on the right
// and the titles on top.

#include <algorithm>

#include "engine/chart_face.h"
#include "engine/frame.h"
#include "engine/pie_common.h"
#include "engine/pie_legend.h"
#include "engine/render_objects.h"
#include "engine/renderers.h"
#include "model/graph.h"

namespace {

constexpr Rect pie_box{200, 120, 660, 590};
constexpr COLORREF black = RGB(0, 0, 0);

// Logical y grows upwards from here on, with the origin at the pie's centre:
// horizontally in the middle of the box, vertically at 0.425 of its height.
void map_pie_plane(Surface& surface, int width, int height)
{
    Point corners[2] = {{pie_box.left, pie_box.top}, {pie_box.right, pie_box.bottom}};
    surface.LPtoDP(corners, 2);
    const Point top_left = corners[0], bottom_right = corners[1];
    const int centre_x = (top_left.x + bottom_right.x) / 2;
    const int centre_y = top_left.y + static_cast<int>(0.85f * (bottom_right.y - top_left.y)) / 2;
    surface.SetViewportExt(width, -height);
    surface.SetViewportOrg(centre_x, centre_y);
}

double pie_radius()
{
    const int box_width = pie_box.right - pie_box.left;
    const int box_height = pie_box.bottom - pie_box.top;
    const int diameter = std::min(static_cast<int>(0.85f * box_width), box_height);
    const double radius = diameter / 2.0;
    // Room for the percentage labels outside the rim.
    return graph.pie_values ? radius * 0.85f : radius;
}

void draw_slices(Surface& surface, const RunningSums& sums, double radius)
{
    const int R = static_cast<int>(radius);
    Point start{R, 0};
    for (int line = 0; line < sums.count; ++line) {
        if (!sums.draws_slice(line))
            continue;
        RenderObjects slice(surface);
        slice.select_brush(slice_color(line));
        const Point end = point_on_circle(radius, sums.end_angle(line));
        // A single positive value ends where it starts: the whole disc.
        surface.Pie(-R, R, R, -R, start.x, start.y, end.x, end.y);
        if (graph.pie_values)
            draw_slice_label(surface, sums, line, radius, 0, 12);
        start = end;
    }
}

} // namespace

void draw_pie_chart(Surface& surface, int width, int height)
{
    const RunningSums sums = running_sums_of_current_series();
    if (sums.total() == 0)
        return;

    map_logical_plane(surface, width, height);
    map_pie_plane(surface, width, height);
    const double radius = pie_radius();

    RenderObjects chart(surface);
    chart.select_pen(PS_SOLID, 2, black);
    {
        RenderObjects labels(surface);
        graph.chart_font.lfHeight = static_cast<int>(radius * 0.125);
        set_chart_face(graph.graph_font);
        labels.select_font(graph.chart_font);
        surface.SetTextColor(black);
        surface.SetBkMode(TRANSPARENT);
        draw_slices(surface, sums, radius);
    }
    map_logical_plane(surface, width, height);
    draw_pie_series_name(surface, pie_box);
    draw_pie_legend(surface, sums, pie_legend_box);
    draw_titles(surface, title_box);
}
