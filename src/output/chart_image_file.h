// The step every image file output begins with: draw the chart off screen
// at the size the format's rule gives and stop, naming the file, when no
// such image can be made. What follows (the file format and the writing) is
// each format's own, handed in as a writer.
#pragma once

#include <functional>

#include "output/offscreen_render.h"
#include "output/output_result.h"

// The code of every image output whose off-screen image could not be drawn.
constexpr int image_not_drawn = 0;

// Turns the drawn image into the file of that name; what else a format
// needs for it (a JPEG's compression choices) the writer carries.
using ImageFileWriter = std::function<OutputResult(OffscreenImage&& image, const char* file_name)>;

// Renders at width x height under rule, 0 taking view's side
// (render_offscreen), and hands the
// image to write_file; an image that cannot be made writes no file and is
// image_not_drawn, its problem saying why.
OutputResult write_chart_image(const DrawRequest& drawing, const char* file_name, int width, int height,
                               SizeRule rule, const ImageFileWriter& write_file,
                               ViewSize view = hidden_view_size);
