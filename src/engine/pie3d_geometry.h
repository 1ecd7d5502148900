// The geometry of the 3-D pie: the box of 640 : 380 that fits the target,
// the disc plane in which the tilted disc is a circle, and which slices show
// a side band.
#pragma once

#include "engine/geometry.h"
#include "engine/pie_common.h"
#include "engine/surface.h"

constexpr Rect pie3d_box{80, 140, 660, 570};

// The largest box of 640 : 380 device units that fits width x height.
Size fitted_pie3d_box(int width, int height);

// The window extent of the disc plane: 900 x units across the fitted box's
// width, and y units shortened by the box's 430 : 580 so the disc tilts.
Size disc_window_extent(int width, int height);

struct DiscPlane {
    float radius; // of the top face, in x units
    float depth;  // of the side band, in y units
};

// From the standard mapping into the disc plane: anisotropic, y up, origin
// at the centre of the 3-D pie's box. `with_labels` leaves room for them.
DiscPlane enter_disc_plane(Surface& surface, int width, int height, bool with_labels);

// A slice shows its part of the side band when its end lies on the front
// half of the rim, beyond where the band so far ends, and the pie up to it
// is at least 1 % of the total.
bool slice_shows_side_band(const RunningSums& sums, int line, Point end, Point band_end);
