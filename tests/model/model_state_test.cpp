// Taking back what a script that failed to read left in the model.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/model_state.h"
#include "model/reset_model.h"
#include "support/test_chart.h"

namespace {

void fill_a_chart()
{
    reset_model(graph);
    std::strcpy(graph.main_title, "Sales");
    std::strcpy(graph.error_message, "Ask Dana");
    graph.row_count = 3;
    graph.series_count = 2;
    graph.rows[2].values[1] = 42.5;
    graph.pie_series_count = 2;
    graph.axis_min = 0;
    graph.axis_step = 10;
}

// What a reader leaves when it stops at a bad line: some fields of the new
// script, the running extremes of its first rows, its own error text.
void leave_a_partly_read_chart()
{
    reset_model(graph);
    std::strcpy(graph.main_title, "Half read");
    std::strcpy(graph.error_message, "Call Noa");
    graph.row_count = 1;
    graph.series_count = 1;
    graph.rows[2].values[1] = -7;
    graph.pie_series_count = 0;
}

} // namespace

TEST(model_state, a_failed_read_gives_back_the_chart_but_its_own_error_message)
{
    fill_a_chart();
    const auto before = std::make_unique<ModelState>();
    save_model_state(*before, graph);

    leave_a_partly_read_chart();
    restore_model_state_after_failed_read(*before, graph);

    EXPECT_STREQ(graph.error_message, "Call Noa");
    EXPECT_STREQ(graph.main_title, "Sales");
    EXPECT_EQ(graph.row_count, 3);
    EXPECT_EQ(graph.series_count, 2);
    EXPECT_EQ(graph.rows[2].values[1], 42.5);
    EXPECT_EQ(graph.pie_series_count, 2);
    EXPECT_EQ(graph.axis_step, 10);
}
