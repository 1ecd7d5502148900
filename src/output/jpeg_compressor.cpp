#include "output/jpeg_compressor.h"

#include <csetjmp>
#include <cstdlib>

#include "output/fatal_error_report.h"

// The return point is a setjmp buffer and the error step leaves by longjmp,
// the library's own way of ending a compression early. Between the two lie
// only C frames and functions here whose locals need no destruction, so the
// jump skips nothing that C++ would have to clean up.

namespace {

struct ErrorManager {
    jpeg_error_mgr library_side;
    std::jmp_buf return_point;
};

jpeg_compress_struct compressor;
ErrorManager error_manager;

[[noreturn]] void on_jpeg_fatal_error(j_common_ptr object)
{
    char text[JMSG_LENGTH_MAX];
    (*object->err->format_message)(object, text);
    report_jpeg_fatal_error(text);
    std::longjmp(reinterpret_cast<ErrorManager*>(object->err)->return_point, 1);
}

// Entry i is the image's row i from the top.
void fill_row_table(JSAMPROW* row_table, const JpegPixels& pixels)
{
    for (int i = 0; i < pixels.height; ++i)
        row_table[i] = const_cast<JSAMPROW>(pixels.row(i));
}

} // namespace

bool create_jpeg_compressor()
{
    compressor.err = jpeg_std_error(&error_manager.library_side);
    error_manager.library_side.error_exit = on_jpeg_fatal_error;
    if (setjmp(error_manager.return_point)) {
        jpeg_destroy_compress(&compressor);
        return false;
    }
    jpeg_create_compress(&compressor);
    return true;
}

void destroy_jpeg_compressor()
{
    jpeg_destroy_compress(&compressor);
}

bool compress_to_jpeg(JpegBuffer* buffer, const JpegPixels& pixels)
{
    if (pixels.empty())
        return false;
    auto* row_table =
        static_cast<JSAMPROW*>(std::malloc(sizeof(JSAMPROW) * static_cast<std::size_t>(pixels.height)));
    if (!row_table)
        return false;
    if (setjmp(error_manager.return_point)) {
        jpeg_abort_compress(&compressor);
        std::free(row_table);
        return false;
    }

    set_jpeg_settings(&compressor, pixels.width, pixels.height, pixels.layout);
    use_memory_destination(&compressor, buffer);
    jpeg_start_compress(&compressor, FALSE);

    fill_row_table(row_table, pixels);
    while (compressor.next_scanline < compressor.image_height)
        jpeg_write_scanlines(&compressor, row_table + compressor.next_scanline,
                             compressor.image_height - compressor.next_scanline);
    jpeg_finish_compress(&compressor);
    std::free(row_table);
    return true;
}
