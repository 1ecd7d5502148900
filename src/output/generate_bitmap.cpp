#include "output/generate_bitmap.h"

#include <QBuffer>

#include "output/atomic_file.h"
#include "output/bitmap_file.h"
#include "output/bitmap_to_dib.h"
#include "output/offscreen_render.h"
#include "output/output_problem.h"

int generate_bitmap(const char* file_name, int width, int height, std::string* problem)
{
    tell(problem, {});
    OffscreenImage offscreen = render_offscreen(width, height, SizeRule::as_requested);
    if (offscreen.image.isNull()) {
        tell(problem, size_problem(offscreen.size));
        return 0;
    }
    PackedDib dib = bitmap_to_dib(std::move(offscreen));
    const FileWriteStatus status = save_dib(dib.data(), file_name);
    if (!status.ok())
        tell(problem, write_problem(status.error));
    return 1;
}

int generate_png(const char* file_name, int width, int height, std::string* problem)
{
    tell(problem, {});
    OffscreenImage offscreen = render_offscreen(width, height, SizeRule::as_requested);
    if (offscreen.image.isNull()) {
        tell(problem, size_problem(offscreen.size));
        return 0;
    }
    QByteArray encoded;
    QBuffer device(&encoded);
    device.open(QIODevice::WriteOnly);
    if (!offscreen.image.save(&device, "PNG")) {
        tell(problem, "the PNG encoder failed");
        return 1;
    }
    AtomicFile file;
    if (!file.open(file_name) || !file.write(encoded.constData(), std::size_t(encoded.size())) ||
        !file.commit())
        tell(problem, write_problem(file.error()));
    return 1;
}
