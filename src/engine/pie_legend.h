// The legend of both pies: one row per data line, whatever its value, with
// a colour swatch, the line's label and its value, percentage or both.
// In Hebrew the three columns are mirrored.
#pragma once

#include "engine/geometry.h"
#include "engine/pie_common.h"
#include "engine/surface.h"

struct PieLegendColumns {
    int swatch_left, swatch_right;
    int label_left, label_right;
    int value_left, value_right;
};

PieLegendColumns pie_legend_columns(Rect box, bool right_to_left);

// 24 units in the legend box for up to 20 lines, then the box height shared
// out, down to 0 (the face's default height) beyond 488 lines.
int pie_legend_row_height(Rect box, int line_count);

// The character width for a text of `length` characters in a column:
// 0.6 of the row height, narrower when the text would not fit 0.8 of the
// column. An empty text has only the height rule.
int pie_legend_char_width(int row_height, int column_width, int length);

// Draws the legend of the current series into `box` of the current plane.
void draw_pie_legend(Surface& surface, ChartDrawing& drawing, const RunningSums& sums, Rect box);
