// The chart as the view shows it, drawn into an image of its own: white, in
// the exports' 32-bit format, at the screen's pixel ratio. The same step for
// a drawing on the user-interface thread and one in the background.
#pragma once

#include <QImage>
#include <QSize>

#include "platform/draw_chart.h"
#include "shell/drawing/drawn_chart.h"

struct ChartImage {
    QImage image;
    double cost_ms = 0; // how long the drawing took
};

// The key's chart drawn at the key's size (the view's logical pixels) and
// pixel ratio; white without data or without a chart. The value window is
// the caller's to clamp first.
ChartImage draw_chart_image(const DrawingKey& key, DrawQuality quality);
