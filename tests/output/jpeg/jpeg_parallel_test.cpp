// The compression shared among threads gives the one-thread compression's
// bytes, whatever the size (odd sides, a last band of a few rows, fewer MCU
// rows than threads) and the number of threads, and from the image's own
// 32-bit rows as from a DIB.
#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <string>
#include <thread>

#include "output/bitmap_to_dib.h"
#include "output/jpeg/fatal_error_report.h"
#include "output/jpeg/jpeg_compressor.h"
#include "output/jpeg/jpeg_library_version.h"
#include "output/jpeg/jpeg_parallel.h"
#include "output/output_test_support.h"

namespace {

// Frees the compressed stream when a test's scope ends. The destructor also runs after a
// compression that failed.
struct BufferOwner {
    JpegBuffer buffer;
    ~BufferOwner() { release_jpeg_buffer(buffer); }
    // Copies the stream, so the bytes outlive the buffer they came from.
    Bytes bytes() const { return Bytes(buffer.data, buffer.data + buffer.size); }
};

// The reference the other results are compared with. The expectations here do not stop the test:
// after a failure it goes on with whatever the buffer holds.
Bytes on_one_thread(const JpegPixels& pixels)
{
    BufferOwner owner;
    JpegCompressor compressor(nullptr);
    EXPECT_TRUE(compressor.create());
    EXPECT_TRUE(compressor.compress(&owner.buffer, pixels));
    return owner.bytes();
}

// Takes the thread count from the test instead of asking jpeg_thread_count, which would keep the
// small sizes on one thread.
Bytes shared_among(const JpegPixels& pixels, int threads)
{
    BufferOwner owner;
    EXPECT_EQ(compress_to_jpeg_in_parallel(&owner.buffer, pixels, threads, nullptr),
              SharedCompression::compressed);
    return owner.bytes();
}

// Points into the image's own rows without copying them, so the image must outlive the returned
// pixels and stay unchanged.
JpegPixels image_pixels(const QImage& image)
{
    // A QRgb is one 32-bit number, so its byte order in memory is the machine's. Red, 0xffff0000,
    // lies as 00 00 ff ff on a little-endian machine and as ff ff 00 00 on a big-endian one.
    const auto layout =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JpegPixelLayout::bgrx32 : JpegPixelLayout::xrgb32;
    return {image.constBits(), image.bytesPerLine(), image.width(), image.height(), layout};
}

// Smooth colour ramps with noise and a few hard edges: every coefficient of
// every component takes part, and the scans' Huffman tables differ.
QImage test_image(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The caller's fixed seed gives the same picture on every run, so a failing size can be
    // repeated.
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = int(random.bounded(48));
            // Cells of 13 x 11 pixels, every third one lifted by 120: x = 0 to 12 in the top row
            // is lifted, x = 13 to 38 is not, and x = 39 is again.
            const int edge = (x / 13 + y / 11) % 3 == 0 ? 120 : 0;
            // The remainder keeps each channel within 0 to 255 and adds sudden jumps: at x = 639
            // of 640 the ramp gives 254, and with noise 47 the sum 301 becomes 45.
            row[x] = qRgb((x * 255 / width + noise) % 256, (y * 255 / height + edge) % 256,
                          (noise * 5 + edge) % 256);
        }
    }
    return image;
}

TEST(jpeg_parallel, gives_the_one_thread_bytes_at_every_size_and_thread_count)
{
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{1, 1},     {7, 5},     {16, 16},    {17, 33},    {64, 15},    {255, 257},
                          {640, 480}, {333, 999}, {1151, 601}, {1150, 600}, {2003, 1001}};
    for (const Size size : sizes) {
        // The heights stay below 7919, so each size has a seed of its own; 7 x 5 gives 55438.
        const QImage image = test_image(size.width, size.height, quint32(size.width * 7919 + size.height));
        const JpegPixels pixels = image_pixels(image);
        const Bytes expected = on_one_thread(pixels);
        // Equal bytes would prove little if the reference itself were broken, so it has to decode
        // before the shared results are compared with it.
        ASSERT_TRUE(decode_jpeg(expected).ok) << size.width << "x" << size.height;
        for (int threads : {1, 2, 3, 8, 16})
            EXPECT_EQ(shared_among(pixels, threads), expected)
                << size.width << "x" << size.height << " on " << threads << " threads";
    }
}

