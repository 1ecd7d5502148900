#include "model/value_scale.h"

#include <cmath>

#include "model/graph.h"

const double nice_steps[nice_step_count] = {
    0.0001, 0.0002, 0.0005,  0.001,   0.002,   0.005,   0.01,     0.02,     0.05,     0.1,      0.2,
    0.5,    1,      2,       3,       4,       5,       6,        8,        10,       15,       20,
    25,     30,     40,      50,      60,      70,      80,       90,       100,      150,      200,
    250,    300,    350,     400,     450,     500,     600,      700,      800,      900,      1000,
    1500,   2000,   3000,    4000,    5000,    6000,    8000,     10000,    15000,    20000,    30000,
    40000,  50000,  60000,   70000,   80000,   90000,   100000,   200000,   300000,   400000,   500000,
    600000, 800000, 1000000, 2000000, 5000000, 8000000, 10000000, 20000000, 50000000, 80000000, 100000000,
};

namespace {

constexpr int grid_steps = 10;

// A tenth of hi - lo. For spans near the top of the double range the
// difference itself overflows; halving first keeps the step finite.
double tenth_of_span(double hi, double lo)
{
    double tenth = (hi - lo) * 0.1;
    if (std::isfinite(tenth))
        return tenth;
    return (hi * 0.5 - lo * 0.5) * 0.2;
}

// How many of the ten grid steps lie below zero when some value is negative.
// All values equal and negative leave no span to divide: every value is below
// zero, so the axis is given all ten steps below it, as when data_max <= 0.
int steps_below_zero(double data_min, double data_max)
{
    if (data_max <= data_min)
        return grid_steps;
    double below = (-10.0 * data_min) / (data_max - data_min);
    if (!std::isfinite(below))
        below = 10.0 * ((-data_min * 0.5) / (data_max * 0.5 - data_min * 0.5));
    // The share is rounded up first: a share of 9.5 is ten steps, and ten or
    // more leave one step above zero when some value is positive.
    const double steps = std::ceil(below);
    if (steps >= grid_steps)
        return data_max > 0 ? grid_steps - 1 : grid_steps;
    return static_cast<int>(steps);
}

// The first table entry from position `from` on that lies strictly above s;
// a step beyond the table is used as it is.
double raise_to_nice_step(double s, int from)
{
    for (int p = from; p < nice_step_count; ++p) {
        if (nice_steps[p] > s)
            return nice_steps[p];
    }
    return s;
}

// Negative data: the first table step that puts e steps below zero around
// data_min and the rest above data_max. Returns its position, or -1.
int first_step_around(int e, double data_min, double data_max)
{
    for (int p = 0; p < nice_step_count; ++p) {
        double t = nice_steps[p];
        if (-e * t < data_min && (grid_steps - e) * t > data_max)
            return p;
    }
    return -1;
}

} // namespace

void compute_axis_scale(CGraph& chart)
{
    const double data_min = chart.data_min;
    const double data_max = chart.data_max;

    if (chart.min_value_given && chart.min_value <= data_min) {
        chart.axis_min = chart.min_value;
        chart.axis_step = raise_to_nice_step(tenth_of_span(data_max, chart.min_value), 0);
        return;
    }
    if (data_min >= 0) {
        chart.axis_min = 0;
        chart.axis_step = raise_to_nice_step(data_max * 0.1, 0);
        return;
    }
    const int e = steps_below_zero(data_min, data_max);
    const int p = first_step_around(e, data_min, data_max);
    if (p < 0) {
        // No table step is large enough: the axis starts at the data minimum,
        // set here rather than trusted from an earlier computation, and puts
        // zero on grid line e. When that falls short of the largest value
        // (e rounds the share of steps below zero up), ten equal steps span
        // the data instead.
        chart.axis_min = data_min;
        chart.axis_step = -data_min / e;
        if (!step_fits(chart, chart.axis_step))
            chart.axis_step = tenth_of_span(data_max, data_min);
        return;
    }
    chart.axis_min = -e * nice_steps[p];
    chart.axis_step = raise_to_nice_step(nice_steps[p], p);
}

bool step_fits(const CGraph& chart, double step)
{
    return axis_top_is_finite(chart, step) && chart.axis_min + grid_steps * step >= chart.data_max;
}

namespace {

// 2^-16: a tenth of ten steps of values up to the largest double stays far
// inside the range, and scaling by a power of two is exact.
constexpr int scale_exponent = -16;

double grid_value_of(double axis_min, double step, int i)
{
    const double plain = axis_min + i * step;
    if (std::isfinite(plain))
        return plain;
    const double scaled = std::ldexp(axis_min, scale_exponent) + i * std::ldexp(step, scale_exponent);
    return std::ldexp(scaled, -scale_exponent);
}

} // namespace

bool axis_top_is_finite(const CGraph& chart, double step)
{
    return std::isfinite(grid_value_of(chart.axis_min, step, grid_steps));
}

double grid_value(const CGraph& chart, int i)
{
    return grid_value_of(chart.axis_min, chart.axis_step, i);
}

double axis_fraction(const CGraph& chart, double v)
{
    // Both parts must be numbers: over an axis span that overflowed, any
    // value would sit at 0.
    const double from_bottom = v - chart.axis_min;
    const double span = grid_steps * chart.axis_step;
    if (std::isfinite(from_bottom) && std::isfinite(span))
        return from_bottom / span;
    return (std::ldexp(v, scale_exponent) - std::ldexp(chart.axis_min, scale_exponent)) /
           (grid_steps * std::ldexp(chart.axis_step, scale_exponent));
}
