// One scan of the progressive script, encoded from the whole image's
// coefficients on a compression object of its own, so that the scans can be
// encoded at the same time and joined in order.
//
// Each scan's bytes depend only on the coefficients and the scan's own
// parameters: its Huffman tables are optimised for it alone, and nothing
// runs from one scan into the next. The object writes its coefficients as a
// transcoding does and is started at the scan, the library's master control
// told to begin there and to end after it.
#pragma once

#include <string>

#include "output/jpeg/jpeg_internals.h"
#include "output/jpeg/jpeg_memory_destination.h"
#include "output/jpeg/jpeg_pixels.h"

// The stream the object made: the start-of-image marker, for scan 0 also the
// frame header (quantisation tables and frame), the scan (its tables, its
// header and its data) and the end-of-image marker. False with the reason
// when the scan could not be encoded, or when the library's master control
// is not in the state the known versions leave it in.
bool encode_one_scan(const JpegPixels& pixels, jvirt_barray_ptr* coefficients, int scan, JpegBuffer* stream,
                     std::string* problem);
