// Windows bitmap files: a 14-byte file header followed by a packed DIB.
#pragma once

#include <array>
#include <cstdint>

#include "output/output_result.h"
#include "output/packed_dib.h"

constexpr int bitmap_file_header_size = 14;
// Writes go out in pieces no larger than this.
constexpr std::size_t bitmap_write_piece = 32767;

// The bytes of the DIB that a bitmap file holds: header, colour table and,
// for an uncompressed DIB, the pixel size recomputed from width, bit count
// and height (stored back into biSizeImage).
std::uint32_t dib_file_bytes(std::uint8_t* dib);

// "BM", the file size, two reserved zeros and the offset of the pixel rows.
std::array<std::uint8_t, bitmap_file_header_size> bitmap_file_header(const std::uint8_t* dib,
                                                                     std::uint32_t dib_bytes);

// Writes the DIB behind its file header, replacing any file of that name.
// The code is 1 when the file was written, else 0. A DIB that could not be
// made (null) is not made, and no file is touched; a file that cannot be
// created or written is made but not written.
OutputResult save_dib(std::uint8_t* dib, const char* file_name);
