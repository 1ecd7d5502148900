// Compressing pixel rows into a progressive JPEG stream in memory, on the
// calling thread (jpeg_settings.h says how; jpeg_parallel.h shares the same
// work among several threads, with the same bytes).
//
// Each export owns a compressor of its own: the library's compression
// object, its error manager, the display a fatal error is told on and the
// return point of a fatal error are its members, so exports on several
// threads never meet. A fatal library error is reported on that display
// (report_jpeg_fatal_error) and ends the compression with a failure;
// nothing is thrown across the C library.
#pragma once

#include <csetjmp>

#include "output/jpeg/fatal_error_report.h"
#include "output/jpeg/jpeg_memory_destination.h"
#include "output/jpeg/jpeg_pixels.h"
#include "output/jpeg/jpeg_settings.h"

class JpegCompressor {
public:
    // A fatal error is told on display; nullptr tells it on standard error.
    explicit JpegCompressor(FatalErrorDisplay display);
    ~JpegCompressor();
    JpegCompressor(const JpegCompressor&) = delete;
    JpegCompressor& operator=(const JpegCompressor&) = delete;

    // Makes the compression object; false when it could not be made (the
    // error has been reported).
    bool create();

    // On success buffer->size holds the length of the stream at the start of
    // buffer->data. Precondition: create() succeeded.
    bool compress(JpegBuffer* buffer, const JpegPixels& pixels);

private:
    // The library hands its error step the compression object's err field;
    // library_side comes first, so the step finds the rest from it.
    struct ErrorManager {
        jpeg_error_mgr library_side;
        FatalErrorDisplay display;
        std::jmp_buf return_point;
    };
    [[noreturn]] static void on_fatal_error(j_common_ptr object);

    jpeg_compress_struct compressor_{};
    ErrorManager error_manager_{};
    bool created_ = false;
};
