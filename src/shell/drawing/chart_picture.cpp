#include "shell/drawing/chart_picture.h"

#include <utility>

#include "shell/drawing/chart_image.h"

namespace {

// How many times longer than a draft a finished drawing may take for the
// draft to be worth trying within a frame.
constexpr double draft_share = 4;

constexpr int quality_index(DrawQuality quality)
{
    return quality == DrawQuality::finished ? 0 : 1;
}

} // namespace

// Everything the renderers read: the chart shown, its type and its language.
DrawingKey drawing_key(const DrawRequest& shown, QSize size, qreal device_pixel_ratio)
{
    return {size, device_pixel_ratio,
            std::make_shared<const DrawnChart>(DrawnChart{shown.chart, shown.chart_type, shown.language})};
}

std::optional<DrawQuality> quality_within_frame(double finished_ms, double draft_ms, double budget_ms)
{
    if (finished_ms >= 0 && finished_ms <= budget_ms)
        return DrawQuality::finished;
    // A draft takes a fifth to a quarter of the finished drawing's time: one
    // not yet tried is tried once when that may keep to the frame.
    const bool draft_may_keep = draft_ms < 0 ? finished_ms <= draft_share * budget_ms : draft_ms <= budget_ms;
    if (draft_may_keep)
        return DrawQuality::draft;
    return std::nullopt;
}

ChartPicture::ChartPicture(std::function<void()> picture_ready, double budget_ms)
    : picture_ready_(std::move(picture_ready)), budget_ms_(budget_ms)
{
}

void ChartPicture::adopt(std::unique_ptr<BackgroundDrawing> drawing)
{
    if (!drawing)
        return;
    drawing->set_finished(picture_ready_);
    background_ = std::move(drawing);
}

bool ChartPicture::fits(const DrawingKey& key, DrawQuality quality) const
{
    const bool quality_fits = quality_ == DrawQuality::finished || quality == DrawQuality::draft;
    return !image_.isNull() && quality_fits && key_ == key;
}

void ChartPicture::hold(QImage image, DrawingKey key, DrawQuality quality, double cost_ms)
{
    image_ = std::move(image);
    key_ = std::move(key);
    quality_ = quality;
    cost_ms_[quality_index(quality)] = cost_ms;
}

void ChartPicture::draw_now(const DrawingKey& key, DrawQuality quality)
{
    ChartImage drawn = draw_chart_image(key, quality);
    hold(std::move(drawn.image), key, quality, drawn.cost_ms);
}

const QImage& ChartPicture::picture(const DrawRequest& shown, QSize size, qreal device_pixel_ratio,
                                    DrawQuality quality)
{
    const DrawingKey key = drawing_key(shown, size, device_pixel_ratio);
    if (!fits(key, quality))
        draw_now(key, quality);
    interim_ = quality_ == DrawQuality::draft;
    return image_;
}

// A finished picture of an earlier size or state still replaces whatever was
// shown for lack of the one wanted, but not a draft of the one wanted.
void ChartPicture::take_background_picture(const DrawingKey& wanted)
{
    if (!background_)
        return;
    std::optional<FinishedDrawing> drawn = background_->take();
    if (drawn && (drawn->key == wanted || !(key_ == wanted)))
        hold(std::move(drawn->image), std::move(drawn->key), DrawQuality::finished, drawn->cost_ms);
}

void ChartPicture::paint(QPainter& painter, const DrawRequest& shown, QSize size, qreal device_pixel_ratio)
{
    const DrawingKey key = drawing_key(shown, size, device_pixel_ratio);
    take_background_picture(key);
    if (!fits(key, DrawQuality::finished)) {
        if (!background_)
            background_ = std::make_unique<BackgroundDrawing>(picture_ready_);
        background_->request(key);
        const double finished_ms = cost_ms_[quality_index(DrawQuality::finished)];
        const bool quick = finished_ms < 0 || finished_ms <= budget_ms_;
        if (image_.isNull() || quick) {
            if (background_->wait_for(key, image_.isNull() ? -1 : budget_ms_))
                take_background_picture(key);
        } else if (quality_within_frame(finished_ms, cost_ms_[quality_index(DrawQuality::draft)],
                                        budget_ms_) == DrawQuality::draft &&
                   !fits(key, DrawQuality::draft)) {
            draw_now(key, DrawQuality::draft);
        }
    }
    interim_ = !(key_ == key);
    if (!interim_) {
        interim_ = quality_ == DrawQuality::draft;
        painter.drawImage(QPoint(0, 0), image_);
        return;
    }
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), image_);
}
