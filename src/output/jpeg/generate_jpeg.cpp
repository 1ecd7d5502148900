#include "output/jpeg/generate_jpeg.h"

#include <QSysInfo>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "output/chart_image_file.h"
#include "output/files/atomic_file.h"
#include "output/image_memory.h"
#include "output/jpeg/jpeg_compressor.h"
#include "output/jpeg/jpeg_parallel.h"
#include "output/output_problem.h"

namespace {

enum : int { ran_to_end = 1, file_not_created = 4 };

struct BufferOwner {
    JpegBuffer buffer;
    ~BufferOwner() { release_jpeg_buffer(buffer); }
};

// The off-screen image's own 32-bit rows, which the library reads as they
// are: a JPEG needs no DIB. The image is used up by the export, so its rows
// may be given back as they are compressed when no one else shares them.
JpegPixels image_pixels(const OffscreenImage& offscreen)
{
    const QImage& image = offscreen.image;
    if (image.format() != QImage::Format_RGB32)
        return {};
    const auto layout =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JpegPixelLayout::bgrx32 : JpegPixelLayout::xrgb32;
    const bool sole_owner = offscreen.memory && offscreen.memory.use_count() == 2 && image.isDetached();
    return {image.constBits(),
            image.bytesPerLine(),
            image.width(),
            image.height(),
            layout,
            sole_owner ? offscreen.memory.get() : nullptr};
}

// The stream of the pixels in buffer, or false when it could not be made;
// large images on several threads (jpeg_parallel.h).
bool compress_pixels(const JpegPixels& pixels, JpegBuffer& buffer, JpegCompressionChoices choices)
{
    // The first window; the destination grows the buffer when a stream needs more.
    buffer.data = static_cast<unsigned char*>(std::malloc(jpeg_window_size));
    buffer.capacity = buffer.data ? jpeg_window_size : 0;
    if (!buffer.data)
        return false;
    const int threads = jpeg_thread_count(pixels.width, pixels.height, choices.threads);
    if (threads > 1) {
        const SharedCompression shared =
            compress_to_jpeg_in_parallel(&buffer, pixels, threads, choices.fatal_error_display);
        if (shared != SharedCompression::not_possible)
            return shared == SharedCompression::compressed;
    }
    JpegCompressor compressor(choices.fatal_error_display);
    return compressor.create() && compressor.compress(&buffer, pixels);
}

// The stream goes out in one write; a file that cannot even be created has
// its own code.
OutputResult write_stream(const JpegBuffer& stream, const char* file_name)
{
    AtomicFile file;
    if (!file.open(file_name))
        return output_not_written(file_not_created, cannot_write(file_name, file.problem()));
    if (!file.write(stream.data, stream.size) || !file.commit())
        return output_not_written(ran_to_end, cannot_write(file_name, file.problem()));
    return output_written(ran_to_end);
}

OutputResult write_jpeg_file(OffscreenImage&& offscreen, const char* file_name,
                             JpegCompressionChoices choices)
{
    const JpegPixels pixels = image_pixels(offscreen);
    if (pixels.empty())
        return output_not_made(ran_to_end, cannot_write(file_name, write_problem(ENOMEM)));
    BufferOwner stream;
    const bool compressed = compress_pixels(pixels, stream.buffer, choices);
    offscreen = {}; // the image's memory is not held while the file is written
    if (!compressed)
        return output_not_made(ran_to_end, cannot_write(file_name, "the JPEG compression failed"));
    return write_stream(stream.buffer, file_name);
}

} // namespace

OutputResult generate_jpeg(const DrawRequest& drawing, const char* file_name, int width, int height,
                           JpegCompressionChoices choices, ViewSize view)
{
    const auto writer = [choices](OffscreenImage&& offscreen, const char* name) {
        return write_jpeg_file(std::move(offscreen), name, choices);
    };
    return write_chart_image(drawing, file_name, width, height, SizeRule::jpeg_rounded, writer, view);
}

OutputResult generate_jpeg(const DrawRequest& drawing, const char* file_name, int width, int height,
                           ViewSize view)
{
    return generate_jpeg(drawing, file_name, width, height, JpegCompressionChoices{}, view);
}
