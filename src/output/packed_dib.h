// The packed device-independent bitmap: one block holding a 40-byte
// BITMAPINFOHEADER, the colour table and the pixel rows, bottom row first,
// each row blue-green-red triples padded with zeros to a multiple of 4 bytes.
// All integers little-endian. Bitmap files and the JPEG export are written
// from it, so its bytes are those a Windows reader expects.
//
// The accessors also read the older 12-byte core header (16-bit width and
// height, 3-byte colour entries) so that any DIB handed to them is measured
// right, although only the 40-byte kind is made here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "output/image_memory.h"

constexpr std::uint32_t info_header_size = 40;
constexpr std::uint32_t core_header_size = 12;

// Bytes per pixel row: ((width x bits + 31) / 32) x 4.
std::int64_t dib_stride(std::int64_t width, int bit_count);

int dib_width(const std::uint8_t* dib);
int dib_height(const std::uint8_t* dib);
int dib_bit_count(const std::uint8_t* dib);
// Colour-table entries: biClrUsed when a 40-byte header gives it, else 2, 16
// or 256 for 1, 4 or 8 bits a pixel, else none.
std::uint16_t dib_num_colors(const std::uint8_t* dib);
// Colour-table bytes: 4 an entry after a 40-byte header, 3 after a core header.
int dib_palette_size(const std::uint8_t* dib);
const std::uint8_t* dib_bits(const std::uint8_t* dib);
std::uint8_t* dib_bits(std::uint8_t* dib);

// Little-endian fields at any offset.
std::uint32_t load_u32(const std::uint8_t* at);
std::uint16_t load_u16(const std::uint8_t* at);
void store_u32(std::uint8_t* at, std::uint32_t value);
void store_u16(std::uint8_t* at, std::uint16_t value);

// A packed DIB owned by whoever asked for it; empty when it could not be made.
struct PackedDib {
    ImageMemory memory;

    explicit operator bool() const { return bool(memory); }
    std::uint8_t* data() { return memory.data(); }
    const std::uint8_t* data() const { return memory.data(); }
    std::size_t size() const { return memory.size(); }
};

// The 40-byte header of a 24-bit DIB of width x height pixels.
void write_dib_header(std::uint8_t* dib, int width, int height);

// A 24-bit DIB of width x height pixels: header filled in, pixels zero.
// Empty if the memory cannot be had.
PackedDib allocate_dib(int width, int height);
