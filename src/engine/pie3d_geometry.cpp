/*
 * Sets up the plane in which the tilted disc is a plain circle, and picks the slices that carry
 * the side band. The target size gives a fitted box, and the box a window extent. The pie box's
 * corners are taken to device units before the mapping changes and back after it, which yields the
 * radius.
 */
#include "engine/pie3d_geometry.h"

#include <algorithm>

Size fitted_pie3d_box(int width, int height)
{
    // Both sides are kept at 1 or more because disc_window_extent divides by them.
    if (width * 380 * 0.0015625 > height)
        return Size{static_cast<int>(std::max(height * 640 * 0.002631578947368421, 1.0)),
                    std::max(height, 1)};
    return Size{std::max(width, 1), static_cast<int>(std::max(width * 380 * 0.0015625, 1.0))};
}

Size disc_window_extent(int width, int height)
{
    const Size fitted = fitted_pie3d_box(width, height);
    const int box_width = pie3d_box.right - pie3d_box.left;  // 580
    const int box_height = pie3d_box.bottom - pie3d_box.top; // 430
    return Size{static_cast<int>(width * 900.0 / fitted.cx),
                static_cast<int>(height * 900.0 / fitted.cy * box_width / box_height)};
}

DiscPlane enter_disc_plane(Surface& surface, int width, int height, bool with_labels)
{
    Point corners[2] = {{pie3d_box.left, pie3d_box.top}, {pie3d_box.right, pie3d_box.bottom}};
    surface.LPtoDP(corners, 2);
    const Size extent = disc_window_extent(width, height);
    surface.SetMapMode(MM_ANISOTROPIC);
    surface.SetWindowExt(extent.cx, extent.cy);
    surface.SetViewportExt(width, -height);
    surface.SetViewportOrg((corners[0].x + corners[1].x) / 2, (corners[0].y + corners[1].y) / 2);

    surface.DPtoLP(corners, 2);
    float radius = 0.5f * (corners[1].x - corners[0].x);
    if (with_labels)
        radius *= 0.85f;
    return DiscPlane{radius, radius * 0.33333334f};
}

bool slice_shows_side_band(const RunningSums& sums, int line, Point end, Point band_end)
{
    // Keeps out a first sliver whose end truncates onto the axis: at radius 300 a share of 0.0005
    // ends at y 0.94, cut to 0, and would pass for the end of a full turn.
    const bool big_enough = sums.sums[line + 1] / sums.total() >= 0.01;
    const bool on_front_half = end.y < -2 || (end.y <= 0 && end.x > 0);
    return big_enough && on_front_half && end.x > band_end.x;
}
