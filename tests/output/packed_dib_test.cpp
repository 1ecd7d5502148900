/*
 * Checks the packed DIB block, a header, an optional palette and the pixel rows in one piece, byte
 * by byte. Blocks made by allocate_dib and hand-built headers go through the accessors, which must
 * find the size, colours and pixels for both header kinds. Small images turned by bitmap_to_dib
 * then show the row order, colour order and padding.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "output/bitmap_to_dib.h"
#include "output/packed_dib.h"

namespace {

// Ten pixels of three bytes make 30, padded to 32; five such rows are 160 bytes, and the 40-byte
// header brings the block to 200.
TEST(packed_dib, a_10_by_5_block_is_200_bytes_with_the_header_filled_in)
{
    const PackedDib dib = allocate_dib(10, 5);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib.size(), 200u);
    const std::uint8_t* header = dib.data();
    EXPECT_EQ(load_u32(header), 40u);
    EXPECT_EQ(dib_width(header), 10);
    EXPECT_EQ(dib_height(header), 5);
    EXPECT_EQ(load_u16(header + 12), 1); // planes
    EXPECT_EQ(dib_bit_count(header), 24);
    EXPECT_EQ(load_u32(header + 16), 0u);   // uncompressed
    EXPECT_EQ(load_u32(header + 20), 160u); // 32-byte rows
    for (int offset = 24; offset < 40; offset += 4)
        EXPECT_EQ(load_u32(header + offset), 0u) << offset;
    EXPECT_EQ(dib_num_colors(header), 0);
    EXPECT_EQ(dib_bits(header), header + 40);
}

// Bits are rounded up to whole groups of 32: 101 pixels need 303 bytes and get 304, and nine
// one-bit pixels need two bytes and get four.
TEST(packed_dib, rows_are_padded_to_four_bytes)
{
    EXPECT_EQ(dib_stride(1, 24), 4);
    EXPECT_EQ(dib_stride(10, 24), 32);
    EXPECT_EQ(dib_stride(101, 24), 304);
    EXPECT_EQ(dib_stride(1150, 24), 3452);
    EXPECT_EQ(dib_stride(9, 1), 4);
}

TEST(packed_dib, sizes_that_cannot_be_made_give_no_block)
{
    EXPECT_FALSE(allocate_dib(0, 5));
    EXPECT_FALSE(allocate_dib(5, -1));
}

// A header of the given kind with a bit count and colours-used field.
std::vector<std::uint8_t> header_of(std::uint32_t size, int bit_count, std::uint32_t colours_used = 0)
{
    // Leaves room for the largest palette, 256 entries of four bytes, so that no accessor points
    // past the vector.
    std::vector<std::uint8_t> header(size + 256 * 4, 0);
    store_u32(header.data(), size);
    // The short header keeps width and height in 16 bits each and has no colours-used field, so
    // colours_used is ignored for it.
    if (size == core_header_size) {
        store_u16(&header[4], 33);
        store_u16(&header[6], 22);
        store_u16(&header[10], static_cast<std::uint16_t>(bit_count));
    } else {
        store_u32(&header[4], 33);
        store_u32(&header[8], 22);
        store_u16(&header[14], static_cast<std::uint16_t>(bit_count));
        store_u32(&header[32], colours_used);
    }
    return header;
}

TEST(packed_dib, the_accessors_follow_the_colour_count_rule_for_both_header_kinds)
{
    // A colours-used field that is not zero wins over the bit count, even at 24 bits: 3 colours
    // give 12 palette bytes. With zero, the bit count decides, and 24 bits have no palette.
    // Entries take four bytes behind the 40-byte header and three behind the 12-byte one, hence
    // 1024 against 768 for 256 colours.
    struct Case {
        std::uint32_t header_size;
        int bit_count;
        std::uint32_t colours_used;
        int colours;
        int palette_bytes;
    };
    const Case cases[] = {
        {40, 1, 0, 2, 8},   {40, 4, 0, 16, 64}, {40, 8, 0, 256, 1024}, {40, 24, 0, 0, 0}, {40, 8, 20, 20, 80},
        {40, 24, 3, 3, 12}, {12, 1, 0, 2, 6},   {12, 8, 0, 256, 768},  {12, 24, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto header = header_of(c.header_size, c.bit_count, c.colours_used);
        EXPECT_EQ(dib_width(header.data()), 33);
        EXPECT_EQ(dib_height(header.data()), 22);
        EXPECT_EQ(dib_num_colors(header.data()), c.colours) << c.header_size << "/" << c.bit_count;
        EXPECT_EQ(dib_palette_size(header.data()), c.palette_bytes) << c.header_size << "/" << c.bit_count;
        EXPECT_EQ(dib_bits(header.data()) - header.data(), c.header_size + c.palette_bytes);
    }
}

TEST(bitmap_to_dib, rows_go_bottom_up_in_blue_green_red_with_zero_padding)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0)); // top left red
    image.setPixel(2, 1, qRgb(0, 0, 255)); // bottom right blue
    image.setPixel(1, 1, qRgb(10, 20, 30));

    const PackedDib dib = bitmap_to_dib(image);
    ASSERT_TRUE(dib);
    // Three pixels take 9 bytes, padded to 12 a row.
    EXPECT_EQ(dib.size(), 40u + 2 * 12);
    // The first row in memory is the image's lowest, so the row behind it is the top one.
    const std::uint8_t* bottom = dib_bits(dib.data());
    const std::uint8_t* top = bottom + 12;
    const std::vector<std::uint8_t> bottom_row(bottom, bottom + 12), top_row(top, top + 12);
    EXPECT_EQ(bottom_row, (std::vector<std::uint8_t>{255, 255, 255, 30, 20, 10, 255, 0, 0, 0, 0, 0}));
    EXPECT_EQ(top_row, (std::vector<std::uint8_t>{0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0}));
}

TEST(bitmap_to_dib, a_null_image_gives_no_dib)
{
    EXPECT_FALSE(bitmap_to_dib(QImage()));
}

} // namespace
