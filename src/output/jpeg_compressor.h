// Compressing pixel rows into a progressive JPEG stream in memory, on the
// calling thread (jpeg_settings.h says how; jpeg_parallel.h shares the same
// work among several threads, with the same bytes).
//
// One compression object and its error manager live in static storage: one
// export at a time. A fatal library error is reported through
// report_jpeg_fatal_error and ends the compression with a failure; nothing
// is thrown across the C library.
#pragma once

#include "output/jpeg_memory_destination.h"
#include "output/jpeg_pixels.h"
#include "output/jpeg_settings.h"

// False when the object could not be made (the error has been reported).
bool create_jpeg_compressor();
void destroy_jpeg_compressor();

// On success buffer->size holds the length of the stream at the start of
// buffer->data.
bool compress_to_jpeg(JpegBuffer* buffer, const JpegPixels& pixels);
