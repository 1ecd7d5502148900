#include "output/jpeg_compressor.h"

#include <csetjmp>
#include <cstdlib>

#include "output/fatal_error_report.h"
#include "output/packed_dib.h"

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

void set_stream_fields(JpegBuffer* buffer, int width, int height)
{
    jpeg_suppress_tables(&compressor, TRUE);
    use_memory_destination(&compressor, buffer);
    compressor.image_width = static_cast<JDIMENSION>(width);
    compressor.image_height = static_cast<JDIMENSION>(height);
    compressor.input_components = 3;
    // The DIB's own byte order; the library converts to YCbCr from it.
    compressor.in_color_space = JCS_EXT_BGR;
    compressor.optimize_coding = FALSE;
}

// Entry i is the image's row i from the top, which the DIB stores last-but-i.
void fill_row_table(JSAMPROW* row_table, const std::uint8_t* pixel_rows, int width, int height)
{
    const std::int64_t stride = dib_stride(width, 24);
    for (int i = 0; i < height; ++i)
        row_table[i] = const_cast<JSAMPROW>(pixel_rows + (height - 1 - i) * stride);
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

bool compress_to_jpeg(JpegBuffer* buffer, const std::uint8_t* pixel_rows, int width, int height)
{
    if (!pixel_rows || width <= 0 || height <= 0)
        return false;
    auto* row_table =
        static_cast<JSAMPROW*>(std::malloc(sizeof(JSAMPROW) * static_cast<std::size_t>(height)));
    if (!row_table)
        return false;
    if (setjmp(error_manager.return_point)) {
        jpeg_abort_compress(&compressor);
        std::free(row_table);
        return false;
    }

    set_stream_fields(buffer, width, height);
    jpeg_set_defaults(&compressor);
    set_stream_fields(buffer, width, height);
    compressor.dct_method = JDCT_ISLOW;
    jpeg_set_quality(&compressor, jpeg_quality, TRUE);
    jpeg_simple_progression(&compressor);
    compressor.write_JFIF_header = FALSE;
    compressor.write_Adobe_marker = FALSE;
    jpeg_start_compress(&compressor, FALSE);

    fill_row_table(row_table, pixel_rows, width, height);
    while (compressor.next_scanline < compressor.image_height)
        jpeg_write_scanlines(&compressor, row_table + compressor.next_scanline,
                             compressor.image_height - compressor.next_scanline);
    jpeg_finish_compress(&compressor);
    std::free(row_table);
    return true;
}
