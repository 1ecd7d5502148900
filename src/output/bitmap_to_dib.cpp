#include "output/bitmap_to_dib.h"

#include <QImage>
#include <cstring>

PackedDib bitmap_to_dib(const QImage& image)
{
    if (image.isNull())
        return {};
    // A no-op for the off-screen images, which are drawn in this format already.
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    if (bgr.isNull())
        return {};
    const int width = bgr.width();
    const int height = bgr.height();
    PackedDib dib = allocate_dib(width, height);
    if (!dib)
        return dib;

    const std::int64_t stride = dib_stride(width, 24);
    std::uint8_t* bottom_row = dib_bits(dib.data());
    for (int y = 0; y < height; ++y)
        std::memcpy(bottom_row + (height - 1 - y) * stride, bgr.constScanLine(y), std::size_t(width) * 3);
    return dib;
}
