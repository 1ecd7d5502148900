/*
 * Encodes a drawn off-screen image as a bitmap or a PNG and saves it under the given name. Both
 * public functions hand write_chart_image the size as requested and differ only in the callback
 * that encodes and writes.
 */
#include "output/generate_bitmap.h"

#include <QBuffer>

#include "output/bitmap_file.h"
#include "output/bitmap_to_dib.h"
#include "output/chart_image_file.h"
#include "output/files/atomic_file.h"
#include "output/output_problem.h"

namespace {

// Once the off-screen image is drawn the code is 1, whatever becomes of the file.
constexpr int image_drawn = 1;

OutputResult write_bitmap_file(OffscreenImage&& offscreen, const char* file_name)
{
    PackedDib dib = bitmap_to_dib(std::move(offscreen));
    OutputResult result = save_dib(dib.data(), file_name);
    // Replaces the code save_dib returned; the rest of its result is passed on unchanged.
    result.code = image_drawn;
    return result;
}

OutputResult write_png_file(OffscreenImage&& offscreen, const char* file_name)
{
    QByteArray encoded;
    QBuffer device(&encoded);
    device.open(QIODevice::WriteOnly);
    // The whole PNG is encoded in memory before the target is opened, so an encoder failure leaves
    // an existing file untouched.
    if (!offscreen.image.save(&device, "PNG"))
        return output_not_made(image_drawn, cannot_write(file_name, "the PNG encoder failed"));
    AtomicFile file;
    // The chain stops at the first step that fails, and returning without a commit leaves the
    // destructor to abandon the new file.
    if (!file.open(file_name) || !file.write(encoded.constData(), std::size_t(encoded.size())) ||
        !file.commit())
        return output_not_written(image_drawn, cannot_write(file_name, file.problem()));
    return output_written(image_drawn);
}

} // namespace

OutputResult generate_bitmap(const DrawRequest& drawing, const char* file_name, int width, int height,
                             ViewSize view)
{
    return write_chart_image(drawing, file_name, width, height, SizeRule::as_requested, write_bitmap_file,
                             view);
}

OutputResult generate_png(const DrawRequest& drawing, const char* file_name, int width, int height,
                          ViewSize view)
{
    return write_chart_image(drawing, file_name, width, height, SizeRule::as_requested, write_png_file, view);
}
