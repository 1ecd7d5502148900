// Chart type 2: the current series as a flat pie, one slice per data line
// with a positive value, counter-clockwise from 3 o'clock, with percentage
// labels on leader lines, the series name under it, the legend on the right
// and the titles on top.
#include "engine/chart_face.h"
#include "engine/frame.h"
#include "engine/pie_common.h"
#include "engine/pie_geometry.h"
#include "engine/pie_legend.h"
#include "engine/render_objects.h"
#include "engine/renderers.h"
#include "model/graph.h"

namespace {

constexpr COLORREF black = RGB(0, 0, 0);

void draw_slices(Surface& surface, const CGraph& chart, const RunningSums& sums, double radius)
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
        if (draws_wedge(sums, line, start, end))
            surface.Pie(-R, R, R, -R, start.x, start.y, end.x, end.y);
        if (chart.pie_values)
            draw_slice_label(surface, sums, line, radius, 0, 12);
        start = end;
    }
}

} // namespace

void draw_pie_chart(Surface& surface, const CGraph& chart, Language language, int width, int height)
{
    const RunningSums sums = running_sums_of_current_series(chart);
    if (!sums.has_total())
        return;

    ChartDrawing drawing(chart, language);
    LOGFONT& font = drawing.font;
    map_logical_plane(surface, width, height);
    map_pie_plane(surface, width, height);
    const double radius = pie_radius(chart.pie_values != 0);

    RenderObjects pie(surface);
    pie.select_pen(PS_SOLID, 2, black);
    {
        RenderObjects labels(surface);
        font.lfHeight = static_cast<int>(radius * 0.125);
        set_chart_face(font, chart.graph_font);
        labels.select_font(font);
        surface.SetTextColor(black);
        surface.SetBkMode(TRANSPARENT);
        draw_slices(surface, chart, sums, radius);
    }
    map_logical_plane(surface, width, height);
    draw_pie_series_name(surface, drawing, pie_box);
    draw_pie_legend(surface, drawing, sums, pie_legend_box);
    draw_titles(surface, drawing, title_box);
}
