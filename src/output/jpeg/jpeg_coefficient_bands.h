// The whole image's quantised DCT blocks, made band by band on several
// threads: the forward pass of a compression.
//
// Each band of rows goes through the library's own colour conversion,
// downsampling and forward DCT on a compression object of its own, whose
// coefficient step is replaced by one that stores the blocks into the arrays
// all bands share. A block depends only on the pixels of its own MCU (the
// settings smooth nothing), so bands cut at MCU rows give exactly the blocks
// of one pass over the whole image.
#pragma once

#include <algorithm>
#include <string>

#include "output/jpeg/jpeg_error_trap.h"
#include "output/jpeg/jpeg_internals.h"
#include "output/jpeg/jpeg_pixels.h"

class JpegCoefficients {
public:
    JpegCoefficients() = default;
    ~JpegCoefficients();
    JpegCoefficients(const JpegCoefficients&) = delete;
    JpegCoefficients& operator=(const JpegCoefficients&) = delete;

    // The arrays for the pixels' size under the program's settings; false
    // with the library's reason when they cannot be had.
    bool allocate(const JpegPixels& pixels, std::string* problem);

    int mcu_rows() const { return mcu_rows_; }
    // The pixel row an MCU row begins with (the image's height past the last).
    int pixel_rows(int mcu_row) const { return std::min(height_, mcu_row * mcu_height_); }
    // Fills MCU rows [first, end) from the pixels; bands that do not overlap
    // may be filled at the same time.
    bool transform_band(const JpegPixels& pixels, int first, int end, std::string* problem) const;

    jvirt_barray_ptr* arrays() { return arrays_; }
    // The progressive script the settings give, and the blocks of a component.
    const jpeg_scan_info* scans() const { return owner_.scan_info; }
    int scan_count() const { return owner_.num_scans; }
    long blocks(int component) const { return blocks_[component]; }

private:
    jpeg_compress_struct owner_{}; // its memory holds the arrays
    JpegErrorTrap trap_;
    int height_ = 0;
    int mcu_height_ = 0; // pixel rows per MCU row
    int mcu_rows_ = 0;
    jvirt_barray_ptr arrays_[MAX_COMPONENTS] = {};
    JBLOCKARRAY rows_[MAX_COMPONENTS] = {};
    long blocks_[MAX_COMPONENTS] = {};
};
