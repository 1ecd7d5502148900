// Taking back what a script that failed to read left in the model.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/graph.h"
#include "model/model_state.h"
#include "model/reset_model.h"

namespace {

void fill_a_chart()
{
    reset_model();
    std::strcpy(graph.main_title, "Sales");
    std::strcpy(graph.error_message, "Ask Dana");
    graph.row_count = 3;
    graph.series_count = 2;
    graph.rows[2].values[1] = 42.5;
    graph.pie_series_count = 2;
    graph.axis_min = 0;
    graph.axis_step = 10;
    graph_type = chart_pie;
    hebrew = 1;
}

// What a reader leaves when it stops at a bad line: some fields of the new
// script, the running extremes of its first rows, its own error text.
void leave_a_partly_read_chart()
{
    reset_model();
    hebrew = 0;
    std::strcpy(graph.main_title, "Half read");
    std::strcpy(graph.error_message, "Call Noa");
    graph.row_count = 1;
    graph.series_count = 1;
    graph.rows[2].values[1] = -7;
    graph.pie_series_count = 0;
    graph_type = chart_bar;
}

} // namespace

TEST(model_state, a_failed_read_gives_back_the_chart_type_and_language_but_its_own_error_message)
{
    fill_a_chart();
    const auto before = std::make_unique<ModelState>();
    save_model_state(*before);

    leave_a_partly_read_chart();
    restore_model_state_after_failed_read(*before);

    EXPECT_STREQ(graph.error_message, "Call Noa");
    EXPECT_STREQ(graph.main_title, "Sales");
    EXPECT_EQ(graph.row_count, 3);
    EXPECT_EQ(graph.series_count, 2);
    EXPECT_EQ(graph.rows[2].values[1], 42.5);
    EXPECT_EQ(graph.pie_series_count, 2);
    EXPECT_EQ(graph.axis_step, 10);
    EXPECT_EQ(graph_type, chart_pie);
    EXPECT_EQ(hebrew, 1);
    hebrew = 0;
}
