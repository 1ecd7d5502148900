// Compressing 24-bit DIB rows into a progressive JPEG stream in memory.
//
// Quality 85 with baseline-compatible tables, the accurate integer DCT, the
// library's standard progressive scan script (which makes it optimise the
// Huffman tables), no JFIF and no Adobe marker. One compression object and
// its error manager live in static storage: one export at a time.
//
// A fatal library error is reported through report_jpeg_fatal_error and ends
// the compression with a failure; nothing is thrown across the C library.
#pragma once

#include <cstdint>

#include "output/jpeg_memory_destination.h"

constexpr int jpeg_quality = 85;

// False when the object could not be made (the error has been reported).
bool create_jpeg_compressor();
void destroy_jpeg_compressor();

// pixel_rows: the DIB's rows, bottom row first, blue-green-red, padded to 4
// bytes. On success buffer->size holds the length of the stream at the start
// of buffer->data.
bool compress_to_jpeg(JpegBuffer* buffer, const std::uint8_t* pixel_rows, int width, int height);
