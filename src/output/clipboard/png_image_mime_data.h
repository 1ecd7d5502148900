// The clipboard's image held as the bytes of a PNG file, for the clipboard
// keeper (clipboard_keeper.h), which may serve a copy for hours: a chart of
// 16384 x 1953 pixels is 128 MB as pixels and a few hundred kilobytes as
// PNG.
//
// Qt's X11 clipboard offers every image format it can write for data that
// holds an image, and makes each one from the image when another program
// asks for it; so it does here, from an image decoded for that one request
// and let go of after it. The formats offered are exactly those a QImage on
// the clipboard gets. PNG itself is served as the bytes held.
#pragma once

#include <QByteArray>
#include <QMimeData>

class PngImageMimeData : public QMimeData {
public:
    explicit PngImageMimeData(QByteArray png);

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mime_type, QMetaType type) const override;

private:
    QByteArray png_;
};

// The image as PNG bytes; empty when it cannot be encoded.
QByteArray png_bytes_of(const QImage& image);
