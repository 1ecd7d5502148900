#include "output/jpeg/jpeg_compressor.h"

#include <cstdlib>

// The return point is a setjmp buffer and the error step leaves by longjmp,
// the library's own way of ending a compression early. Between the two lie
// only C frames and functions here whose locals need no destruction, so the
// jump skips nothing that C++ would have to clean up.

namespace {

// Entry i is the image's row i from the top.
void fill_row_table(JSAMPROW* row_table, const JpegPixels& pixels)
{
    for (int i = 0; i < pixels.height; ++i)
        row_table[i] = const_cast<JSAMPROW>(pixels.row(i));
}

} // namespace

void JpegCompressor::on_fatal_error(j_common_ptr object)
{
    char text[JMSG_LENGTH_MAX];
    (*object->err->format_message)(object, text);
    auto* manager = reinterpret_cast<ErrorManager*>(object->err);
    report_jpeg_fatal_error(manager->display, text);
    std::longjmp(manager->return_point, 1);
}

JpegCompressor::JpegCompressor(FatalErrorDisplay display)
{
    error_manager_.display = display;
}

JpegCompressor::~JpegCompressor()
{
    if (created_)
        jpeg_destroy_compress(&compressor_);
}

bool JpegCompressor::create()
{
    compressor_.err = jpeg_std_error(&error_manager_.library_side);
    error_manager_.library_side.error_exit = on_fatal_error;
    if (setjmp(error_manager_.return_point)) {
        jpeg_destroy_compress(&compressor_);
        return false;
    }
    jpeg_create_compress(&compressor_);
    created_ = true;
    return true;
}

bool JpegCompressor::compress(JpegBuffer* buffer, const JpegPixels& pixels)
{
    if (pixels.empty() || !created_)
        return false;
    auto* row_table =
        static_cast<JSAMPROW*>(std::malloc(sizeof(JSAMPROW) * static_cast<std::size_t>(pixels.height)));
    if (!row_table)
        return false;
    if (setjmp(error_manager_.return_point)) {
        jpeg_abort_compress(&compressor_);
        std::free(row_table);
        return false;
    }

    set_jpeg_settings(&compressor_, pixels.width, pixels.height, pixels.layout);
    use_memory_destination(&compressor_, buffer);
    jpeg_start_compress(&compressor_, FALSE);

    fill_row_table(row_table, pixels);
    while (compressor_.next_scanline < compressor_.image_height)
        jpeg_write_scanlines(&compressor_, row_table + compressor_.next_scanline,
                             compressor_.image_height - compressor_.next_scanline);
    jpeg_finish_compress(&compressor_);
    std::free(row_table);
    return true;
}
