// The Series command's choice by name as the export and the batch runner
// report it: the script format's name rule and its two error codes.
#include <gtest/gtest.h>

#include <cstring>

#include "model/reset_model.h"
#include "script/error_table.h"
#include "script/series_by_name.h"
#include "support/test_chart.h"

TEST(select_named_series,
     compares_a_to_z_ignoring_case_and_tells_a_missing_series_from_one_that_cannot_be_a_pie)
{
    reset_model(graph);
    graph.series_count = 3;
    std::strcpy(graph.series_names[0], "North");
    std::strcpy(graph.series_names[1], "\xC9st"); // a Latin-1 capital E acute
    std::strcpy(graph.series_names[2], "West");
    graph.pie_ok[0] = graph.pie_ok[1] = 1;
    graph.pie_ok[2] = 0;
    struct Case {
        const char* name;
        int result;
        int current_series;
    };
    const Case cases[] = {
        {"NORTH", 0, 0},
        {"\xC9ST", 0, 1},
        {"\xE9st", error_batch_no_such_series, 0}, // only A to Z fold
        {"west", error_batch_series_not_pie, 0},
        {"East", error_batch_no_such_series, 0},
    };
    for (const Case& c : cases) {
        graph.current_series = 2;
        EXPECT_EQ(select_named_series(graph, c.name), c.result) << c.name;
        EXPECT_EQ(graph.current_series, c.current_series) << c.name;
    }
}
