/*
 * Checks what a cleared chart and a fresh run start from, and what each kind of clearing leaves
 * alone. The chart tests fill the shared global graph, or a second chart copied from it, call
 * reset_model and read the fields back. The run settings are plain values: one is built by
 * default, another goes through settings_after_close. The language switch is shared too and
 * survives a reset, so the test that turns it on has to turn it off again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/palettes.h"
#include "model/reset_model.h"
#include "model/run_settings.h"
#include "support/test_chart.h"

TEST(reset_model, gives_the_empty_state)
{
    // Each field gets a value other than its empty one, so a reset that skipped it would show.
    std::strcpy(graph.main_title, "Sales");
    std::strcpy(graph.series_names[2], "North");
    graph.row_count = 12;
    graph.bar_values = 0;
    graph.values_in_line = 7;

    reset_model(graph);

    EXPECT_STREQ(graph.main_title, "");
    EXPECT_EQ(graph.row_count, 0);
    EXPECT_EQ(graph.bar_values, 1);
    EXPECT_EQ(graph.values_in_line, 0);
    EXPECT_EQ(graph.pie_legend, 1);
    // The extremes start the wrong way round, so the first value compared with them replaces both
    // the largest and the smallest.
    EXPECT_EQ(graph.data_max, -float_max);
    EXPECT_EQ(graph.axis_min, float_max);
    for (int i = 0; i < max_series; ++i) {
        // The default names are #1, #2 and so on. One character holds the number, so this form
        // works for up to nine series.
        char expected[4] = {'#', static_cast<char>('1' + i), 0};
        EXPECT_STREQ(graph.series_names[i], expected);
        EXPECT_EQ(graph.series_min[i], float_max);
        EXPECT_EQ(graph.series_max[i], -float_max);
    }
}

TEST(reset_model, leaves_the_language_alone)
{
    hebrew = 1;
    reset_model(graph);
    EXPECT_EQ(hebrew, 1);
    hebrew = 0;
}

TEST(reset_model, empties_the_chart_it_is_given_and_no_other)
{
    reset_model(graph);
    std::strcpy(graph.main_title, "Shown");
    auto other = std::make_unique<CGraph>(graph);
    std::strcpy(other->main_title, "Read");
    other->row_count = 4;
    reset_model(*other);
    EXPECT_STREQ(other->main_title, "");
    EXPECT_EQ(other->row_count, 0);
    EXPECT_STREQ(graph.main_title, "Shown");
}

TEST(run_settings, a_run_starts_with_everything_allowed_in_english)
{
    const RunSettings settings;
    EXPECT_EQ(settings.hebrew, 0);
    EXPECT_EQ(settings.allow_open_file, 1);
    EXPECT_EQ(settings.allow_save_file, 1);
    EXPECT_EQ(settings.allow_settings, 1);
    EXPECT_EQ(settings.default_graph, chart_bar3d);
    EXPECT_EQ(settings.window_size, SW_SHOWNORMAL);
}

TEST(run_settings, close_lifts_the_restrictions_and_keeps_language_and_window_size)
{
    // In order: language, the three permissions, the default graph and the window size. Each
    // differs from its starting value, so kept and restored fields can be told apart.
    const RunSettings closed{1, 0, 0, 0, chart_line, SW_SHOWMAXIMIZED};
    const RunSettings after = settings_after_close(closed);
    EXPECT_EQ(after.hebrew, 1);
    EXPECT_EQ(after.window_size, SW_SHOWMAXIMIZED);
    EXPECT_EQ(after.allow_open_file, 1);
    EXPECT_EQ(after.allow_save_file, 1);
    EXPECT_EQ(after.allow_settings, 1);
    EXPECT_EQ(after.default_graph, chart_bar3d);
}

TEST(palettes, the_series_colours_open_the_pie_colours)
{
    // Code that takes a series' colour from either table gets the same one, as long as the longer
    // table begins with the shorter.
    for (int i = 0; i < series_color_count; ++i)
        EXPECT_EQ(pie_colors[i], series_colors[i]);
}
