// The one set of compression settings every JPEG of the program is made
// with, whether one thread compresses it or several share the work: quality
// 85 with baseline-compatible tables, the accurate integer DCT, the
// library's standard progressive scan script (which makes it optimise the
// Huffman tables), no JFIF and no Adobe marker.
#pragma once

#include <cstdio>
#include <jpeglib.h>

#include "output/jpeg/jpeg_pixels.h"

constexpr int jpeg_quality = 85;

// On an object in its start state; the destination is the caller's.
void set_jpeg_settings(j_compress_ptr compressor, int width, int height, JpegPixelLayout layout);
