// Two charts are the same chart when every field holds the same value; a
// number counts by its bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "model/reset_model.h"
#include "support/test_chart.h"

namespace {

// Builds the chart in the global graph and returns a copy, so a test can change its own chart
// without touching the global one. The reset comes first because it would wipe the fields set
// below it.
CGraph example_chart()
{
    reset_model(graph);
    std::strcpy(graph.main_title, "Sales");
    graph.row_count = 2;
    graph.series_count = 1;
    graph.rows[0].values[0] = 1.5;
    // Written out as plus zero, so the minus zero case below differs from it in the sign bit
    // alone. An ordinary comparison would call the two equal.
    graph.rows[1].values[0] = 0;
    return graph;
}

} // namespace

TEST(chart_equality, a_copy_is_the_same_chart)
{
    const CGraph chart = example_chart();
    const CGraph copy = chart;
    EXPECT_TRUE(chart == copy);
}

TEST(chart_equality, any_changed_field_makes_another_chart)
{
    // A change only proves something if it writes a value that example_chart does not already
    // leave in that field; a new case has to keep to this.
    const struct {
        const char* what;
        std::function<void(CGraph&)> change;
    } cases[] = {
        {"a title", [](CGraph& g) { std::strcpy(g.main_title, "Sales 2"); }},
        {"a text past its end", [](CGraph& g) { g.sub_title[50] = 'x'; }},
        {"a value", [](CGraph& g) { g.rows[0].values[0] = 2.5; }},
        {"zero to minus zero", [](CGraph& g) { g.rows[1].values[0] = -0.0; }},
        {"a row label", [](CGraph& g) { g.rows[1].label[0] = 'Q'; }},
        {"a face", [](CGraph& g) { std::strcpy(g.graph_font, "Arial"); }},
        {"the axis", [](CGraph& g) { g.axis_step = 7; }},
        {"a switch", [](CGraph& g) { g.pie3d_values = 0; }},
        {"the series shown", [](CGraph& g) { g.current_series = 1; }},
        {"the value window", [](CGraph& g) { g.first_row = 1; }},
        {"the batch program", [](CGraph& g) { g.batch_program[499] = 1; }},
    };
    for (const auto& c : cases) {
        const CGraph chart = example_chart();
        CGraph changed = chart;
        c.change(changed);
        EXPECT_FALSE(chart == changed) << c.what;
    }
}

TEST(chart_equality, a_value_that_is_not_a_number_is_the_same_as_itself)
{
    CGraph chart = example_chart();
    // By the usual rule a NaN is unequal even to itself, which would make this chart differ from
    // its own copy. Comparing bits avoids that.
    chart.axis_step = std::nan("");
    const CGraph copy = chart;
    EXPECT_TRUE(chart == copy);
}
