// Chart type 3: the bar chart given depth. Each bar is a box with a front
// in the series colour and a top and right side in its shade, standing in a
// room of a grey left wall and floor with the grid on the back wall. When
// the axis reaches below zero a grey plane lies at the zero level: boxes
// below it are drawn first, so the plane covers their hidden parts, and
// boxes above it after.
#include <string>

#include "engine/axis_steps.h"
#include "engine/format_value.h"
#include "engine/renderers.h"
#include "model/graph.h"
#include "model/palettes.h"

namespace {

constexpr COLORREF wall_grey = RGB(192, 192, 192);
constexpr COLORREF wall_edge = RGB(0, 0, 60);
constexpr COLORREF bar_outline = RGB(0, 0, 40);
constexpr COLORREF grid_grey = RGB(100, 100, 100);

// Everything the boxes' geometry needs. The depth runs depth_dx to the
// right and depth_dy up; base is the level the boxes stand on (value 0, or
// the bottom of the plot area when the axis starts above zero).
struct BoxGeometry {
    AxisLayout layout;
    BarGroup group;
    float depth_dx;
    double depth_dy;
    float base;
};

Point at(double x, double y)
{
    return Point{to_unit(x), to_unit(y)};
}

BoxGeometry box_geometry(const CGraph& chart)
{
    BoxGeometry g{};
    g.layout = layout_axis_chart(chart, chart.values_in_bar3d);
    g.group = bar_group(g.layout.column_width, chart.series_count);
    g.depth_dx = g.group.bar_width * 0.5f;
    g.depth_dy = g.group.bar_width * 0.3;
    const Rect& e = g.layout.bands.plot_area;
    g.base = chart.axis_min <= 0 ? static_cast<float>(e.bottom + height_below_zero(chart, e.bottom - e.top))
                                 : static_cast<float>(e.bottom);
    return g;
}

// The height of grid line i on the back wall.
double back_wall_y(const BoxGeometry& g, int i)
{
    const float front_y = g.layout.bands.plot_area.bottom - i * g.layout.grid_spacing;
    return front_y - g.group.bar_width * 0.3;
}

void draw_back_wall_grid(Surface& surface, const BoxGeometry& g)
{
    RenderObjects objects(surface);
    const Rect& e = g.layout.bands.plot_area;
    objects.select_pen(PS_DOT, 1, grid_grey);
    for (int i = 1; i <= 10; ++i) {
        const double y = back_wall_y(g, i);
        surface.MoveTo(to_unit(e.left + 4 + g.depth_dx), to_unit(y));
        surface.LineTo(to_unit(e.right + g.depth_dx), to_unit(y));
    }
}

// The receding lines from the front edge at every column boundary, on the
// floor or on the zero plane at height y.
void draw_column_lines(Surface& surface, const BoxGeometry& g, float y)
{
    const Rect& e = g.layout.bands.plot_area;
    int x = e.left;
    for (int j = 0; j < g.layout.window.count; ++j) {
        x += g.layout.column_width;
        surface.MoveTo(x, to_unit(y));
        surface.LineTo(to_unit(x + g.depth_dx), to_unit(y - g.depth_dy));
    }
}

void draw_walls(Surface& surface, const CGraph& chart, const BoxGeometry& g)
{
    RenderObjects objects(surface);
    const Rect& e = g.layout.bands.plot_area;
    const float dx = g.depth_dx;
    const double dy = g.depth_dy;
    objects.select_pen(PS_SOLID, 1, wall_edge);
    objects.select_brush(wall_grey);
    const Point left_wall[] = {at(e.left, e.top), at(e.left, e.bottom), at(e.left + dx, e.bottom - dy),
                               at(e.left + dx, e.top - dy)};
    surface.Polygon(left_wall, 4);

    // Below zero the floor is no ground to stand on: the zero plane is.
    if (chart.axis_min < 0)
        objects.select_white_brush();
    const Point floor[] = {at(e.left, e.bottom), at(e.right, e.bottom), at(e.right + dx, e.bottom - dy),
                           at(e.left + dx, e.bottom - dy)};
    surface.Polygon(floor, 4);
    draw_column_lines(surface, g, static_cast<float>(e.bottom));

    for (int i = 1; i <= 9; ++i) {
        surface.MoveTo(to_unit(e.left + dx), to_unit(back_wall_y(g, i)));
        surface.LineTo(e.left, to_unit(e.bottom - i * g.layout.grid_spacing));
    }
}

void draw_box_value(Surface& surface, Point at_point, double v)
{
    const std::string text = format_value(v);
    surface.TextOutA(at_point.x, at_point.y, text.c_str(), static_cast<int>(text.size()));
}

// Calls draw(bar_left, series, value) for every bar shown; the boxes start
// two units in from the left wall.
template <typename Draw> void for_each_box(const CGraph& chart, const BoxGeometry& g, Draw draw)
{
    const float first_left = g.layout.bands.plot_area.left + 2.0f;
    for_each_bar(chart, g.layout, g.group, first_left,
                 [&](const BarPosition& bar) { draw(bar.left, bar.series, bar.value); });
}

// The top face of a box hanging below zero, seen on the zero plane.
void draw_base_cap(Surface& surface, const BoxGeometry& g, float bar_left)
{
    const float bw = g.group.bar_width, yb = g.base;
    const Point cap[] = {at(bar_left, yb), at(bar_left + g.depth_dx, yb - g.depth_dy),
                         at(bar_left + 1.5 * bw, yb - g.depth_dy), at(bar_left + bw, yb)};
    surface.Polygon(cap, 4);
}

void draw_negative_pass(Surface& surface, RenderObjects& objects, const ChartDrawing& drawing,
                        const BoxGeometry& g)
{
    const CGraph& chart = drawing.chart;
    const float bw = g.group.bar_width, yb = g.base;
    const double dy = g.depth_dy;
    for_each_box(chart, g, [&](float xb, int k, double v) {
        if (v >= 0)
            return;
        const float top = value_y(chart, g.layout.bands, v);
        objects.select_brush(series_colors[k]);
        surface.Rectangle(to_unit(xb), to_unit(top + 1), to_unit(xb + bw), to_unit(yb));
        objects.select_brush(drawing.series_shades[k]);
        draw_base_cap(surface, g, xb);
        const Point side[] = {at(xb + bw, yb), at(xb + bw, top), at(xb + 1.5 * bw, top - dy),
                              at(xb + 1.5 * bw, yb - dy)};
        surface.Polygon(side, 4);
        if (chart.bar3d_values)
            draw_box_value(surface, at(xb + g.depth_dx, yb - dy - 3), v);
    });
}

void draw_zero_plane(Surface& surface, RenderObjects& objects, const BoxGeometry& g)
{
    const Rect& e = g.layout.bands.plot_area;
    const float yb = g.base, dx = g.depth_dx;
    const double dy = g.depth_dy;
    objects.select_brush(wall_grey);
    const Point plane[] = {at(e.left, yb), at(e.right, yb), at(e.right + dx, yb - dy),
                           at(e.left + dx, yb - dy)};
    surface.Polygon(plane, 4);
    objects.select_pen(PS_SOLID, 1, wall_edge);
    draw_column_lines(surface, g, yb);
}

void draw_positive_pass(Surface& surface, RenderObjects& objects, const ChartDrawing& drawing,
                        const BoxGeometry& g)
{
    const CGraph& chart = drawing.chart;
    const float bw = g.group.bar_width, yb = g.base, dx = g.depth_dx;
    const double dy = g.depth_dy;
    for_each_box(chart, g, [&](float xb, int k, double v) {
        objects.select_brush(series_colors[k]);
        if (v < 0) {
            draw_base_cap(surface, g, xb);
            return;
        }
        const float top = value_y(chart, g.layout.bands, v);
        surface.Rectangle(to_unit(xb), to_unit(top), to_unit(xb + bw), to_unit(yb));
        objects.select_brush(drawing.series_shades[k]);
        const Point top_and_side[] = {
            at(xb, top),     at(xb + dx, top - dy), at(xb + 1.5 * bw, top - dy), at(xb + 1.5 * bw, yb - dy),
            at(xb + bw, yb), at(xb + bw, top)};
        surface.Polygon(top_and_side, 6);
        surface.MoveTo(to_unit(xb + bw), to_unit(top));
        surface.LineTo(to_unit(xb + 1.5 * bw), to_unit(top - dy));
        if (chart.bar3d_values)
            draw_box_value(surface, at(xb + dx, top - dy - 3), v);
    });
}

} // namespace

void draw_bar3d_chart(Surface& surface, const CGraph& chart, Language language, int width, int height)
{
    ChartDrawing drawing(chart, language);
    RenderObjects objects(surface);
    map_logical_plane(surface, width, height);
    const BoxGeometry g = box_geometry(chart);
    const bool below_zero = chart.axis_min < 0;

    draw_row_labels(surface, drawing, g.layout, TickMarks::none);
    draw_value_labels(surface, drawing, g.layout);
    draw_back_wall_grid(surface, g);
    draw_walls(surface, chart, g);

    if (chart.bar3d_values)
        select_turned_value_font(objects, surface, drawing, to_unit(g.group.bar_width / 1.4), 12, 35);
    objects.select_pen(PS_SOLID, 2, bar_outline);
    surface.SetBkMode(TRANSPARENT);
    if (below_zero)
        draw_negative_pass(surface, objects, drawing, g);

    objects.select_pen(PS_SOLID, 2, wall_edge);
    if (below_zero)
        draw_zero_plane(surface, objects, g);
    draw_positive_pass(surface, objects, drawing, g);

    draw_axis_titles(surface, drawing, g.layout.bands);
    draw_series_legend(surface, drawing, legend_box(chart));
    draw_titles(surface, drawing, title_box);
}