// The two sources differ in row order, pixel size and padding: a row 5 pixels wide takes 16 bytes
// in the DIB and 20 in the image. Equal streams show that both layouts are read as the same
// picture.
TEST(jpeg_parallel, the_image_rows_give_the_bytes_of_its_dib)
{
    for (const QSize size : {QSize(5, 3), QSize(1151, 601), QSize(800, 64)}) {
        const QImage image = test_image(size.width(), size.height(), 11);
        const PackedDib dib = bitmap_to_dib(image);
        const Bytes from_dib = on_one_thread(dib_pixels(dib_bits(dib.data()), image.width(), image.height()));
        EXPECT_EQ(on_one_thread(image_pixels(image)), from_dib) << size.width() << "x" << size.height();
        EXPECT_EQ(shared_among(image_pixels(image), 4), from_dib) << size.width() << "x" << size.height();
    }
}

// 799 x 600 is one column short of the 800 x 600 that the next test expects to be shared, so the
// two tests together pin the limit.
TEST(jpeg_parallel, small_images_stay_on_one_thread)
{
    // The charts of reports (400 x 300, 640 x 480) cost more on threads than on one.
    for (const QSize size : {QSize(0, 0), QSize(100, 100), QSize(400, 300), QSize(640, 480), QSize(799, 600)})
        EXPECT_EQ(jpeg_thread_count(size.width(), size.height()), 1) << size.width() << "x" << size.height();
}

TEST(jpeg_parallel, a_large_image_takes_threads_unless_kept_to_the_calling_one)
{
    // On such a library or machine the counts above one cannot be expected. The skip also leaves
    // the test before the expectations below.
    if (!jpeg_internals_match(running_jpeg_version()) || QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "this library or machine compresses on one thread";
    EXPECT_GT(jpeg_thread_count(800, 600), 1);
    EXPECT_GT(jpeg_thread_count(4000, 2000), 1);
    EXPECT_EQ(jpeg_thread_count(4000, 2000, CompressionThreads::calling_thread_only), 1);
}

// The display is a plain function that can carry no state, so its findings go into these globals.
// Nothing resets report_count: a second test using keep_report must set it to zero first.
std::string reported_text;
int report_count = 0;
std::thread::id reporting_thread;

void keep_report(const char*, const char* text)
{
    reported_text = text;
    ++report_count;
    reporting_thread = std::this_thread::get_id();
}

TEST(jpeg_parallel, a_fatal_error_is_told_once_on_the_given_display_from_the_calling_thread)
{
    const std::uint8_t row[4] = {};
    BufferOwner owner;
    // Wider than the format allows: the library stops before reading a pixel.
    EXPECT_EQ(compress_to_jpeg_in_parallel(&owner.buffer, dib_pixels(row, 70000, 1), 4, keep_report),
              SharedCompression::failed);
    EXPECT_EQ(report_count, 1);
    // The display is called on the thread that asked for the compression, even though four threads
    // were allowed.
    EXPECT_EQ(reporting_thread, std::this_thread::get_id());
    EXPECT_NE(reported_text.find("65500"), std::string::npos) << reported_text;
}

TEST(jpeg_parallel, without_a_display_a_fatal_error_goes_to_standard_error)
{
    const std::uint8_t row[4] = {};
    BufferOwner owner;
    testing::internal::CaptureStderr();
    EXPECT_EQ(compress_to_jpeg_in_parallel(&owner.buffer, dib_pixels(row, 70000, 1), 4, nullptr),
              SharedCompression::failed);
    const std::string told = testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(told.rfind("JPEG Fatal Error: ", 0), 0u) << told;
    EXPECT_NE(told.find("65500"), std::string::npos) << told;
}

} // namespace
