#include "output/jpeg/jpeg_settings.h"

namespace {

struct LayoutFields {
    J_COLOR_SPACE color_space;
    int components;
};

constexpr LayoutFields layout_fields(JpegPixelLayout layout)
{
    switch (layout) {
    case JpegPixelLayout::bgr24:
        return {JCS_EXT_BGR, 3};
    case JpegPixelLayout::bgrx32:
        return {JCS_EXT_BGRX, 4};
    case JpegPixelLayout::xrgb32:
        return {JCS_EXT_XRGB, 4};
    }
    return {JCS_EXT_BGR, 3};
}

} // namespace

void set_jpeg_settings(j_compress_ptr compressor, int width, int height, JpegPixelLayout layout)
{
    const LayoutFields fields = layout_fields(layout);
    compressor->image_width = static_cast<JDIMENSION>(width);
    compressor->image_height = static_cast<JDIMENSION>(height);
    compressor->input_components = fields.components;
    // The pixels' own byte order; the library converts to YCbCr from it.
    compressor->in_color_space = fields.color_space;
    jpeg_set_defaults(compressor);
    // The defaults' Huffman tables are never written: the progressive scans
    // write the optimal ones they compute.
    jpeg_suppress_tables(compressor, TRUE);
    compressor->optimize_coding = FALSE;
    compressor->dct_method = JDCT_ISLOW;
    jpeg_set_quality(compressor, jpeg_quality, TRUE);
    jpeg_simple_progression(compressor);
    compressor->write_JFIF_header = FALSE;
    compressor->write_Adobe_marker = FALSE;
}
