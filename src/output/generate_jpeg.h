// The chart as a progressive JPEG file.
#pragma once

#include <string>

// Renders at width x height, each rounded down to a multiple of 4, where a
// result of 0 (a value of 0 to 3) stands for the chart view's width or
// height, not rounded. Compresses in memory and writes the file, replacing
// any file of that name. Returns 0 when no image was made, 4 when the file
// could not be created, else 1 (whether or not the compression and the
// writing succeeded). When problem is given it receives why no file was
// written (empty when one was).
int generate_jpeg(const char* file_name, int width, int height, std::string* problem = nullptr);
