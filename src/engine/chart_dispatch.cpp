#include "engine/renderers.h"
#include "model/graph.h"
#include "model/value_window.h"

DrawingResult draw_chart_of_type(Surface& surface, const DrawRequest& request, int width, int height)
{
    const CGraph& chart = request.chart;
    switch (request.chart_type) {
    case chart_bar:
        draw_bar_chart(surface, chart, request.language, width, height);
        break;
    case chart_pie:
        draw_pie_chart(surface, chart, request.language, width, height);
        break;
    case chart_bar3d:
        draw_bar3d_chart(surface, chart, request.language, width, height);
        break;
    case chart_pie3d:
        draw_pie3d_chart(surface, chart, request.language, width, height);
        break;
    case chart_line:
        draw_line_chart(surface, chart, request.language, width, height);
        break;
    default:
        break; // not a chart type: nothing to draw
    }
    return DrawingResult{largest_first_row(chart, request.chart_type)};
}
