// The chart as a progressive JPEG file.
#pragma once

#include "output/chart_view_size.h"

#include "engine/renderers.h"
#include "output/jpeg/jpeg_compression_choices.h"
#include "output/output_result.h"

// Renders at width x height, each rounded down to a multiple of 4, where a
// result of 0 (a value of 0 to 3) stands for the chart view's width or
// height, not rounded. Compresses in memory and writes the file, replacing
// any file of that name. The code is 0 when no off-screen image was drawn
// (image_not_drawn), 4 when the file could not be created, else 1 (whether
// or not the compression and the writing succeeded). A fatal compression
// error is told on standard error.
OutputResult generate_jpeg(const DrawRequest& drawing, const char* file_name, int width, int height,
                           ViewSize view = hidden_view_size);

// The same bytes, with the threads the compression may take (jpeg_parallel.h)
// and the display a fatal compression error is told on.
OutputResult generate_jpeg(const DrawRequest& drawing, const char* file_name, int width, int height,
                           JpegCompressionChoices choices, ViewSize view = hidden_view_size);
