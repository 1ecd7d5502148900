/*
 * Sends an image as a size header followed by its rows, and rebuilds it at the other end. Both
 * directions share one loop that is handed the system call to repeat, and the reader checks the
 * header before it allocates the image.
 */
#include "output/clipboard/image_pipe.h"

#include <cerrno>
#include <cstdint>
#include <unistd.h>

#include "output/image_size.h"

namespace {

// Moves size bytes through fd with one system call after another, as the
// pipe takes or gives them; false when it closes or fails first.
template <class Byte, class Step> bool transfer_all(int fd, Byte* bytes, std::size_t size, Step step)
{
    while (size > 0) {
        const ssize_t done = step(fd, bytes, size);
        if (done < 0 && errno == EINTR)
            continue;
        // For a read, 0 means the stream ended before size bytes came.
        if (done <= 0)
            return false;
        bytes += done;
        size -= std::size_t(done);
    }
    return true;
}

bool write_all(int fd, const void* data, std::size_t size)
{
    return transfer_all(fd, static_cast<const char*>(data), size, ::write);
}

bool read_all(int fd, void* data, std::size_t size)
{
    return transfer_all(fd, static_cast<char*>(data), size, ::read);
}

} // namespace

bool write_image_to_pipe(int fd, const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const std::int32_t size[2] = {pixels.width(), pixels.height()};
    // A null image sends nothing, so the reader finds no header once the pipe is closed.
    if (pixels.isNull() || !write_all(fd, size, sizeof size))
        return false;
    // Four bytes a pixel, so 1150 pixels make 4600 bytes; the reader computes the same length from
    // the header's width.
    const std::size_t row_bytes = std::size_t(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        if (!write_all(fd, pixels.constScanLine(y), row_bytes))
            return false;
    }
    return true;
}

QImage read_image_from_pipe(int fd)
{
    std::int32_t size[2] = {0, 0};
    if (!read_all(fd, size, sizeof size) || !image_size_can_be_made({size[0], size[1]}))
        return {};
    QImage image(size[0], size[1], QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const std::size_t row_bytes = std::size_t(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (!read_all(fd, image.scanLine(y), row_bytes))
            return {};
    }
    return image;
}
