#include "platform/draw_chart.h"

#include "engine/renderers.h"
#include "model/graph.h"
#include "platform/painter_surface.h"

void draw_chart(int chart_type, QPainter& painter, int width, int height)
{
    PainterSurface surface(painter, hebrew != 0);
    draw_chart_of_type(chart_type, surface, width, height);
}
