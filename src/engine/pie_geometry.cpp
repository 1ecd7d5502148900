/*
 * Sizes the flat pie and moves the origin to its centre. The centre lies halfway down the upper
 * 0.85 of the box, which leaves the bottom to the series name. The box's corners must be converted
 * before the viewport changes.
 */
#include "engine/pie_geometry.h"

#include <algorithm>

double pie_radius(bool with_labels)
{
    const int box_width = pie_box.right - pie_box.left;
    const int box_height = pie_box.bottom - pie_box.top;
    // 0.85 of the width 460 is 391, below the height of 470, so the width decides.
    const int diameter = std::min(static_cast<int>(0.85f * box_width), box_height);
    const double radius = diameter / 2.0;
    return with_labels ? radius * 0.85f : radius;
}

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
