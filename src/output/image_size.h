// Final image sizes: how a requested width and height become the size that
// is drawn, and which sizes can be made at all.
#pragma once

#include <cstdint>

#include "output/chart_view_size.h"

// Bitmap files and the clipboard take a request as it stands; the JPEG export
// rounds a request down to a multiple of 4. With both, a request that comes
// to 0 stands for the chart view's client size, which is never rounded.
enum class SizeRule { as_requested, jpeg_rounded };

struct ImageSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// The largest image the outputs make. A chart bigger than this is no use to
// anyone, and refusing it up front keeps a mistyped size from taking the
// machine's memory: the pixel rows alone are 3 bytes a pixel, and compression
// needs about as much again.
constexpr int max_image_side = 16384;
constexpr std::int64_t max_image_pixels = 32'000'000;

ImageSize final_image_size(int requested_width, int requested_height, SizeRule rule, ViewSize view);

// Sides of 1 to max_image_side pixels and no more than max_image_pixels in all.
bool image_size_can_be_made(ImageSize size);
