// The renderers by chart type: one row for each row of the chart-type table,
// in its order, so that a chart type's number picks its renderer.
#include <iterator>

#include "engine/renderers.h"
#include "model/chart_types.h"
#include "model/graph.h"
#include "model/value_window.h"

namespace {

using ChartRenderer = void (*)(Surface& surface, const CGraph& chart, Language language, int width,
                               int height);

struct RendererRow {
    int chart_type;
    ChartRenderer draw;
};

constexpr RendererRow renderers[] = {
    {chart_bar, draw_bar_chart},     {chart_pie, draw_pie_chart},   {chart_bar3d, draw_bar3d_chart},
    {chart_pie3d, draw_pie3d_chart}, {chart_line, draw_line_chart},
};

constexpr bool a_renderer_for_every_chart_type()
{
    if (std::size(renderers) != chart_type_count)
        return false;
    for (std::size_t i = 0; i < chart_type_count; ++i)
        if (renderers[i].chart_type != chart_types[i].number)
            return false;
    return true;
}
static_assert(a_renderer_for_every_chart_type());

} // namespace

DrawingResult draw_chart_of_type(Surface& surface, const DrawRequest& request, int width, int height)
{
    const CGraph& chart = request.chart;
    // Not a chart type: nothing to draw.
    if (const ChartTypeRow* row = find_chart_type(request.chart_type))
        renderers[row - chart_types].draw(surface, chart, request.language, width, height);
    return DrawingResult{largest_first_row(chart, request.chart_type)};
}
