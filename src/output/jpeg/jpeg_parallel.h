// The progressive compression shared among several threads, giving the very
// bytes of the one-thread compression (jpeg_compressor.h):
//
//   1. the forward pass in bands of MCU rows, one band per thread, into the
//      whole image's coefficient arrays (jpeg_coefficient_bands.h);
//   2. the scans of the progressive script, each on a thread of its own,
//      the costliest first (jpeg_scan_encoder.h);
//   3. the scans' bytes joined in the script's order behind one header.
//
// The threads only compress: the chart is drawn, and the model read, on the
// calling thread before. Only builds against a libjpeg-turbo whose internals
// are known use it (jpeg_internals.h).
#pragma once

#include "output/jpeg/fatal_error_report.h"
#include "output/jpeg/jpeg_memory_destination.h"
#include "output/jpeg/jpeg_pixels.h"

// Whether a compression may share its work among threads. Inside a list of
// exports drawn on several jobs every processor already has a chart of its
// own, and the threads' start and joins would only add to the work.
enum class CompressionThreads { as_the_size_merits, calling_thread_only };

// How many threads an image of this size is worth on this machine's
// processors available to the program; 1 means the one-thread compression.
int jpeg_thread_count(int width, int height,
                      CompressionThreads allowed = CompressionThreads::as_the_size_merits);

enum class SharedCompression {
    compressed,   // buffer->size holds the length of the stream at the start of buffer->data
    failed,       // a fatal library error, reported once on display, from this thread
    not_possible, // the library is not as expected: compress on one thread instead
};
// display as the one-thread compression's (jpeg_compressor.h).
SharedCompression compress_to_jpeg_in_parallel(JpegBuffer* buffer, const JpegPixels& pixels, int threads,
                                               FatalErrorDisplay display);
