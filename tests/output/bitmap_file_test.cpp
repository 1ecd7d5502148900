/*
 * Saves device-independent bitmaps with save_dib and checks the result byte by byte and through
 * Qt's own BMP reader. Each test makes a scratch folder, and those that need a bitmap turn a
 * QImage into a packed DIB first. The file has to be a 14-byte header followed by the DIB
 * unchanged, with rows stored bottom up. The failure cases check what OutputResult reports and
 * which files are left on disk.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cerrno>
#include <cstring>

#include "output/bitmap_file.h"
#include "output/bitmap_to_dib.h"
#include "output/output_test_support.h"

namespace {

// An image whose every pixel differs from its neighbours, so that a row or
// colour mix-up shows.
QImage pattern_image(int width, int height)
{
    QImage image(width, height, QImage::Format_BGR888);
    // Red follows x alone and green y alone, wrapping at 256: pixel (40, 20) has red 280 & 255 =
    // 24, green 260 & 255 = 4 and blue 60.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, (x + y) & 255));
    return image;
}

struct BitmapFileCase {
    int width, height;
    std::size_t file_size;
    std::uint32_t stride;
};

TEST(bitmap_file, the_file_is_header_and_dib_with_the_sizes_filled_in)
{
    ScratchDir folder;
    // Rows are padded to a multiple of 4 bytes: 101 pixels take 303 bytes, stored as 304, and with
    // 54 bytes of headers the file has 358.
    const BitmapFileCase cases[] = {{100, 50, 15054, 300}, {101, 1, 358, 304}, {1, 1, 58, 4}};
    for (const BitmapFileCase& c : cases) {
        PackedDib dib = bitmap_to_dib(pattern_image(c.width, c.height));
        // The same name serves each case and the files get smaller, so bytes left over from the
        // case before would show in the size.
        const std::string path = folder.path("chart.bmp");
        ASSERT_TRUE(save_dib(dib.data(), path.c_str()).ok());
        const Bytes file = read_bytes(path);
        ASSERT_EQ(file.size(), c.file_size) << c.width << " x " << c.height;
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(load_u32(&file[2]), c.file_size);
        EXPECT_EQ(load_u32(&file[6]), 0u); // both reserved words
        EXPECT_EQ(load_u32(&file[10]), 54u);
        // The image size field lies 20 bytes into the DIB header and counts the row padding too.
        EXPECT_EQ(load_u32(&file[14 + 20]), c.stride * c.height);
        EXPECT_TRUE(std::equal(file.begin() + 14, file.end(), dib.data()));
    }
}

TEST(bitmap_file, a_large_dib_is_written_whole_and_reads_back_pixel_for_pixel)
{
    ScratchDir folder;
    const QImage image = pattern_image(301, 207); // 187 KB of rows: several write pieces
    PackedDib dib = bitmap_to_dib(image);
    const std::string path = folder.path("large.bmp");
    ASSERT_TRUE(save_dib(dib.data(), path.c_str()).ok());
    EXPECT_EQ(read_bytes(path).size(), 14 + dib.size());

    const QImage back(QString::fromStdString(path));
    ASSERT_FALSE(back.isNull());
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(back.pixel(x, y), image.pixel(x, y)) << x << ", " << y;
}

TEST(bitmap_file, the_first_row_in_the_file_is_the_bottom_row)
{
    ScratchDir folder;
    QImage image(4, 2, QImage::Format_BGR888);
    image.fill(Qt::white);
    // Row 1 is the bottom one, so its red pixel must come right after the 54 header bytes, stored
    // as blue, green, red. The top row would give three bytes of 255.
    image.setPixel(0, 1, qRgb(255, 0, 0));
    PackedDib dib = bitmap_to_dib(image);
    const std::string path = folder.path("rows.bmp");
    ASSERT_TRUE(save_dib(dib.data(), path.c_str()).ok());
    const Bytes file = read_bytes(path);
    EXPECT_EQ((Bytes{file[54], file[55], file[56]}), (Bytes{0, 0, 255}));
}

TEST(bitmap_file, no_dib_touches_no_file)
{
    ScratchDir folder;
    const std::string path = folder.path("none.bmp");
    const OutputResult result = save_dib(nullptr, path.c_str());
    EXPECT_EQ(result.code, 0);
    EXPECT_FALSE(result.made);
    EXPECT_FALSE(result.written);
    // A null DIB is reported as a lack of memory, and made stays false because there was no bitmap
    // to write.
    EXPECT_EQ(result.problem, "cannot write " + path + ": " + std::strerror(ENOMEM));
    EXPECT_FALSE(file_exists(path));
}

TEST(bitmap_file, an_existing_file_is_replaced_and_a_failed_write_keeps_it)
{
    ScratchDir folder;
    const std::string path = folder.path("chart.bmp");
    // Longer than the new file of 54 + 60 * 10 = 654 bytes, so a file that was overwritten but not
    // cut short would fail the size check.
    write_bytes(path, Bytes(5000, 'x'));
    PackedDib dib = bitmap_to_dib(pattern_image(20, 10));
    const OutputResult saved = save_dib(dib.data(), path.c_str());
    ASSERT_TRUE(saved.ok()) << saved.problem;
    EXPECT_EQ(saved.code, 1);
    EXPECT_EQ(saved.problem, "");
    const Bytes written = read_bytes(path);
    EXPECT_EQ(written.size(), 14 + dib.size());

    // Uses the saved file as if it were a folder, so opening the target fails whatever the user's
    // permissions. The bitmap exists by then, hence made without written.
    const std::string under_a_file = path + "/inner.bmp";
    const OutputResult result = save_dib(dib.data(), under_a_file.c_str());
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.made);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.problem, "cannot write " + under_a_file + ": Not a directory");
    EXPECT_EQ(read_bytes(path), written);
}

} // namespace
