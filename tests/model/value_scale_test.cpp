/*
 * Checks how a value axis gets its bottom and step from the data range and an optional minimum.
 * The tests share the global graph: set_data_range resets it and stores a range,
 * compute_axis_scale then sets axis_min and axis_step, and the assertions read both back. Worked
 * cases pin exact results, while extreme ranges only have to give a finite step that fits.
 * step_fits, the reach test behind that check, is also tried alone around its limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/reset_model.h"
#include "model/value_scale.h"
#include "support/test_chart.h"

namespace {

struct ScaleCase {
    const char* what;
    double data_min;
    double data_max;
    bool min_value_given;
    double min_value;
    double axis_min;
    double axis_step;
};

// Reads a script's range as the reader leaves it: axis_min is its running minimum.
void set_data_range(double data_min, double data_max)
{
    reset_model(graph);
    graph.data_min = data_min;
    graph.data_max = data_max;
    graph.axis_min = data_min;
}

void expect_axis_covers_data()
{
    EXPECT_GT(graph.axis_step, 0);
    // Checked apart from the reach, because ten infinite steps would reach any maximum.
    EXPECT_TRUE(std::isfinite(graph.axis_step));
    EXPECT_LE(graph.axis_min, graph.data_min);
    EXPECT_TRUE(step_fits(graph, graph.axis_step));
}

} // namespace

TEST(nice_steps, ascend_from_a_ten_thousandth_to_a_hundred_million)
{
    EXPECT_EQ(nice_steps[0], 0.0001);
    EXPECT_EQ(nice_steps[12], 1);
    EXPECT_EQ(nice_steps[19], 10);
    EXPECT_EQ(nice_steps[nice_step_count - 1], 100000000);
    for (int p = 1; p < nice_step_count; ++p)
        EXPECT_LT(nice_steps[p - 1], nice_steps[p]) << "position " << p;
}

TEST(compute_axis_scale, follows_the_five_steps)
{
    // In the row -1..1 the bottom is -(5 * 0.5) = -2.5, and ten steps of 1 from there end at 7.5,
    // above the data.
    const ScaleCase cases[] = {
        {"0..100: a step in the table is raised", 0, 100, false, 0, 0, 15},
        {"3..47: 4.7 raised to 5", 3, 47, false, 0, 0, 5},
        {"-3..7: the found step 2 is raised to 3", -3, 7, false, 0, -6, 3},
        {"-50..-10: e limited to 10", -50, -10, false, 0, -60, 8},
        {"-100..0: no entry, step unrounded", -100, 0, false, 0, -100, 10},
        {"-1..1: e = 5, t = 0.5", -1, 1, false, 0, -2.5, 1},
        {"-95..5: e rounds up to 10, then is limited to 9", -95, 5, false, 0, -135, 20},
        {"all zero: the first entry", 0, 0, false, 0, 0, 0.0001},
        {"all equal and positive", 5, 5, false, 0, 0, 1},
        {"Min_Value below the data", 0, 100, true, -20, -20, 15},
        {"Min_Value above the data is ignored", 0, 100, true, 20, 0, 15},
        {"Min_Value equal to equal data", 5, 5, true, 5, 5, 0.0001},
        {"Min_Value above negative data is ignored", -1, 1, true, 0, -2.5, 1},
        {"a step of the last entry stays", 0, 1e9, false, 0, 0, 1e8},
        {"a step beyond the table is used as it is", 0, 2e9, false, 0, 0, 2e8},
        {"all equal and negative: all steps below zero", -5, -5, false, 0, -10, 2},
        {"all equal, negative and tiny", -0.00003, -0.00003, false, 0, -0.001, 0.0002},
        {"all equal, negative, beyond the table", -5e9, -5e9, false, 0, -5e9, 5e8},
    };
    for (const ScaleCase& c : cases) {
        // Starts from a reset model, so the minimum has to be set after this call.
        set_data_range(c.data_min, c.data_max);
        graph.min_value_given = c.min_value_given;
        graph.min_value = c.min_value;
        compute_axis_scale(graph);
        EXPECT_DOUBLE_EQ(graph.axis_min, c.axis_min) << c.what;
        EXPECT_DOUBLE_EQ(graph.axis_step, c.axis_step) << c.what;
    }
}

TEST(compute_axis_scale, sets_the_bottom_even_when_no_table_step_fits)
{
    // As after an earlier computation with a minimum the user has since removed.
    set_data_range(-100, 0);
    // From -200 a step of 10 would end at -100, short of 0; from the expected bottom of -100 it
    // ends exactly at 0.
    graph.axis_min = -200;
    compute_axis_scale(graph);
    EXPECT_EQ(graph.axis_min, -100);
    EXPECT_EQ(graph.axis_step, 10);
}

TEST(compute_axis_scale, always_gives_an_axis_that_shows_every_value)
{
    const double ranges[][2] = {
        {-5e9, 6e9}, {-9.5e9, 5e8}, {-1e12, -1e12}, {-1.7e308, 1.7e308}, {0, 1.7e308},
        {-2, 1e-9},  {-1e-300, 1},  {-7, -7},       {-0.5, 123456},      {12, 12},
    };
    for (const auto& range : ranges) {
        set_data_range(range[0], range[1]);
        compute_axis_scale(graph);
        SCOPED_TRACE(testing::Message() << range[0] << " .. " << range[1]);
        expect_axis_covers_data();
    }
    // The given minimum widens the span to 3.4e308, more than a double can hold, although a tenth
    // of it, 3.4e307, still fits. Subtracting first and dividing afterwards would give an infinite
    // step.
    set_data_range(0, 1.7e308);
    graph.min_value_given = 1;
    graph.min_value = -1.7e308;
    compute_axis_scale(graph);
    expect_axis_covers_data();
}

TEST(step_fits, needs_ten_steps_to_reach_the_largest_value)
{
    set_data_range(0, 100);
    compute_axis_scale(graph);
    EXPECT_FALSE(step_fits(graph, 5));
    EXPECT_FALSE(step_fits(graph, 9.99));
    EXPECT_TRUE(step_fits(graph, 10));
    // Moves the bottom without a new computation: ten steps of 10 now end at 80, while ten of 12
    // land on 100, and landing exactly on the maximum is enough.
    graph.axis_min = -20;
    EXPECT_FALSE(step_fits(graph, 10));
    EXPECT_TRUE(step_fits(graph, 12));
}
