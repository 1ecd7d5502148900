// The fixed plane, its boxes and the bands of the plot box.
#include <cmath>

#include "engine/frame.h"
#include "model/graph.h"

int to_unit(double v)
{
    constexpr double limit = 1e9; // far outside any target, well inside int
    if (std::isnan(v))
        return 0;
    if (v > limit)
        return static_cast<int>(limit);
    if (v < -limit)
        return static_cast<int>(-limit);
    return static_cast<int>(v); // truncates toward zero
}

Rect legend_box(const CGraph& chart)
{
    return {865, 9, 1100, 9 + 28 * chart.series_count};
}

void map_logical_plane(Surface& surface, int width, int height)
{
    surface.SetMapMode(MM_ISOTROPIC);
    surface.SetWindowExt(logical_width, logical_height);
    surface.SetViewportExt(width, height);
    surface.SetViewportOrg(0, 0);
}

// The fractions are single precision and every edge is cut to a whole unit.
PlotBands compute_plot_bands(const CGraph& chart)
{
    const Rect r = plot_box;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const float fy = chart.y_title[0] != '\0' ? 0.03f : 0.0f;
    const float fb = chart.x_title[0] != '\0' ? 0.08f + 0.055f : 0.08f;
    const int bands_bottom = to_unit(r.bottom - h * fb);

    PlotBands b;
    b.y_title_band = {r.left, r.top, to_unit(r.left + w * fy), bands_bottom};
    const Rect& a = b.y_title_band;
    b.value_label_band = {a.right, r.top, to_unit(r.left + w * (fy + 0.1f)), bands_bottom};
    const Rect& v = b.value_label_band;
    b.category_band = {v.right, a.bottom, r.right, to_unit(v.bottom + h * 0.08f)};
    b.x_title_band = {v.right, b.category_band.bottom, r.right, r.bottom};
    b.plot_area = {v.right, r.top, r.right, b.category_band.top};
    return b;
}
