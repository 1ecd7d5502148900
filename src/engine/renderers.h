// The five chart renderers. Each maps the logical plane onto a target of
// width x height device units and draws the chart of the current model.
#pragma once

#include "engine/surface.h"

void draw_bar_chart(Surface& surface, int width, int height);
void draw_pie_chart(Surface& surface, int width, int height);
void draw_bar3d_chart(Surface& surface, int width, int height);
void draw_pie3d_chart(Surface& surface, int width, int height);
void draw_line_chart(Surface& surface, int width, int height);

// The renderer of a chart type number (1..5); any other number draws nothing.
void draw_chart_of_type(int chart_type, Surface& surface, int width, int height);
