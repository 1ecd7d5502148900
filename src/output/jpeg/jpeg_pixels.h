// The pixels a JPEG compression reads: rows of 24-bit DIB pixels, or the
// 32-bit rows of the off-screen image itself, which the library converts to
// YCbCr as they are (so a JPEG export never packs a DIB first).
#pragma once

#include <cstddef>
#include <cstdint>

class ImageMemory;

enum class JpegPixelLayout {
    bgr24,  // a DIB's rows: blue, green, red
    bgrx32, // a 32-bit QImage on a little-endian machine: blue, green, red, unused
    xrgb32, // the same image on a big-endian machine
};

struct JpegPixels {
    const std::uint8_t* top_row = nullptr; // the image's top row
    std::ptrdiff_t row_step = 0;           // bytes from a row to the one below it
    int width = 0;
    int height = 0;
    JpegPixelLayout layout = JpegPixelLayout::bgr24;
    // Set when the rows lie in this memory and nothing reads them after the
    // compression: the rows already compressed are then given back to the
    // system at once, so the image and the coefficients are not held whole
    // at the same time.
    const ImageMemory* spent_rows_memory = nullptr;

    const std::uint8_t* row(int y) const { return top_row + y * row_step; }
    bool empty() const { return !top_row || width <= 0 || height <= 0; }
};

// The rows of a packed 24-bit DIB, which are stored bottom row first.
JpegPixels dib_pixels(const std::uint8_t* pixel_rows, int width, int height);
