#include <gtest/gtest.h>

#include <cstring>

#include "model/graph.h"
#include "model/palettes.h"
#include "model/reset_model.h"

TEST(reset_model, gives_the_empty_state)
{
    std::strcpy(graph.main_title, "Sales");
    std::strcpy(graph.series_names[2], "North");
    graph.row_count = 12;
    graph.bar_values = 0;
    graph.values_in_line = 7;

    reset_model();

    EXPECT_STREQ(graph.main_title, "");
    EXPECT_EQ(graph.row_count, 0);
    EXPECT_EQ(graph.bar_values, 1);
    EXPECT_EQ(graph.values_in_line, 0);
    EXPECT_EQ(graph.pie_legend, 1);
    EXPECT_EQ(graph.data_max, -float_max);
    EXPECT_EQ(graph.axis_min, float_max);
    for (int i = 0; i < max_series; ++i) {
        char expected[4] = {'#', static_cast<char>('1' + i), 0};
        EXPECT_STREQ(graph.series_names[i], expected);
        EXPECT_EQ(graph.series_min[i], float_max);
        EXPECT_EQ(graph.series_max[i], -float_max);
    }
}

TEST(reset_model, leaves_the_program_settings_alone)
{
    hebrew = 1;
    window_size = SW_SHOWMAXIMIZED;
    reset_model();
    EXPECT_EQ(hebrew, 1);
    EXPECT_EQ(window_size, SW_SHOWMAXIMIZED);
    set_program_defaults();
    EXPECT_EQ(hebrew, 0);
    EXPECT_EQ(window_size, SW_SHOWNORMAL);
    EXPECT_EQ(default_graph, chart_bar3d);
}

TEST(palettes, the_series_colours_open_the_pie_colours)
{
    for (int i = 0; i < series_color_count; ++i)
        EXPECT_EQ(pie_colors[i], series_colors[i]);
}
