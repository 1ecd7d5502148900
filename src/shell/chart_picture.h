// The chart as the view shows it: drawn once per size, screen pixel ratio
// and model state into an image that every paint and expose then copies, so
// a window moved, uncovered or repainted for its frame never draws the chart
// again, however many data lines it has.
//
// The image has the screen's device-pixel ratio (the chart stays sharp at a
// scale factor of 2) and the exports' white 32-bit format, so the window
// shows the pixels Save As would write. The model state is the chart model
// itself, compared byte for byte with the one the image was drawn from; the
// drawing code's own working state at its end is left out, as the drawing
// rewrites it every time.
//
// While the window is being resized, a paint must not hold the window up
// longer than a frame: the picture is drawn finished when that took no
// longer than a frame the last time, else as a draft (without
// anti-aliasing) when that did, else the last picture is shown stretched
// to the new size. Once the size rests, the finished chart is drawn.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw_chart.h"

// When the view paints: at rest, or while its size is changing.
enum class PaintMoment { at_rest, resizing };

// A paint's time the window may take while it is resized.
constexpr double frame_budget_ms = 16;

// The quality a paint while resizing can afford, from how long the last
// drawing of each took (negative: not yet known), or nothing when only the
// last picture stretched keeps to the frame.
std::optional<DrawQuality> quality_while_resizing(double finished_ms, double draft_ms);

class ChartPicture {
public:
    // Paints the chart at size onto painter, from the picture, drawn first
    // when it must be (above). The value window is the caller's to clamp.
    void paint(QPainter& painter, QSize size, qreal device_pixel_ratio, PaintMoment moment);

    // The picture of the current chart at size (the view's logical pixels),
    // drawn now when nothing held fits: another size, ratio or model, or a
    // draft held where a finished picture is asked for. The value window is
    // the caller's to clamp first.
    const QImage& picture(QSize size, qreal device_pixel_ratio, DrawQuality quality);

    // True while the last paint showed a draft or a stretched picture.
    bool holds_draft() const { return quality_ == DrawQuality::draft || stretched_; }

private:
    bool fits(QSize size, qreal device_pixel_ratio, DrawQuality quality,
              const std::vector<std::uint8_t>& model) const;

    QImage image_;
    DrawQuality quality_ = DrawQuality::finished;
    std::vector<std::uint8_t> model_; // the state image_ was drawn from
    bool stretched_ = false;
    // How long the last drawing of each quality took; negative: not yet known.
    double cost_ms_[2] = {-1, -1};
};
