// The chart as a Windows bitmap file or a PNG file.
#pragma once

#include <string>

// Renders at width x height (0: the chart view's width or height; no
// rounding) and writes the file, replacing any file of that name. Returns 1
// when the image was made, whatever became of the file, 0 when it was not.
// When problem is given it receives why no file was written (empty when one was).
int generate_bitmap(const char* file_name, int width, int height, std::string* problem = nullptr);

// The same image written in the PNG format, with the same results.
int generate_png(const char* file_name, int width, int height, std::string* problem = nullptr);
