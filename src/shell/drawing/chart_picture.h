// The chart as the view shows it: drawn once per size, screen pixel ratio
// and model state into an image that every paint and expose then copies, so
// a window moved, uncovered or repainted for its frame never draws the chart
// again, however many data lines it has.
//
// The image has the screen's device-pixel ratio (the chart stays sharp at a
// scale factor of 2) and the exports' white 32-bit format, so the window
// shows the pixels Save As would write. The chart is compared, field by
// field, with the copy the image was drawn from (shell/drawn_chart.h).
//
// A paint never holds the window up longer than a frame, while the window is
// resized as after the chart changed. The finished picture of a new size or
// state is drawn on a thread of its own (background_drawing.h). A paint
// waits for it as long as a frame lasts when the last finished drawing took
// no longer, so a chart quick to draw shows at once as if drawn in the
// paint; otherwise it shows at once what a frame affords: a draft (without
// anti-aliasing) when that took no longer than a frame the last time, else
// the last picture, stretched to the new size. When the finished picture is
// ready, the owner is called to ask for a paint, which shows it. Only the very
// first picture, with nothing to show before it, is waited for to the end.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "platform/draw_chart.h"
#include "shell/drawing/background_drawing.h"

// A paint's time the window may take.
constexpr double frame_budget_ms = 16;

// What a paint that cannot wait for the finished picture can afford, from
// how long the last drawing of each quality took (negative: not yet known):
// a draft, or nothing when only the last picture stretched keeps to the frame.
std::optional<DrawQuality> quality_within_frame(double finished_ms, double draft_ms,
                                                double budget_ms = frame_budget_ms);

// What a picture of the chart shown at size and ratio shows: a copy of it.
DrawingKey drawing_key(const DrawRequest& shown, QSize size, qreal device_pixel_ratio);

class ChartPicture {
public:
    // picture_ready is called on the drawing thread when a finished picture
    // drawn in the background is ready: the owner asks for a paint.
    explicit ChartPicture(std::function<void()> picture_ready = {}, double budget_ms = frame_budget_ms);

    // Paints the chart shown at size onto painter, from the picture, as
    // above. The value window is the caller's to clamp.
    void paint(QPainter& painter, const DrawRequest& shown, QSize size, qreal device_pixel_ratio);

    // The picture of the chart shown at size (the view's logical pixels),
    // drawn now on this thread when nothing held fits: another size, ratio
    // or model, or a draft held where a finished picture is asked for. The
    // value window is the caller's to clamp first.
    const QImage& picture(const DrawRequest& shown, QSize size, qreal device_pixel_ratio,
                          DrawQuality quality);

    // Takes drawing as the thread that draws this picture's finished
    // pictures, with what it has drawn or is drawing: the first picture,
    // started before the window existed, is then what the first paint shows.
    void adopt(std::unique_ptr<BackgroundDrawing> drawing);

    // True while the last paint showed something else than the finished
    // picture of the size and state it was asked for: a draft, or the last
    // picture while the new one is drawn.
    bool shows_interim() const { return interim_; }

private:
    bool fits(const DrawingKey& key, DrawQuality quality) const;
    void hold(QImage image, DrawingKey key, DrawQuality quality, double cost_ms);
    void take_background_picture(const DrawingKey& wanted);
    void draw_now(const DrawingKey& key, DrawQuality quality);

    std::function<void()> picture_ready_;
    double budget_ms_;
    std::unique_ptr<BackgroundDrawing> background_; // made at the first paint
    QImage image_;
    DrawingKey key_; // what image_ shows
    DrawQuality quality_ = DrawQuality::finished;
    bool interim_ = false;
    // How long the last drawing of each quality took; negative: not yet known.
    double cost_ms_[2] = {-1, -1};
};
