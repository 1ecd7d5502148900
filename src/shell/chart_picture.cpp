/*
 * Keeps the last drawn image together with the model bytes, quality and timing that belong to it.
 * Each paint chooses a quality first, then either reuses the image, redraws it or stretches it;
 * the times measured while drawing steer the choice at the next resize paint.
 */
#include "shell/chart_picture.h"

#include <QElapsedTimer>
#include <QPainter>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "model/graph.h"

namespace {

// Everything the renderers read: the chart model up to the drawing code's
// working state, the chart type and the language.
std::vector<std::uint8_t> drawn_model_state()
{
    // Members from chart_font on are left out of the comparison, so a change there alone does not
    // cause a redraw; whatever the chart's look depends on must be declared before it.
    constexpr std::size_t model_bytes = offsetof(CGraph, chart_font);
    std::vector<std::uint8_t> state(model_bytes + sizeof graph_type + sizeof hebrew);
    std::memcpy(state.data(), &graph, model_bytes);
    std::memcpy(state.data() + model_bytes, &graph_type, sizeof graph_type);
    std::memcpy(state.data() + model_bytes + sizeof graph_type, &hebrew, sizeof hebrew);
    return state;
}

constexpr int quality_index(DrawQuality quality)
{
    return quality == DrawQuality::finished ? 0 : 1;
}

QSize device_size(QSize size, qreal device_pixel_ratio)
{
    return {int(std::ceil(size.width() * device_pixel_ratio)),
            int(std::ceil(size.height() * device_pixel_ratio))};
}

} // namespace

bool ChartPicture::fits(QSize size, qreal device_pixel_ratio, DrawQuality quality,
                        const std::vector<std::uint8_t>& model) const
{
    // A finished image also serves a draft request, but a draft never serves a finished one.
    const bool quality_fits = quality_ == DrawQuality::finished || quality == DrawQuality::draft;
    return !image_.isNull() && image_.devicePixelRatio() == device_pixel_ratio &&
           image_.size() == device_size(size, device_pixel_ratio) && quality_fits && model_ == model;
}

const QImage& ChartPicture::picture(QSize size, qreal device_pixel_ratio, DrawQuality quality)
{
    std::vector<std::uint8_t> model = drawn_model_state();
    if (fits(size, device_pixel_ratio, quality, model)) {
        stretched_ = false;
        return image_;
    }
    QElapsedTimer clock;
    clock.start();
    image_ = QImage(device_size(size, device_pixel_ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(device_pixel_ratio);
    image_.fill(Qt::white);
    if (graph.row_count > 0 && !image_.isNull()) {
        QPainter painter(&image_);
        draw_chart(graph_type, painter, size.width(), size.height(), quality);
    }
    quality_ = quality;
    stretched_ = false;
    model_ = std::move(model);
    // Only a real drawing is timed; a reused image leaves the earlier cost in place.
    cost_ms_[quality_index(quality)] = double(clock.nsecsElapsed()) / 1e6;
    return image_;
}

std::optional<DrawQuality> quality_while_resizing(double finished_ms, double draft_ms)
{
    // With -1 for both, the finished check fails and a draft is tried; with 40 and 10 a draft is
    // chosen, with 40 and 25 nothing, so the caller stretches.
    if (finished_ms >= 0 && finished_ms <= frame_budget_ms)
        return DrawQuality::finished;
    if (draft_ms <= frame_budget_ms) // a draft not yet tried is tried once
        return DrawQuality::draft;
    return std::nullopt;
}

void ChartPicture::paint(QPainter& painter, QSize size, qreal device_pixel_ratio, PaintMoment moment)
{
    std::optional<DrawQuality> quality = DrawQuality::finished;
    // Without an image there is nothing to stretch, so the first paint is a finished one even
    // during a resize.
    if (moment == PaintMoment::resizing && !image_.isNull())
        quality = quality_while_resizing(cost_ms_[quality_index(DrawQuality::finished)],
                                         cost_ms_[quality_index(DrawQuality::draft)]);
    if (!quality) {
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), image_);
        stretched_ = true;
        return;
    }
    painter.drawImage(QPoint(0, 0), picture(size, device_pixel_ratio, *quality));
}
