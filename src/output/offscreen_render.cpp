#include "output/offscreen_render.h"

#include <QPainter>

#include "output/packed_dib.h"
#include "platform/draw_chart.h"

namespace {

using SharedMemory = std::shared_ptr<ImageMemory>;

void let_go_of_memory(void* keeper)
{
    delete static_cast<SharedMemory*>(keeper);
}

// A white image in the painter's fastest format, which draws several times
// faster than the DIB's own 24-bit order; its block keeps the first
// info_header_size bytes free for the DIB header.
QImage white_image(const SharedMemory& memory, ImageSize size)
{
    const qsizetype row_bytes = qsizetype{size.width} * 4;
    if (!memory->allocate(info_header_size + std::size_t(row_bytes) * std::size_t(size.height)))
        return {};
    auto* keeper = new SharedMemory(memory);
    QImage image(memory->data() + info_header_size, size.width, size.height, row_bytes, QImage::Format_RGB32,
                 let_go_of_memory, keeper);
    if (image.isNull()) {
        delete keeper;
        return image;
    }
    image.fill(Qt::white);
    return image;
}

} // namespace

OffscreenImage render_offscreen(const DrawRequest& drawing, int requested_width, int requested_height,
                                SizeRule rule, ViewSize view)
{
    OffscreenImage result;
    result.size = final_image_size(requested_width, requested_height, rule, view);
    if (!image_size_can_be_made(result.size))
        return result;
    auto memory = std::make_shared<ImageMemory>();
    QImage image = white_image(memory, result.size);
    if (image.isNull())
        return result;
    {
        QPainter painter(&image);
        draw_chart(drawing, painter, result.size.width, result.size.height);
    }
    result.image = std::move(image);
    result.memory = std::move(memory);
    return result;
}
