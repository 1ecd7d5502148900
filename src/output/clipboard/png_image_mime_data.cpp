#include "output/clipboard/png_image_mime_data.h"

#include <QBuffer>
#include <QImage>
#include <utility>

namespace {

// What QMimeData::setImageData stores an image under; Qt's clipboard
// expands it into image/png, image/bmp and the rest.
const QString qt_image_type = QStringLiteral("application/x-qt-image");

} // namespace

PngImageMimeData::PngImageMimeData(QByteArray png) : png_(std::move(png))
{
}

QStringList PngImageMimeData::formats() const
{
    return {qt_image_type};
}

QVariant PngImageMimeData::retrieveData(const QString& mime_type, QMetaType type) const
{
    if (mime_type == qt_image_type && type.id() == QMetaType::QImage)
        return QImage::fromData(png_, "PNG");
    // Qt serves the image type itself as PNG too.
    if (mime_type == QLatin1String("image/png") || mime_type == qt_image_type)
        return png_;
    // Nothing stored under the other types: Qt makes them from the image.
    return {};
}

QByteArray png_bytes_of(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}
