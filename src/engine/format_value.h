// The one routine that turns a number shown on any chart (axis labels, bar
// and point values, pie values and percentages) into text.
#pragma once

constexpr int format_buffer_size = 72;

// The label for v, in a buffer of the thread's own that its next call overwrites.
const char* format_value(double v);
