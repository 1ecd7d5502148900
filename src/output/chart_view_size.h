// The size that a 0 width or height stands for in the image outputs: the
// chart view's client size at the moment of the command. The view belongs to
// the window layer above this one, so the window hands its size to the
// output it asks for; without a window it is the view of the hidden main
// window: 1150 x 600 device pixels, the logical plane at one pixel per unit.
#pragma once

#include "engine/logical_plane.h"

struct ViewSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

constexpr ViewSize hidden_view_size{logical_width, logical_height};
