// The checks and defaults once the whole script is read.
#include <gtest/gtest.h>

#include <string>

#include "script/error_table.h"
#include "script/script_file.h"
#include "support/test_chart.h"

// Each series is a column here: -1 and 4, 0 and 0, 3 and 1, 2 and 0. The last one shows that a
// zero is allowed as long as something else in the series is positive. The series shown first is
// index 2, the first one a pie can draw.
TEST(finish_model, pie_series_and_the_first_one_shown)
{
    ASSERT_EQ(read_script_text("[Data]\na = -1, 0, 3, 2\nb = 4, 0, 1, 0\n").code, 0);
    EXPECT_EQ(graph.pie_ok[0], 0); // one negative value
    EXPECT_EQ(graph.pie_ok[1], 0); // all zero: nothing to share out
    EXPECT_EQ(graph.pie_ok[2], 1);
    EXPECT_EQ(graph.pie_ok[3], 1);
    EXPECT_EQ(graph.pie_series_count, 2);
    EXPECT_EQ(graph.no_pie_series, 0);
    EXPECT_EQ(graph.current_series, 2);
}

TEST(finish_model, without_pie_series_a_pie_default_becomes_3d_bar)
{
    // The only value is negative, so no series can be a pie. The read still succeeds and the
    // default graph is changed quietly; the Line script below has the same data and keeps its
    // choice, since only pie types are replaced.
    for (const char* type : {"Pie", "Pie3D"}) {
        SCOPED_TRACE(type);
        const ReadResult pie =
            read_script_text(std::string("[Declarations]\nDefault_Graph = ") + type + "\n[Data]\na = -2\n");
        ASSERT_EQ(pie.code, 0);
        EXPECT_EQ(graph.no_pie_series, 1);
        EXPECT_EQ(pie.run.settings.default_graph, chart_bar3d);
    }
    const ReadResult line = read_script_text("[Declarations]\nDefault_Graph = Line\n[Data]\na = -2\n");
    ASSERT_EQ(line.code, 0);
    EXPECT_EQ(line.run.settings.default_graph, chart_line);
}

TEST(finish_model, values_in_view_default_by_series_count)
{
    // The index is the number of series, so the first entry is a filler that the loop does not
    // reach.
    const int expected[] = {0, 8, 8, 6, 5, 4, 4};
    for (int series = 1; series <= max_series; ++series) {
        // Builds one row with as many values as there are series, for example "1, 1, 1" for three.
        std::string values = "1";
        for (int i = 1; i < series; ++i)
            values += ", 1";
        // Values_In_Line is given in every round to show that a default fills only what the script
        // left out.
        ASSERT_EQ(read_script_text("[Declarations]\nValues_In_Line = 3\n[Data]\na = " + values + "\n").code,
                  0);
        EXPECT_EQ(graph.values_in_bar, expected[series]) << series;
        EXPECT_EQ(graph.values_in_bar3d, expected[series]) << series;
        EXPECT_EQ(graph.values_in_line, 3);
    }
}

TEST(finish_model, ystep_must_reach_the_largest_value)
{
    // The axis has ten steps: ten of 10 just reach 100, while ten of 9 stop at 90 and the script
    // is refused.
    const std::string data = "[Data]\na = 0\nb = 100\n";
    ASSERT_EQ(read_script_text("[Declarations]\nYStep = 10\n" + data).code, 0);
    EXPECT_EQ(graph.axis_min, 0);
    EXPECT_EQ(graph.axis_step, 10); // used as given, not raised to a table step
    EXPECT_EQ(read_script_text("[Declarations]\nYStep = 9\n" + data).code, error_step_too_small);
}

TEST(finish_model, the_scale_is_computed)
{
    ASSERT_EQ(read_script_text("[Data]\na = 0\nb = 100\n").code, 0);
    EXPECT_EQ(graph.axis_min, 0);
    // Over the same range where a given step of 10 is accepted, the computed step is 15, so the
    // two ways of getting a step must not be expected to agree.
    EXPECT_EQ(graph.axis_step, 15);
}

TEST(finish_model, default_fonts_by_language)
{
    // Each font has its own default: giving the legend font leaves the other three to be filled
    // in.
    ASSERT_EQ(read_script_text("[Declarations]\nLegend_Font = Verdana\n[Data]\na = 1\n").code, 0);
    EXPECT_STREQ(graph.main_title_font, "Times New Roman");
    EXPECT_STREQ(graph.sub_title_font, "Courier New");
    EXPECT_STREQ(graph.legend_font, "Verdana");
    EXPECT_STREQ(graph.graph_font, "Arial");
    // Verdana from the script before does not carry over; the legend font falls back to the Hebrew
    // default.
    ASSERT_EQ(read_script_text("[Declarations]\nLanguage = Hebrew\n[Data]\na = 1\n").code, 0);
    EXPECT_STREQ(graph.main_title_font, "Narkisim");
    EXPECT_STREQ(graph.sub_title_font, "David Transparent");
    EXPECT_STREQ(graph.legend_font, "Miriam");
    EXPECT_STREQ(graph.graph_font, "Courier New");
}

TEST(finish_model, name_width_is_the_longest_shown_name)
{
    ASSERT_EQ(read_script_text("[Data]\na = 1, 2\n").code, 0);
    EXPECT_EQ(graph.name_width, 2); // "#1"
    // The width is counted in characters, blank included, so "Far South" gives 9. Once names are
    // given, they are measured instead of the numbered ones.
    ASSERT_EQ(read_script_text("[Declarations]\nSeries_Names = North, Far South\n[Data]\na = 1, 2\n").code,
              0);
    EXPECT_EQ(graph.name_width, 9);
}

TEST(finish_model, a_complete_script_reads_whole)
{
    // Reads a whole script from a fixture, so the numbers below depend on that file and have to
    // change along with it. The line is that of the last one read.
    ReadResult result = read_fixture("reader_full.orv");
    ASSERT_EQ(result.code, 0);
    EXPECT_EQ(result.line, 27);
    EXPECT_STREQ(graph.main_title, "Regional sales");
    EXPECT_EQ(graph.row_count, 4);
    EXPECT_EQ(graph.series_count, 3);
    EXPECT_EQ(graph.series_names_count, 3);
    EXPECT_STREQ(graph.series_names[2], "West");
    EXPECT_EQ(graph.current_series, 2); // the default series, not the first pie one
    EXPECT_EQ(result.run.settings.default_graph, chart_pie);
    EXPECT_EQ(graph.pie_legend, pie_legend_both);
    EXPECT_EQ(result.run.settings.window_size, SW_SHOWMAXIMIZED);
    EXPECT_EQ(result.run.settings.allow_save_file, 0);
    EXPECT_EQ(graph.batch_count, 3);
    EXPECT_STREQ(graph.error_message, "Please call\nthe office");
}
