// The chart as a vector drawing: an SVG file or a one-page PDF.
//
// The renderers draw through the same painter surface as for the images,
// onto Qt's SVG generator or PDF writer instead of a QImage, so texts stay
// texts (selectable and searchable, Hebrew in its reading order), and fills
// and lines stay shapes. One device unit is one pixel of the size asked at
// 96 to the inch, so the drawing lands where the bitmap's pixels would and
// a 1150 x 600 chart is a page of 11.98 x 6.25 inches.
#pragma once

#include "output/chart_view_size.h"

#include "engine/renderers.h"
#include "output/output_result.h"

// The code of a vector output once its drawing was made, whatever became of
// the file; image_not_drawn (chart_image_file.h) when no drawing was made.
constexpr int vector_drawn = 1;

// Draws at width x height pixels (0: the chart view's width or height; the
// same limits as the images) and writes the file, replacing any file of that
// name.
OutputResult generate_svg(const DrawRequest& drawing, const char* file_name, int width, int height,
                          ViewSize view = hidden_view_size);
OutputResult generate_pdf(const DrawRequest& drawing, const char* file_name, int width, int height,
                          ViewSize view = hidden_view_size);
