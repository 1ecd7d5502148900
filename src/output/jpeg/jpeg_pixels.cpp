/*
 * Turns a bottom-up DIB into top-down rows by starting at its last stored row and stepping
 * backwards.
 */
#include "output/jpeg/jpeg_pixels.h"

#include "output/packed_dib.h"

JpegPixels dib_pixels(const std::uint8_t* pixel_rows, int width, int height)
{
    if (!pixel_rows || width <= 0 || height <= 0)
        return {};
    const std::ptrdiff_t stride = dib_stride(width, 24);
    return {pixel_rows + (height - 1) * stride, -stride, width, height, JpegPixelLayout::bgr24};
}
