/*
 * Reads and writes the fields of a packed bitmap byte by byte, so neither the machine's byte order
 * nor the alignment of a field matters. The first four bytes hold the header's own size, and each
 * reader uses them to choose between the two header layouts. The palette size follows from the
 * colour count, and the start of the pixels from the header and palette sizes. Going the other
 * way, allocate_dib gets the block and write_dib_header fills in its first 40 bytes.
 */
#include "output/packed_dib.h"

#include <cstring>

namespace {

// Offsets in the 40-byte header.
constexpr int bi_width = 4;
constexpr int bi_height = 8;
constexpr int bi_planes = 12;
constexpr int bi_bit_count = 14;
constexpr int bi_compression = 16;
constexpr int bi_size_image = 20;
constexpr int bi_clr_used = 32;
// Offsets in the core header.
constexpr int bc_width = 4;
constexpr int bc_height = 6;
constexpr int bc_bit_count = 10;

bool has_core_header(const std::uint8_t* dib)
{
    return load_u32(dib) == core_header_size;
}

} // namespace

std::uint32_t load_u32(const std::uint8_t* at)
{
    // Each byte is widened to 32 unsigned bits before its shift; as a plain int, a top byte of 128
    // or more would overflow when shifted by 24.
    return std::uint32_t{at[0]} | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
           (std::uint32_t{at[3]} << 24);
}

std::uint16_t load_u16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

void store_u32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void store_u16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::int64_t dib_stride(std::int64_t width, int bit_count)
{
    // Rounds the row's bits up to whole 32-bit words: 3 pixels of 24 bits give (72 + 31) / 32 = 3
    // words, so 12 bytes, of which 9 are pixels and 3 padding.
    return (width * bit_count + 31) / 32 * 4;
}

int dib_width(const std::uint8_t* dib)
{
    // The core header's 16-bit field is unsigned, while the 40-byte header's is signed and may
    // come back negative.
    return has_core_header(dib) ? load_u16(dib + bc_width)
                                : static_cast<std::int32_t>(load_u32(dib + bi_width));
}

int dib_height(const std::uint8_t* dib)
{
    return has_core_header(dib) ? load_u16(dib + bc_height)
                                : static_cast<std::int32_t>(load_u32(dib + bi_height));
}

int dib_bit_count(const std::uint8_t* dib)
{
    return load_u16(dib + (has_core_header(dib) ? bc_bit_count : bi_bit_count));
}

std::uint16_t dib_num_colors(const std::uint8_t* dib)
{
    if (!has_core_header(dib)) {
        const std::uint32_t used = load_u32(dib + bi_clr_used);
        if (used != 0)
            return static_cast<std::uint16_t>(used);
    }
    switch (dib_bit_count(dib)) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

int dib_palette_size(const std::uint8_t* dib)
{
    return dib_num_colors(dib) * (has_core_header(dib) ? 3 : 4);
}

const std::uint8_t* dib_bits(const std::uint8_t* dib)
{
    return dib + load_u32(dib) + dib_palette_size(dib);
}

std::uint8_t* dib_bits(std::uint8_t* dib)
{
    return dib + load_u32(dib) + dib_palette_size(dib);
}

void write_dib_header(std::uint8_t* header, int width, int height)
{
    std::memset(header, 0, info_header_size);
    store_u32(header, info_header_size);
    store_u32(header + bi_width, static_cast<std::uint32_t>(width));
    store_u32(header + bi_height, static_cast<std::uint32_t>(height));
    store_u16(header + bi_planes, 1);
    store_u16(header + bi_bit_count, 24);
    store_u32(header + bi_compression, 0);
    store_u32(header + bi_size_image, static_cast<std::uint32_t>(dib_stride(width, 24) * height));
}

PackedDib allocate_dib(int width, int height)
{
    PackedDib dib;
    // A negative side would turn into a huge byte count in the cast to size_t below.
    if (width < 1 || height < 1)
        return dib;
    // The product is worked out in 64 bits: 3 x 2 pixels need 40 + 12 * 2 = 64 bytes.
    if (dib.memory.allocate(info_header_size + static_cast<std::size_t>(dib_stride(width, 24) * height)))
        write_dib_header(dib.data(), width, height);
    return dib;
}
