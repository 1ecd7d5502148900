/*
 * Compresses small pictures held as DIBs and examines the resulting JPEG streams: their markers,
 * size, colours and row order, and what happens on bad input. A compressor is constructed with a
 * display for fatal errors, then create() must succeed before compress() fills a JpegBuffer, which
 * the caller releases. Errors are provoked with a width beyond the format's limit, and the tests
 * follow the report to the display, to standard error or to the right one of two threads.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "output/bitmap_to_dib.h"
#include "output/jpeg/fatal_error_report.h"
#include "output/jpeg/jpeg_compressor.h"
#include "output/output_test_support.h"

namespace {

// Returns an empty stream when compression fails, so callers notice it through their size or
// decoding checks. The stream is copied out before the buffer is released, and the DIB stays alive
// for the whole call because the compressor reads its pixels from there.
Bytes compress_image(const QImage& image)
{
    PackedDib dib = bitmap_to_dib(image);
    JpegBuffer buffer;
    Bytes stream;
    JpegCompressor compressor(nullptr);
    EXPECT_TRUE(compressor.create());
    if (compressor.compress(&buffer, dib_pixels(dib_bits(dib.data()), image.width(), image.height())))
        stream.assign(buffer.data, buffer.data + buffer.size);
    release_jpeg_buffer(buffer);
    return stream;
}

// Red on the left half, blue on the right, white below: a swap of red and
// blue or a flip of the rows shows at once.
QImage two_colour_image(int width, int height)
{
    QImage image(width, height, QImage::Format_BGR888);
    image.fill(Qt::white);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return image;
}

// The first and last two bytes are the start and end markers of a JPEG. In the header, 0xC2
// announces a progressive frame and 0xC0 a baseline one; 0xE0 would carry JFIF data and 0xEE Adobe
// data.
TEST(jpeg_compressor, the_stream_is_progressive_without_jfif_or_adobe_marker)
{
    const Bytes stream = compress_image(two_colour_image(200, 100));
    ASSERT_GT(stream.size(), 4u);
    EXPECT_EQ(stream[0], 0xFF);
    EXPECT_EQ(stream[1], 0xD8);
    EXPECT_EQ(stream[stream.size() - 2], 0xFF);
    EXPECT_EQ(stream[stream.size() - 1], 0xD9);
    const std::vector<int> markers = jpeg_header_markers(stream);
    EXPECT_NE(std::find(markers.begin(), markers.end(), 0xC2), markers.end());
    EXPECT_EQ(std::find(markers.begin(), markers.end(), 0xC0), markers.end());
    EXPECT_EQ(std::find(markers.begin(), markers.end(), 0xE0), markers.end());
    EXPECT_EQ(std::find(markers.begin(), markers.end(), 0xEE), markers.end());
    EXPECT_NE(std::find(markers.begin(), markers.end(), 0xDB), markers.end()); // quantisation tables
    EXPECT_NE(std::find(markers.begin(), markers.end(), 0xC4), markers.end()); // Huffman tables
}

TEST(jpeg_compressor, decodes_to_the_same_size_and_true_colours_top_row_first)
{
    const DecodedJpeg image = decode_jpeg(compress_image(two_colour_image(200, 100)));
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 100);
    EXPECT_TRUE(image.progressive);
    // Of the 200 x 100 picture, (40, 20) lies in the red part, (160, 20) in the blue and (100, 80)
    // in the white. Rows in reverse order would put white at the first two points, and the limits
    // of 16 would fail.
    EXPECT_GT(image.red(40, 20), 240);
    EXPECT_LT(image.blue(40, 20), 16);
    EXPECT_GT(image.blue(160, 20), 240);
    EXPECT_LT(image.red(160, 20), 16);
    EXPECT_GT(image.green(100, 80), 240);
}

TEST(jpeg_compressor, widths_that_are_no_multiple_of_four_are_not_sheared)
{
    // Pixel rows of 37 x 3 = 111 bytes are padded to 112 in a DIB, so a stride that forgets the
    // padding drifts by one byte per row. The narrow widths have no room for the colour samples
    // and are checked for size alone.
    for (int width : {1, 3, 5, 37, 1151}) {
        const DecodedJpeg image = decode_jpeg(compress_image(two_colour_image(width, 80)));
        ASSERT_TRUE(image.ok) << width;
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, 80);
        // A wrong row stride would move each row further and rotate its colours.
        for (int y = 24; width >= 37 && y < 36; ++y) {
            // For width 37 the colours meet at column 18, so columns 8 and 28 are read, ten away
            // from the blurred edge. Rows 24 to 35 likewise keep clear of the white that starts at
            // row 40.
            EXPECT_GT(image.red(width / 2 - 10, y), 230) << width << " row " << y;
            EXPECT_GT(image.blue(width / 2 + 10, y), 230) << width << " row " << y;
        }
    }
}

TEST(jpeg_compressor, tiny_and_long_streams_are_held_whole)
{
    const Bytes tiny = compress_image(two_colour_image(4, 4));
    // The raw pixels take 48 bytes, so a buffer sized by them would be too small for the stream
    // with its headers and tables.
    EXPECT_GT(tiny.size(), 4u * 4 * 3); // longer than the pixels themselves
    EXPECT_TRUE(decode_jpeg(tiny).ok);

    QImage noise(700, 700, QImage::Format_BGR888);
    // The fixed seed gives the same noise on each run. Noise hardly compresses, which makes the
    // stream long enough to pass the size check below.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width() * 3 / 4);
    const Bytes stream = compress_image(noise);
    EXPECT_GT(stream.size(), 2 * jpeg_window_size);
    const DecodedJpeg decoded = decode_jpeg(stream);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.height, 700);
}

TEST(jpeg_compressor, missing_pixels_or_a_zero_side_fail_at_once)
{
    JpegBuffer buffer;
    const std::uint8_t pixels[16] = {};
    JpegCompressor compressor(nullptr);
    ASSERT_TRUE(compressor.create());
    EXPECT_FALSE(compressor.compress(&buffer, dib_pixels(nullptr, 4, 4)));
    EXPECT_FALSE(compressor.compress(&buffer, dib_pixels(pixels, 0, 4)));
    EXPECT_FALSE(compressor.compress(&buffer, dib_pixels(pixels, 4, 0)));
    // The refusal comes before any memory is attached to the buffer, so there is nothing to
    // release here.
    EXPECT_EQ(buffer.data, nullptr);
}

std::string reported_caption, reported_text;

// Copies both texts, so they can be checked after compress() has returned. They go to globals
// because a display is given nothing but the two strings.
void keep_report(const char* caption, const char* text)
{
    reported_caption = caption;
    reported_text = text;
}

// Wider than the format allows: the library stops before reading a pixel.
constexpr int too_wide = 70000;

TEST(jpeg_compressor, a_fatal_error_is_told_on_the_compressors_display_and_ends_the_compression)
{
    const std::uint8_t pixels[4] = {};
    JpegBuffer buffer;
    JpegCompressor compressor(keep_report);
    ASSERT_TRUE(compressor.create());
    // Four bytes are enough for a claimed width of 70000 only because the size is refused before
    // the pixels are touched.
    EXPECT_FALSE(compressor.compress(&buffer, dib_pixels(pixels, too_wide, 1)));
    release_jpeg_buffer(buffer);
    EXPECT_EQ(reported_caption, "JPEG Fatal Error");
    // 65500 is the largest side the library supports, and its own message names it; finding it
    // shows that the library's text was passed on.
    EXPECT_NE(reported_text.find("65500"), std::string::npos) << reported_text;

    // The abandoned compression leaves the object fit for another.
    const QImage image = two_colour_image(8, 8);
    const PackedDib dib = bitmap_to_dib(image);
    EXPECT_TRUE(compressor.compress(&buffer, dib_pixels(dib_bits(dib.data()), 8, 8)));
    EXPECT_TRUE(decode_jpeg(Bytes(buffer.data, buffer.data + buffer.size)).ok);
    release_jpeg_buffer(buffer);
}

// The exception thrown by a display must not leave compress(), which still returns false. In both
// cases the report takes the same form, the caption and the message on one line.
TEST(jpeg_compressor, without_a_display_that_works_a_fatal_error_goes_to_standard_error)
{
    const struct {
        const char* name;
        FatalErrorDisplay display;
    } cases[] = {
        {"no display", nullptr},
        {"a display that throws", [](const char*, const char*) { throw std::runtime_error("no screen"); }},
    };
    for (const auto& c : cases) {
        const std::uint8_t pixels[4] = {};
        JpegBuffer buffer;
        JpegCompressor compressor(c.display);
        ASSERT_TRUE(compressor.create());
        // Capturing starts after create() and stops before the checks, so the text holds only what
        // compress() wrote and the count of one line break is exact.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(compressor.compress(&buffer, dib_pixels(pixels, too_wide, 1))) << c.name;
        const std::string told = testing::internal::GetCapturedStderr();
        release_jpeg_buffer(buffer);
        EXPECT_EQ(told.rfind("JPEG Fatal Error: ", 0), 0u) << c.name << ": " << told;
        EXPECT_NE(told.find("65500"), std::string::npos) << c.name << ": " << told;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << c.name << ": " << told;
    }
}

// Each display counts what it was told; a report on the other one's display
// would show in both counts.
std::atomic<int> told_first{0}, told_second{0};

void tell_first(const char*, const char*)
{
    ++told_first;
}

void tell_second(const char*, const char*)
{
    ++told_second;
}

TEST(jpeg_compressor, compressions_on_two_threads_each_tell_their_own_display)
{
    // Each thread has its own compressor, pixels and buffers, so only state shared behind the
    // compressor could mix up the reports. If create() fails, the count stays at 0 and the checks
    // after the joins fail.
    const auto fail_times = [](FatalErrorDisplay display, int times) {
        const std::uint8_t pixels[4] = {};
        JpegCompressor compressor(display);
        if (!compressor.create())
            return;
        for (int i = 0; i < times; ++i) {
            JpegBuffer buffer;
            compressor.compress(&buffer, dib_pixels(pixels, too_wide, 1));
            release_jpeg_buffer(buffer);
        }
    };
    // The unequal numbers, 40 and 70, also reveal displays that were exchanged as a whole.
    std::thread first(fail_times, tell_first, 40);
    std::thread second(fail_times, tell_second, 70);
    first.join();
    second.join();
    EXPECT_EQ(told_first, 40);
    EXPECT_EQ(told_second, 70);
}

} // namespace
