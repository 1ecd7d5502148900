// The chart as a Windows bitmap file or a PNG file.
#pragma once

#include "output/chart_view_size.h"

#include "engine/renderers.h"
#include "output/output_result.h"

// Renders at width x height (0: the chart view's width or height; no
// rounding) and writes the file, replacing any file of that name. The code
// is 1 when the off-screen image was drawn, whatever became of the file, 0
// when it was not (image_not_drawn); made and written say how far the file
// got.
OutputResult generate_bitmap(const DrawRequest& drawing, const char* file_name, int width, int height,
                             ViewSize view = hidden_view_size);

// The same image written in the PNG format, with the same results.
OutputResult generate_png(const DrawRequest& drawing, const char* file_name, int width, int height,
                          ViewSize view = hidden_view_size);
