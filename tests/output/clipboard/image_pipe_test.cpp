// The image the program hands its clipboard keeper, through a real pipe.
#include <gtest/gtest.h>

#include <QImage>
#include <csignal>
#include <cstdint>
#include <unistd.h>

#include "output/clipboard/image_pipe.h"

namespace {

struct PipeEnds {
    int fds[2] = {-1, -1};
    PipeEnds() { EXPECT_EQ(::pipe(fds), 0); }
    ~PipeEnds()
    {
        close_write();
        if (fds[0] >= 0)
            ::close(fds[0]);
    }
    int read_end() const { return fds[0]; }
    int write_end() const { return fds[1]; }
    void close_write()
    {
        if (fds[1] >= 0)
            ::close(fds[1]);
        fds[1] = -1;
    }
};

// Small enough for the pipe to hold it whole, with a different colour at each pixel.
QImage test_pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 20, y * 40, 255 - x - y));
    return image;
}

TEST(image_pipe, an_image_arrives_with_its_size_and_every_pixel)
{
    // Odd sizes and a 24-bit source: the rows are sent unpadded and as 32-bit pixels.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_BGR888}) {
        const QImage sent = test_pattern(7, 5, format);
        PipeEnds pipe;
        ASSERT_TRUE(write_image_to_pipe(pipe.write_end(), sent));
        pipe.close_write();
        const QImage received = read_image_from_pipe(pipe.read_end());
        ASSERT_EQ(received.size(), sent.size());
        for (int y = 0; y < sent.height(); ++y)
            for (int x = 0; x < sent.width(); ++x)
                EXPECT_EQ(received.pixel(x, y), sent.pixel(x, y)) << x << "," << y;
    }
}

TEST(image_pipe, a_stream_that_ends_early_gives_no_image)
{
    const QImage sent = test_pattern(7, 5, QImage::Format_RGB32);
    PipeEnds pipe;
    const std::int32_t size[2] = {7, 6}; // one row more than follows
    ASSERT_EQ(::write(pipe.write_end(), size, sizeof size), ssize_t(sizeof size));
    for (int y = 0; y < sent.height(); ++y)
        ASSERT_EQ(::write(pipe.write_end(), sent.constScanLine(y), 28), 28);
    pipe.close_write();
    EXPECT_TRUE(read_image_from_pipe(pipe.read_end()).isNull());
}

TEST(image_pipe, a_size_that_cannot_be_made_gives_no_image_and_reads_no_further)
{
    const std::int32_t sizes[][2] = {{0, 5}, {-7, 5}, {7, 0}, {20000, 20000}};
    for (const auto& size : sizes) {
        PipeEnds pipe;
        ASSERT_EQ(::write(pipe.write_end(), size, sizeof size), ssize_t(sizeof size));
        // The write end stays open: a reader that went on would wait for ever.
        EXPECT_TRUE(read_image_from_pipe(pipe.read_end()).isNull()) << size[0] << " x " << size[1];
    }
}

TEST(image_pipe, a_reader_that_went_away_fails_the_write)
{
    PipeEnds pipe;
    ::close(pipe.fds[0]);
    pipe.fds[0] = -1;
    const auto earlier = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_FALSE(write_image_to_pipe(pipe.write_end(), test_pattern(7, 5, QImage::Format_RGB32)));
    std::signal(SIGPIPE, earlier);
}

} // namespace
