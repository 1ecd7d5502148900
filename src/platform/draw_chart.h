// Drawing a chart onto a QPainter: the one step the window, the off-screen
// image and the printed page share, so that every target gets the same
// surface, the same code page and the same renderer for a chart type.
#pragma once

class QPainter;

enum class DrawQuality {
    finished, // anti-aliased, as every output and the window at rest show it
    draft,    // without anti-aliasing: several times faster, for a window being resized
};

// Draws the chart of chart_type (1..5; any other number draws nothing) from
// the model as it stands onto painter, over width x height device units of
// the painter's own coordinates. The text's code page follows the model's
// language. Nothing is cleared first and the value window is not clamped:
// that is the caller's business.
void draw_chart(int chart_type, QPainter& painter, int width, int height,
                DrawQuality quality = DrawQuality::finished);
