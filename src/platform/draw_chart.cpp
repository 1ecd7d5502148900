#include "platform/draw_chart.h"

#include <QPainter>

#include "platform/painter_surface.h"

DrawingResult draw_chart(const DrawRequest& request, QPainter& painter, int width, int height,
                         DrawQuality quality)
{
    PainterSurface surface(painter, uses_windows_1255(request.language));
    // The surface turns anti-aliasing on; a draft turns it off again for
    // the lines and fills, and the surface puts the painter back as it was.
    if (quality == DrawQuality::draft)
        painter.setRenderHint(QPainter::Antialiasing, false);
    return draw_chart_of_type(surface, request, width, height);
}
