#include "output/bitmap_to_dib.h"

#include <QImage>
#include <cstring>
#include <vector>

#include "output/offscreen_render.h"

namespace {

// 0xffRRGGBB words to blue-green-red triples. Safe in place (to <= from),
// since every pixel is read before its bytes are written.
void pack_row(const std::uint8_t* from, std::uint8_t* to, int width)
{
    for (int x = 0; x < width; ++x, from += 4, to += 3) {
        QRgb pixel;
        std::memcpy(&pixel, from, sizeof pixel);
        to[0] = static_cast<std::uint8_t>(qBlue(pixel));
        to[1] = static_cast<std::uint8_t>(qGreen(pixel));
        to[2] = static_cast<std::uint8_t>(qRed(pixel));
    }
}

// The off-screen images come in one of the two formats below; anything else
// is brought to the first without its alpha.
QImage in_known_format(const QImage& image)
{
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_BGR888)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

// Rows of 4-byte pixels, top row first, become DIB rows in the same memory:
// packed and padded from the top down (each row lands no later than it
// started), then put in bottom-up order.
void pack_in_place(std::uint8_t* pixels, int width, int height)
{
    const std::size_t stride = std::size_t(dib_stride(width, 24));
    const std::size_t packed = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels + y * stride;
        pack_row(pixels + std::size_t(y) * width * 4, row, width);
        std::memset(row + packed, 0, stride - packed);
    }
    std::vector<std::uint8_t> spare(stride);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(spare.data(), pixels + top * stride, stride);
        std::memcpy(pixels + top * stride, pixels + bottom * stride, stride);
        std::memcpy(pixels + bottom * stride, spare.data(), stride);
    }
}

} // namespace

PackedDib bitmap_to_dib(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage source = in_known_format(image);
    if (source.isNull())
        return {};
    const int width = source.width();
    const int height = source.height();
    PackedDib dib = allocate_dib(width, height);
    if (!dib)
        return dib;

    const std::int64_t stride = dib_stride(width, 24);
    std::uint8_t* bottom_row = dib_bits(dib.data());
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bottom_row + (height - 1 - y) * stride;
        if (source.format() == QImage::Format_BGR888)
            std::memcpy(row, source.constScanLine(y), std::size_t(width) * 3);
        else
            pack_row(source.constScanLine(y), row, width);
    }
    return dib;
}

PackedDib bitmap_to_dib(OffscreenImage&& offscreen)
{
    const bool sole_owner = offscreen.memory && offscreen.memory.use_count() == 2 &&
                            offscreen.image.isDetached() &&
                            offscreen.image.format() == QImage::Format_RGB32 &&
                            offscreen.image.constBits() == offscreen.memory->data() + info_header_size;
    if (!sole_owner) {
        PackedDib copy = bitmap_to_dib(offscreen.image);
        offscreen = {};
        return copy;
    }
    const int width = offscreen.image.width();
    const int height = offscreen.image.height();
    offscreen.image = QImage(); // lets go of its share of the memory
    PackedDib dib;
    dib.memory = std::move(*offscreen.memory);
    offscreen = {};
    pack_in_place(dib.data() + info_header_size, width, height);
    dib.memory.shrink(info_header_size + std::size_t(dib_stride(width, 24)) * height);
    write_dib_header(dib.data(), width, height);
    return dib;
}
