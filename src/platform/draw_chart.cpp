#include "platform/draw_chart.h"

#include <QPainter>

#include "engine/renderers.h"
#include "model/graph.h"
#include "platform/painter_surface.h"

void draw_chart(int chart_type, QPainter& painter, int width, int height, DrawQuality quality)
{
    PainterSurface surface(painter, hebrew != 0);
    // The surface turns anti-aliasing on; a draft turns it off again for
    // the lines and fills, and the surface puts the painter back as it was.
    if (quality == DrawQuality::draft)
        painter.setRenderHint(QPainter::Antialiasing, false);
    draw_chart_of_type(chart_type, surface, width, height);
}
