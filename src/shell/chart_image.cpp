/*
 * Draws the global chart into a new white image, which stays blank when there are no data rows.
 */
#include "shell/chart_image.h"

#include <QPainter>
#include <cmath>

#include "model/graph.h"

QSize device_size(QSize size, qreal device_pixel_ratio)
{
    return {int(std::ceil(size.width() * device_pixel_ratio)),
            int(std::ceil(size.height() * device_pixel_ratio))};
}

QImage draw_chart_image(QSize size, qreal device_pixel_ratio, DrawQuality quality)
{
    QImage image(device_size(size, device_pixel_ratio), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(device_pixel_ratio);
    image.fill(Qt::white);
    if (graph.row_count > 0) {
        QPainter painter(&image);
        // The painter scales by the image's pixel ratio, so the chart is given logical sizes, not
        // device pixels.
        draw_chart(graph_type, painter, size.width(), size.height(), quality);
    }
    return image;
}
