/*
 * Paints a key's chart on a white image and times the work; a key without rows gives plain white,
 * and a failed allocation a null image.
 */
#include "shell/drawing/chart_image.h"

#include <QElapsedTimer>
#include <QPainter>
#include <cmath>

namespace {

// The image's size in device pixels for a view of size logical pixels.
QSize device_size(QSize size, qreal device_pixel_ratio)
{
    // Rounded up so a fraction still gets a whole pixel: 101 at ratio 1.5 is 151.5, so 152.
    return {int(std::ceil(size.width() * device_pixel_ratio)),
            int(std::ceil(size.height() * device_pixel_ratio))};
}

} // namespace

ChartImage draw_chart_image(const DrawingKey& key, DrawQuality quality)
{
    const QSize size = key.size;
    const qreal device_pixel_ratio = key.device_pixel_ratio;
    QElapsedTimer clock;
    clock.start();
    ChartImage drawn{QImage(device_size(size, device_pixel_ratio), QImage::Format_RGB32)};
    if (!drawn.image.isNull()) {
        // Set before the painter opens, so the chart is drawn in logical coordinates.
        drawn.image.setDevicePixelRatio(device_pixel_ratio);
        drawn.image.fill(Qt::white);
        if (key.drawn && key.drawn->chart.row_count > 0) {
            QPainter painter(&drawn.image);
            draw_chart(key.drawn->request(), painter, size.width(), size.height(), quality);
        }
    }
    drawn.cost_ms = double(clock.nsecsElapsed()) / 1e6;
    return drawn;
}
