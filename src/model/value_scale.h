// The value axis of the bar, 3-D bar and line charts: always ten grid steps,
// from axis_min to axis_min + 10 * axis_step. It is computed from the data
// when a script has been read and again when the user changes the minimum,
// so it lives with the model, below both the reader and the drawing code.
#pragma once

constexpr int nice_step_count = 77;
extern const double nice_steps[nice_step_count];

// Sets graph.axis_step and, in all but one case, graph.axis_min from
// data_min, data_max, min_value_given and min_value.
void compute_axis_scale();

// True when axis_min + 10 * step reaches data_max.
bool step_fits(double step);
