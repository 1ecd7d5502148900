/*
 * Saves a packed DIB as a bitmap file. The DIB's byte count is worked out first, since the file
 * header is built from it and it bounds the write loop. Header and DIB then go through one
 * AtomicFile, committed only after the last piece.
 */
#include "output/bitmap_file.h"

#include <algorithm>
#include <cerrno>

#include "output/files/atomic_file.h"
#include "output/output_problem.h"

namespace {
enum : int { bi_compression = 16, bi_size_image = 20 };
enum : int { dib_not_saved = 0, dib_saved = 1 };
constexpr std::uint32_t uncompressed = 0;
} // namespace

std::uint32_t dib_file_bytes(std::uint8_t* dib)
{
    const std::uint32_t header_bytes = load_u32(dib);
    std::uint32_t bytes = header_bytes + dib_palette_size(dib);
    // The header size is tested first because a core header has no compression field to read.
    if (header_bytes == core_header_size || load_u32(dib + bi_compression) == uncompressed) {
        const auto pixels =
            static_cast<std::uint32_t>(dib_stride(dib_width(dib), dib_bit_count(dib)) * dib_height(dib));
        // In a core header this offset lies past the header, so the store would overwrite what
        // follows it.
        if (header_bytes != core_header_size)
            store_u32(dib + bi_size_image, pixels);
        bytes += pixels;
    } else {
        bytes += load_u32(dib + bi_size_image);
    }
    return bytes;
}

std::array<std::uint8_t, bitmap_file_header_size> bitmap_file_header(const std::uint8_t* dib,
                                                                     std::uint32_t dib_bytes)
{
    // The elements not listed start as zero, which fills the reserved bytes 6 to 9.
    std::array<std::uint8_t, bitmap_file_header_size> header{'B', 'M'};
    store_u32(&header[2], dib_bytes + bitmap_file_header_size);
    store_u32(&header[10], bitmap_file_header_size + load_u32(dib) + dib_palette_size(dib));
    return header;
}

OutputResult save_dib(std::uint8_t* dib, const char* file_name)
{
    if (!dib)
        return output_not_made(dib_not_saved, cannot_write(file_name, write_problem(ENOMEM)));
    // Must come before the writes, as it may change the size field inside the DIB.
    const std::uint32_t dib_bytes = dib_file_bytes(dib);
    const auto header = bitmap_file_header(dib, dib_bytes);

    AtomicFile file;
    bool written = file.open(file_name) && file.write(header.data(), header.size());
    // 70000 bytes go out as 32767, 32767 and 4466; a failed piece ends the loop.
    for (std::size_t done = 0; written && done < dib_bytes;) {
        const std::size_t piece = std::min<std::size_t>(bitmap_write_piece, dib_bytes - done);
        written = file.write(dib + done, piece);
        done += piece;
    }
    if (!written || !file.commit())
        return output_not_written(dib_not_saved, cannot_write(file_name, file.problem()));
    return output_written(dib_saved);
}
