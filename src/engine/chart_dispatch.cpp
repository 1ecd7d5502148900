#include "engine/renderers.h"
#include "model/graph.h"

void draw_chart_of_type(int chart_type, Surface& surface, int width, int height)
{
    switch (chart_type) {
    case chart_bar:
        draw_bar_chart(surface, width, height);
        break;
    case chart_pie:
        draw_pie_chart(surface, width, height);
        break;
    case chart_bar3d:
        draw_bar3d_chart(surface, width, height);
        break;
    case chart_pie3d:
        draw_pie3d_chart(surface, width, height);
        break;
    case chart_line:
        draw_line_chart(surface, width, height);
        break;
    default:
        break; // not a chart type: nothing to draw
    }
}
