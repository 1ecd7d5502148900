// Drawing a chart onto a QPainter: the one step the window, the off-screen
// image and the printed page share, so that every target gets the same
// surface, the same code page and the same renderer for a chart type.
#pragma once

#include "engine/renderers.h"

class QPainter;

enum class DrawQuality {
    finished, // anti-aliased, as every output and the window at rest show it
    draft,    // without anti-aliasing: several times faster, for a window being resized
};

// Draws the request's chart as its chart type (1..5; any other number draws
// nothing) onto painter, over width x height device units of the painter's
// own coordinates. The text's code page follows the request's language.
// Nothing is cleared first and the value window is not clamped: that is the
// caller's business.
DrawingResult draw_chart(const DrawRequest& request, QPainter& painter, int width, int height,
                         DrawQuality quality = DrawQuality::finished);
