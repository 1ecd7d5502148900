// Chart type 4: the current series as a pie seen from the front and above.
// The disc is drawn as a circle in a plane of its own whose y units are
// shorter than its x units, so it comes out as a flat ellipse; below its
// front half a side band in the slices' shades gives it depth. Slices,
// labels, series name, legend and titles follow the flat pie.
#include <initializer_list>

#include "engine/chart_face.h"
#include "engine/frame.h"
#include "engine/pie3d_geometry.h"
#include "engine/pie_common.h"
#include "engine/pie_legend.h"
#include "engine/render_objects.h"
#include "engine/renderers.h"
#include "model/graph.h"

namespace {

constexpr COLORREF black = RGB(0, 0, 0);

// The front half of the bottom rim, from its leftmost to its rightmost
// point, and the band's left edge.
void draw_bottom_rim(Surface& surface, const DiscPlane& disc)
{
    const float r = disc.radius, D = disc.depth;
    surface.Arc(static_cast<int>(-r), static_cast<int>(r - D), static_cast<int>(r + 1),
                static_cast<int>(-r - D), static_cast<int>(-r), static_cast<int>(-D), static_cast<int>(r + 1),
                static_cast<int>(-D));
    surface.MoveTo(static_cast<int>(-r), 0);
    surface.LineTo(static_cast<int>(-r), static_cast<int>(-D));
}

// The side band under the rim from `from` to `to`: stripes of the rim
// moved down 2, 4, 6 ... units in the shade, then its two vertical edges.
void draw_side_band(Surface& surface, const DiscPlane& disc, Point from, Point to, COLORREF shade)
{
    const int R = static_cast<int>(disc.radius);
    RenderObjects band(surface);
    band.select_pen(PS_SOLID, 1, shade);
    for (int drop = 2; drop < disc.depth - 1; drop += 2)
        surface.Arc(-R, R - drop, R, -R - drop, from.x, from.y - drop, to.x, to.y - drop);
    band.select_pen(PS_SOLID, 1, black);
    for (Point edge : {from, to}) {
        surface.MoveTo(edge.x, edge.y);
        surface.LineTo(edge.x, static_cast<int>(edge.y - disc.depth));
    }
}

void draw_slices(Surface& surface, const ChartDrawing& drawing, const RunningSums& sums,
                 const DiscPlane& disc)
{
    const int R = static_cast<int>(disc.radius);
    Point start{R, 0};
    Point band_end{-R, 0}; // where the side band drawn so far ends
    for (int line = 0; line < sums.count; ++line) {
        if (!sums.draws_slice(line))
            continue;
        RenderObjects slice(surface);
        slice.select_brush(slice_color(line));
        const Point end = point_on_circle(disc.radius, sums.end_angle(line));
        if (draws_wedge(sums, line, start, end))
            surface.Pie(-R, R, R, -R, start.x, start.y, end.x, end.y);
        if (slice_shows_side_band(sums, line, end, band_end)) {
            draw_side_band(surface, disc, band_end, end, slice_shade(drawing, line));
            band_end = end;
        }
        if (drawing.chart.pie3d_values)
            draw_slice_label(surface, sums, line, disc.radius, disc.depth, 21);
        start = end;
    }
}

} // namespace

void draw_pie3d_chart(Surface& surface, const CGraph& chart, Language language, int width, int height)
{
    const RunningSums sums = running_sums_of_current_series(chart);
    if (!sums.has_total())
        return;

    ChartDrawing drawing(chart, language);
    LOGFONT& font = drawing.font;
    map_logical_plane(surface, width, height);
    const DiscPlane disc = enter_disc_plane(surface, width, height, chart.pie3d_values != 0);

    RenderObjects pie(surface);
    pie.select_pen(PS_SOLID, 1, black);
    {
        RenderObjects labels(surface);
        font.lfHeight = static_cast<int>(disc.radius * 0.2);
        set_chart_face(font, chart.graph_font);
        labels.select_font(font);
        surface.SetTextColor(black);
        surface.SetBkMode(TRANSPARENT);
        draw_bottom_rim(surface, disc);
        draw_slices(surface, drawing, sums, disc);
    }
    map_logical_plane(surface, width, height);
    draw_pie_series_name(surface, drawing, pie3d_box);
    draw_pie_legend(surface, drawing, sums, pie_legend_box);
    draw_titles(surface, drawing, title_box);
}
