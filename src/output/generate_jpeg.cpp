#include "output/generate_jpeg.h"

#include <cerrno>
#include <cstdlib>

#include "output/atomic_file.h"
#include "output/bitmap_to_dib.h"
#include "output/chart_image_file.h"
#include "output/jpeg_compressor.h"
#include "output/output_problem.h"

namespace {

enum : int { ran_to_end = 1, file_not_created = 4 };

struct BufferOwner {
    JpegBuffer buffer;
    ~BufferOwner() { release_jpeg_buffer(buffer); }
};

// The stream of the DIB's pixels in buffer, or false when it could not be made.
bool compress_dib(const PackedDib& dib, JpegBuffer& buffer)
{
    if (!create_jpeg_compressor())
        return false;
    // The first window; the destination grows the buffer when a stream needs more.
    buffer.data = static_cast<unsigned char*>(std::malloc(jpeg_window_size));
    buffer.capacity = buffer.data ? jpeg_window_size : 0;
    const bool compressed = buffer.data && compress_to_jpeg(&buffer, dib_bits(dib.data()),
                                                            dib_width(dib.data()), dib_height(dib.data()));
    destroy_jpeg_compressor();
    return compressed;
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

OutputResult write_jpeg_file(OffscreenImage&& offscreen, const char* file_name)
{
    PackedDib dib = bitmap_to_dib(std::move(offscreen));
    if (!dib)
        return output_not_made(ran_to_end, cannot_write(file_name, write_problem(ENOMEM)));
    BufferOwner stream;
    const bool compressed = compress_dib(dib, stream.buffer);
    dib = {}; // the DIB's memory is not held while the file is written
    if (!compressed)
        return output_not_made(ran_to_end, cannot_write(file_name, "the JPEG compression failed"));
    return write_stream(stream.buffer, file_name);
}

} // namespace

OutputResult generate_jpeg(const char* file_name, int width, int height)
{
    return write_chart_image(file_name, width, height, SizeRule::jpeg_rounded, write_jpeg_file);
}
