// The one routine that turns a number shown on any chart (axis labels, bar
// and point values, pie values and percentages) into text.
#pragma once

#include <string>

// The longest label, with room for a terminating zero, that the labels are
// cut to.
constexpr int format_buffer_size = 72;

// The label for v: shorter than format_buffer_size.
std::string format_value(double v);
