#include "output/jpeg/jpeg_coefficient_bands.h"

#include <algorithm>
#include <vector>

#include "output/jpeg/jpeg_settings.h"

namespace {

// The coefficient step of a band's compression object: where the library
// would keep the blocks for its own scans, they go to the shared arrays.
struct BandCoefficientStep {
    jpeg_c_coef_controller library_side;
    const JBLOCKARRAY* image_rows; // every block row of each component's array
    int first_mcu_row;             // the band's first MCU row in the image
    int mcu_row = 0;               // the band's MCU row the next call fills
};

void start_pass_nothing_to_do(j_compress_ptr, J_BUF_MODE)
{
}

// One MCU row of downsampled samples, each component's block rows through
// the library's forward DCT and quantisation straight into the arrays.
boolean store_mcu_row(j_compress_ptr band, JSAMPIMAGE samples)
{
    auto* step = reinterpret_cast<BandCoefficientStep*>(band->coef);
    for (int ci = 0; ci < band->num_components; ++ci) {
        jpeg_component_info* component = &band->comp_info[ci];
        const int rows_per_mcu = component->v_samp_factor;
        const int first_in_band = step->mcu_row * rows_per_mcu;
        // The image's last MCU row may hold fewer real block rows.
        const int block_rows =
            std::min(rows_per_mcu, static_cast<int>(component->height_in_blocks) - first_in_band);
        JBLOCKARRAY target = step->image_rows[ci] + (step->first_mcu_row + step->mcu_row) * rows_per_mcu;
        for (int row = 0; row < block_rows; ++row)
            (*band->fdct->forward_DCT)(band, component, samples[ci], target[row],
                                       static_cast<JDIMENSION>(row * DCTSIZE), 0, component->width_in_blocks);
    }
    ++step->mcu_row;
    return TRUE;
}

// A band's object writes its headers somewhere; nobody reads them.
struct DiscardingDestination {
    jpeg_destination_mgr library_side;
    JOCTET scratch[4096];
};

void offer_scratch(j_compress_ptr compressor)
{
    auto* destination = reinterpret_cast<DiscardingDestination*>(compressor->dest);
    destination->library_side.next_output_byte = destination->scratch;
    destination->library_side.free_in_buffer = sizeof destination->scratch;
}

boolean discard_scratch(j_compress_ptr compressor)
{
    offer_scratch(compressor);
    return TRUE;
}

void keep_nothing(j_compress_ptr)
{
}

constexpr long divide_rounding_up(long a, long b)
{
    return (a + b - 1) / b;
}

} // namespace

JpegCoefficients::~JpegCoefficients()
{
    jpeg_destroy_compress(&owner_);
}

bool JpegCoefficients::allocate(const JpegPixels& pixels, std::string* problem)
{
    owner_.err = install_error_trap(&trap_);
    if (setjmp(trap_.return_point)) {
        *problem = trap_.text;
        return false;
    }
    jpeg_create_compress(&owner_);
    set_jpeg_settings(&owner_, pixels.width, pixels.height, pixels.layout);
    int max_h = 1;
    int max_v = 1;
    for (int ci = 0; ci < owner_.num_components; ++ci) {
        max_h = std::max(max_h, owner_.comp_info[ci].h_samp_factor);
        max_v = std::max(max_v, owner_.comp_info[ci].v_samp_factor);
    }
    height_ = pixels.height;
    mcu_height_ = max_v * DCTSIZE;
    mcu_rows_ = static_cast<int>(divide_rounding_up(pixels.height, mcu_height_));
    auto* memory = owner_.mem;
    auto* common = reinterpret_cast<j_common_ptr>(&owner_);
    for (int ci = 0; ci < owner_.num_components; ++ci) {
        const jpeg_component_info& component = owner_.comp_info[ci];
        // The library's own block counts, padded to whole MCUs as its scans read them.
        const long across = divide_rounding_up(long(pixels.width) * component.h_samp_factor, max_h * DCTSIZE);
        const long down = divide_rounding_up(long(pixels.height) * component.v_samp_factor, max_v * DCTSIZE);
        blocks_[ci] = across * down;
        const auto columns = static_cast<JDIMENSION>(divide_rounding_up(across, component.h_samp_factor) *
                                                     component.h_samp_factor);
        const auto rows = static_cast<JDIMENSION>(mcu_rows_ * component.v_samp_factor);
        arrays_[ci] = (*memory->request_virt_barray)(common, JPOOL_IMAGE, FALSE, columns, rows, rows);
    }
    (*memory->realize_virt_arrays)(common);
    // Taken whole once, here: the bands then write their own rows without
    // the memory manager, which is not made for several threads.
    for (int ci = 0; ci < owner_.num_components; ++ci)
        rows_[ci] = (*memory->access_virt_barray)(common, arrays_[ci], 0,
                                                  mcu_rows_ * owner_.comp_info[ci].v_samp_factor, TRUE);
    return true;
}

bool JpegCoefficients::transform_band(const JpegPixels& pixels, int first, int end,
                                      std::string* problem) const
{
    const int top = first * mcu_height_;
    const int bottom = std::min(pixels.height, end * mcu_height_);
    std::vector<JSAMPROW> rows(static_cast<std::size_t>(bottom - top));
    for (int y = top; y < bottom; ++y)
        rows[static_cast<std::size_t>(y - top)] = const_cast<JSAMPROW>(pixels.row(y));

    jpeg_compress_struct band{};
    JpegErrorTrap trap;
    DiscardingDestination discard{{nullptr, 0, offer_scratch, discard_scratch, keep_nothing}, {}};
    BandCoefficientStep step{{start_pass_nothing_to_do, store_mcu_row}, rows_, first};
    band.err = install_error_trap(&trap);
    if (setjmp(trap.return_point)) {
        jpeg_destroy_compress(&band);
        *problem = trap.text;
        return false;
    }
    jpeg_create_compress(&band);
    set_jpeg_settings(&band, pixels.width, bottom - top, pixels.layout);
    // One sequential pass: the band's object makes no whole-image buffers.
    band.num_scans = 0;
    band.scan_info = nullptr;
    band.dest = &discard.library_side;
    jpeg_start_compress(&band, FALSE);
    band.coef = &step.library_side;
    while (band.next_scanline < band.image_height)
        jpeg_write_scanlines(&band, rows.data() + band.next_scanline, band.image_height - band.next_scanline);
    jpeg_destroy_compress(&band);
    return true;
}
