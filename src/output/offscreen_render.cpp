#include "output/offscreen_render.h"

#include <QPainter>

#include "engine/renderers.h"
#include "model/graph.h"
#include "platform/painter_surface.h"

OffscreenImage render_offscreen(int requested_width, int requested_height, SizeRule rule)
{
    OffscreenImage result;
    result.size = final_image_size(requested_width, requested_height, rule, chart_view_size());
    if (!image_size_can_be_made(result.size))
        return result;
    // Drawn straight in the DIB's pixel order, so the conversion only copies rows.
    QImage image(result.size.width, result.size.height, QImage::Format_BGR888);
    if (image.isNull())
        return result;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, hebrew != 0);
        draw_chart_of_type(graph_type, surface, result.size.width, result.size.height);
    }
    result.image = std::move(image);
    return result;
}
