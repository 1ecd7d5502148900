// The value axis of the bar, 3-D bar and line charts: always ten grid steps,
// from axis_min to axis_min + 10 * axis_step. It is computed from the data
// when a script has been read and again when the user changes the minimum,
// so it lives with the model, below both the reader and the drawing code.
#pragma once

struct CGraph;

constexpr int nice_step_count = 77;
extern const double nice_steps[nice_step_count];

struct CGraph;

// Sets the chart's axis_step and, in all but one case, its axis_min from
// data_min, data_max, min_value_given and min_value.
void compute_axis_scale(CGraph& chart);

// True when axis_min + 10 * step reaches data_max, and is a number: a step
// whose axis would end beyond the largest double gives no axis to draw.
bool step_fits(const CGraph& chart, double step);

// Whether the axis top, axis_min + 10 * step, is a finite double.
bool axis_top_is_finite(const CGraph& chart, double step);

// Values near the largest double: the axis of data at +-1e308 is finite, but
// 10 * axis_step or axis_min + i * axis_step on the way to it may not be.
// These give the same numbers as the plain arithmetic wherever that stays
// finite, and compute on values scaled down by a power of two (which loses
// nothing) where it does not.
//
// The value of grid line i (0 to 10): axis_min + i * axis_step.
double grid_value(const CGraph& chart, int i);
// Where v sits on the axis: (v - axis_min) / (10 * axis_step), 0 at the
// bottom and 1 at the top.
double axis_fraction(const CGraph& chart, double v);
