// The geometry of the flat pie: its box, its radius and the y-up plane
// centred on it.
#pragma once

#include "engine/geometry.h"
#include "engine/surface.h"

constexpr Rect pie_box{200, 120, 660, 590};

// 195.5 units, or 166.175 to leave room for percentage labels.
double pie_radius(bool with_labels);

// From the standard mapping: logical y grows upwards from here on and the
// origin lies at the pie's centre, horizontally in the middle of the box
// and vertically at 0.425 of its height.
void map_pie_plane(Surface& surface, int width, int height);
