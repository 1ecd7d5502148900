// The value window pulled inside the data before an axis chart is drawn.
#include <gtest/gtest.h>

#include "model/graph.h"
#include "model/reset_model.h"
#include "model/value_window.h"

TEST(clamp_value_window, keeps_first_row_between_0_and_the_last_window)
{
    struct Case {
        int hidden_rows; // row_count less the rows the chart shows at once
        int first_row;
        int max_first_row, clamped_first_row;
    };
    const Case cases[] = {
        {5, 3, 5, 3},  // inside: unchanged
        {5, 5, 5, 5},  // the last window
        {5, 9, 5, 5},  // beyond the data: pulled back
        {0, 2, 0, 0},  // every row shown at once
        {-4, 2, 0, 0}, // fewer rows than the chart shows: no scrolling
        {5, -2, 5, 0}, // never before the first row
        {-1, -3, 0, 0},
    };
    for (const Case& c : cases) {
        reset_model();
        graph.first_row = c.first_row;
        graph.max_first_row = 99;
        clamp_value_window(c.hidden_rows);
        EXPECT_EQ(graph.max_first_row, c.max_first_row) << c.hidden_rows << ", " << c.first_row;
        EXPECT_EQ(graph.first_row, c.clamped_first_row) << c.hidden_rows << ", " << c.first_row;
    }
}
