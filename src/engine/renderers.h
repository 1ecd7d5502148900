// The five chart renderers. Each maps the logical plane onto a target of
// width x height device units and draws the chart it is given, in the
// language it is given, leaving the chart as it found it: a drawing keeps
// its working state to itself (engine/chart_drawing.h).
#pragma once

#include "engine/chart_drawing.h"
#include "engine/surface.h"
#include "model/graph.h"

void draw_bar_chart(Surface& surface, const CGraph& chart, Language language, int width, int height);
void draw_pie_chart(Surface& surface, const CGraph& chart, Language language, int width, int height);
void draw_bar3d_chart(Surface& surface, const CGraph& chart, Language language, int width, int height);
void draw_pie3d_chart(Surface& surface, const CGraph& chart, Language language, int width, int height);
void draw_line_chart(Surface& surface, const CGraph& chart, Language language, int width, int height);

// What to draw: a chart, as which chart type (1..5) and in which language.
struct DrawRequest {
    const CGraph& chart;
    int chart_type;
    Language language;
};

// What a drawing finds out for the view: the largest first row the chart
// type drawn allows, so the value window scrolls no further.
struct DrawingResult {
    int largest_first_row = 0;
};

// The renderer of the request's chart type; any other number draws nothing.
DrawingResult draw_chart_of_type(Surface& surface, const DrawRequest& request, int width, int height);
