#include "output/jpeg/jpeg_scan_encoder.h"

#include "output/jpeg/jpeg_error_trap.h"
#include "output/jpeg/jpeg_settings.h"

namespace {

#if ORV_JPEG_INTERNALS_KNOWN
// The leading fields of the library's private master-control record
// (my_comp_master in libjpeg-turbo's jcmaster.h, the same from 2.0 to 3.0).
struct LibraryMaster {
    jpeg_comp_master pub;
    int pass_type; // 1: a Huffman optimisation pass, each scan's first
    int pass_number;
    int total_passes;
    int scan_number;
};
constexpr int huffman_optimisation_pass = 1;

// A transcoding object with optimised tables begins with scan 0's
// optimisation pass and makes two passes per scan; anything else is a
// library this does not know.
bool start_at_scan(j_compress_ptr compressor, int scan)
{
    auto* master = reinterpret_cast<LibraryMaster*>(compressor->master);
    const bool as_known = compressor->optimize_coding && master->pass_type == huffman_optimisation_pass &&
                          master->pass_number == 0 && master->scan_number == 0 &&
                          master->total_passes == 2 * compressor->num_scans;
    if (!as_known || scan < 0 || scan >= compressor->num_scans)
        return false;
    master->scan_number = scan;
    master->pass_number = 2 * scan;
    master->total_passes = 2 * scan + 2;
    return true;
}
#else
bool start_at_scan(j_compress_ptr, int)
{
    return false;
}
#endif

} // namespace

bool encode_one_scan(const JpegPixels& pixels, jvirt_barray_ptr* coefficients, int scan, JpegBuffer* stream,
                     std::string* problem)
{
    jpeg_compress_struct compressor{};
    JpegErrorTrap trap;
    compressor.err = install_error_trap(&trap);
    if (setjmp(trap.return_point)) {
        jpeg_destroy_compress(&compressor);
        *problem = trap.text;
        return false;
    }
    jpeg_create_compress(&compressor);
    set_jpeg_settings(&compressor, pixels.width, pixels.height, pixels.layout);
    use_memory_destination(&compressor, stream);
    jpeg_write_coefficients(&compressor, coefficients);
    if (!start_at_scan(&compressor, scan)) {
        jpeg_destroy_compress(&compressor);
        *problem = "the JPEG library's passes are not the ones this program knows";
        return false;
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    return true;
}
