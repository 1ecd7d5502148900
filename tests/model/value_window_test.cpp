// The value window pulled inside the data before an axis chart is drawn.
#include <gtest/gtest.h>

#include "model/reset_model.h"
#include "model/value_window.h"
#include "support/test_chart.h"

TEST(clamp_value_window, keeps_first_row_between_0_and_the_last_window)
{
    struct Case {
        int row_count;
        int values_in_bar; // the rows the bar chart shows at once
        int first_row;
        int largest_first_row, clamped_first_row;
    };
    const Case cases[] = {
        {13, 8, 3, 5, 3},                   // inside: unchanged
        {13, 8, 5, 5, 5},                   // the last window
        {13, 8, 9, 5, 5},                   // beyond the data: pulled back
        {8, 8, 2, 0, 0},                    // every row shown at once
        {4, 8, 2, 0, 0},                    // fewer rows than the chart shows: no scrolling
        {13, 8, -2, 5, 0},                  // never before the first row
        {7, 8, -3, 0, 0},  {0, 8, 3, 0, 3}, // without data there is no window to keep
        {13, 0, 9, 0, 9},                   // nor without a count
    };
    for (const Case& c : cases) {
        reset_model(graph);
        graph.row_count = c.row_count;
        graph.values_in_bar = c.values_in_bar;
        graph.first_row = c.first_row;
        EXPECT_EQ(largest_first_row(graph, chart_bar), c.largest_first_row)
            << c.row_count << ", " << c.first_row;
        clamp_value_window(graph, chart_bar);
        EXPECT_EQ(graph.first_row, c.clamped_first_row) << c.row_count << ", " << c.first_row;
    }
}

TEST(clamp_value_window, follows_the_count_of_the_chart_type_and_leaves_the_pies_alone)
{
    reset_model(graph);
    graph.row_count = 30;
    graph.values_in_bar = 8;
    graph.values_in_bar3d = 6;
    graph.values_in_line = 4;
    const struct {
        int chart_type;
        int largest_first_row;
    } cases[] = {{chart_bar, 22}, {chart_bar3d, 24}, {chart_line, 26}, {chart_pie, 0}, {chart_pie3d, 0}};
    for (const auto& c : cases) {
        graph.first_row = 29;
        EXPECT_EQ(largest_first_row(graph, c.chart_type), c.largest_first_row) << c.chart_type;
        clamp_value_window(graph, c.chart_type);
        const bool pie = c.chart_type == chart_pie || c.chart_type == chart_pie3d;
        EXPECT_EQ(graph.first_row, pie ? 29 : c.largest_first_row) << c.chart_type;
    }
}
