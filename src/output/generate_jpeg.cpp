#include "output/generate_jpeg.h"

#include <cerrno>
#include <cstdlib>

#include "output/atomic_file.h"
#include "output/bitmap_to_dib.h"
#include "output/jpeg_compressor.h"
#include "output/offscreen_render.h"
#include "output/output_problem.h"

namespace {

enum : int { no_image = 0, ran_to_end = 1, file_not_created = 4 };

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

} // namespace

int generate_jpeg(const char* file_name, int width, int height, std::string* problem)
{
    tell(problem, {});
    OffscreenImage offscreen = render_offscreen(width, height, SizeRule::jpeg_rounded);
    if (offscreen.image.isNull()) {
        tell(problem, size_problem(offscreen.size));
        return no_image;
    }
    PackedDib dib = bitmap_to_dib(std::move(offscreen));
    if (!dib) {
        tell(problem, write_problem(ENOMEM));
        return ran_to_end;
    }
    BufferOwner stream;
    const bool compressed = compress_dib(dib, stream.buffer);
    dib = {};
    if (!compressed) {
        tell(problem, "the JPEG compression failed");
        return ran_to_end;
    }
    AtomicFile file;
    if (!file.open(file_name)) {
        tell(problem, write_problem(file.error()));
        return file_not_created;
    }
    if (!file.write(stream.buffer.data, stream.buffer.size) || !file.commit())
        tell(problem, write_problem(file.error()));
    return ran_to_end;
}
