// Every error the reader reports, each with a small script and the line at
// which reading stops.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "script/error_table.h"
#include "script/read_script.h"
#include "script/script_file.h"
#include "support/byte_stream.h"
#include "support/test_chart.h"

namespace {

// The scripts are plain C strings, so none can hold a NUL byte: the conversion to the reader's
// string_view stops at the first one.
struct ErrorCase {
    const char* script;
    int code;
    // Lines count from 1. A fault within one line is reported at that line. One that shows only
    // when the whole script is known, such as a default series that does not exist, is reported at
    // the last line read, so an empty script gives 0.
    int line;
};

const ErrorCase error_cases[] = {
    {"[Declarations]\nDefault_Graph =\n[Data]\na = 1\n", error_default_graph_expected, 2},
    {"[Declarations]\nDefault_Graph = Column\n", error_bad_default_graph, 2},
    {"[Data]\na = 1, 2\nb = 3\n", error_series_count, 3},
    {"[Data]\na = 1\nb = 3, 4\n", error_series_count, 3},
    {"[Data]\na = abc\n", error_series_count, 2},
    {"[Data]\na =\n", error_series_count, 2},
    {"[Data]\na = ,,\n", error_series_count, 2},
    {"[Data]\na = 1, ,2\n", error_series_count, 2},
    {"[Data]\na = 1,\"\",2\n", error_series_count, 2},
    {"[Data]\na = 1, nan\n", error_series_count, 2},
    {"[Data]\na = inf\n", error_series_count, 2},
    {"[Data]\na = -Infinity\n", error_series_count, 2},
    {"[Data]\na = 0x10\n", error_series_count, 2},
    {"[Data]\na = 1e999\n", error_series_count, 2},
    {"[Data]\na = 1, 2, 3, 4, 5, 6, x\n", error_series_count, 2},
    {"[Declarations]\nMain_Title\n", error_equals_expected, 2},
    {"Main_Title\n", error_equals_expected, 1},
    {"[Foo]\n[Data]\na = 1\n", error_equals_expected, 1},
    {"[colors]\nRed 255\n", error_equals_expected, 2},
    {"[Declarations]\nSeries_Names = A\nDefault_Series = Z\n[Data]\nx = 1\n", error_no_such_series, 5},
    {"[Declarations]\nDefault_Graph = Bar\nSeries_Names = A\nDefault_Series = a\n[Data]\nx = -1\ny = 4\n",
     error_series_not_pie, 7},
    {"[Declarations]\nMain_Title =\n", error_main_title_expected, 2},
    {"[Declarations]\nMain_Title = \"\"\n", error_main_title_expected, 2},
    {"[Declarations]\nSub_Title =\n", error_sub_title_expected, 2},
    {"[Declarations]\nMin_Value = low\n", error_min_value_expected, 2},
    {"[Declarations]\nMin_Value = nan\n", error_min_value_expected, 2},
    {"[Declarations]\nYStep =\n", error_step_expected, 2},
    {"[Declarations]\nYStep = 1e400\n", error_step_expected, 2},
    {"[Declarations]\nSeries_Names =\n", error_bad_series_names, 2},
    {"[Declarations]\nsets_names = ,,\n", error_bad_series_names, 2},
    {"[Declarations]\nError_Message =\n", error_error_message_expected, 2},
    {"[Declarations]\nMain_Title_Font =\n", error_main_title_font_expected, 2},
    {"[Declarations]\nSub_Title_Font =\n", error_sub_title_font_expected, 2},
    {"[Declarations]\nLegend_Font =\n", error_font_expected, 2},
    {"[Declarations]\nGraph_Font =\n", error_font_expected, 2},
    {"[Declarations]\nclient =\n", error_client_expected, 2},
    {"[Declarations]\nLanguage = French\n", error_bad_language, 2},
    {"[Declarations]\nLanguage =\n", error_bad_language, 2},
    {"[Declarations]\nMain_Title = Sales\n", error_no_data, 2},
    {"", error_no_data, 0},
    {"[Data]\nRem a = 1\n", error_no_data, 2},
    {"[Declarations]\nColour = red\n", error_syntax, 2},
    {"Main_Title = x\n", error_syntax, 1},
    {"[Data]\na = 1\n[Batch]\nShow\n", error_syntax, 4},
    {"[Declarations]\nBar_Values = Yes\n", error_bad_show_values, 2},
    {"[Declarations]\nPie3D_Values =\n", error_bad_show_values, 2},
    {"[Declarations]\nYStep = 9\n[Data]\na = 0\nb = 100\n", error_step_too_small, 5},
    {"[Declarations]\nSeries_Names = A, B, C\n[Data]\na = 1, 2\nb = 3, 4\n", error_series_names_count, 5},
    {"[Declarations]\nSeries_Names = A, B, C, D, E, F, G\n[Data]\na = 1, 2, 3, 4, 5, 6\n",
     error_series_names_count, 4},
    {"[Declarations]\nAllow_Open_File = maybe\n", error_bad_allow_open_file, 2},
    {"[Declarations]\nAllow_Settings =\n", error_bad_allow_settings, 2},
    {"[Declarations]\nWindow_Size = Huge\n", error_bad_window_size, 2},
    {"[Data]\na = 1, 2, 3, 4, 5, 6, 7\n", error_too_many_series, 2},
    {"[Declarations]\nValues_In_Bar = many\n", error_values_in_view_expected, 2},
    {"[Declarations]\nValues_In_Line =\n", error_values_in_view_expected, 2},
    {"[Declarations]\nValues_In_Bar3D = 21\n", error_values_in_view_out_of_range, 2},
    {"[Declarations]\nValues_In_Bar = 0\n", error_values_in_view_out_of_range, 2},
    {"[Declarations]\nValues_In_Bar = 99999999999\n", error_values_in_view_out_of_range, 2},
    {"[Declarations]\nAllow_Save_File = Ja\n", error_bad_allow_save_file, 2},
    {"[Declarations]\nPie_Legend =\n", error_bad_pie_legend, 2},
    {"[Declarations]\nPie_Legend = Sum\n", error_bad_pie_legend, 2},
    {"[Declarations]\nX_Title =\n", error_x_title_expected, 2},
    {"[Declarations]\nY_Title =\n", error_y_title_expected, 2},
};

} // namespace

TEST(read_script_errors, each_code_stops_at_its_line)
{
    // The cases run in table order and share the one chart, so nothing an earlier script stored
    // may affect the result of a later one.
    for (const ErrorCase& c : error_cases) {
        // Failures in this loop come from the same two source lines, so the script is added to the
        // message to tell which case broke.
        SCOPED_TRACE(c.script);
        ReadResult result = read_script_text(c.script);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.line, c.line);
    }
}

TEST(read_script_errors, a_missing_file_is_a_file_error_at_line_0)
{
    // The path is read through the same call as a fixture, so only the absence of the file can
    // make the difference. No line was reached, which is why the line stays 0.
    ReadResult result = read_script_at(fixture_path("no-such-script.orv"));
    EXPECT_EQ(result.code, error_file);
    EXPECT_EQ(result.line, 0);
}

TEST(read_script_errors, a_stream_that_cannot_be_read_is_a_file_error_at_line_0)
{
    std::FILE* write_only = std::fopen("/dev/null", "w");
    // ASSERT ends the test here, so load_script is not handed a null stream.
    ASSERT_NE(write_only, nullptr);
    const ScriptRun run = load_script(graph, write_only);
    EXPECT_EQ(run.error, error_file);
    EXPECT_EQ(run.line, 0);
    // load_script does not close a stream it was given, so the test closes its own.
    std::fclose(write_only);
}

TEST(read_script_errors, a_stream_is_read_to_its_end_and_left_open_to_its_owner)
{
    const std::string script = "[Data]\na = 1\nb = 2\n[Batch]\n";
    ByteStream stream(script);
    ASSERT_NE(stream.get(), nullptr);
    const ScriptRun run = load_script(graph, stream.get());
    EXPECT_EQ(run.error, 0);
    EXPECT_EQ(run.line, 4);
    EXPECT_EQ(graph.row_count, 2);
    // The script is 7 + 6 + 6 + 8 = 27 bytes long, and the position must be 27. The call also
    // needs the stream to be open still, since ftell on a closed stream is undefined.
    EXPECT_EQ(std::ftell(stream.get()), static_cast<long>(script.size()));
}

TEST(read_script_errors, fixtures_stop_where_their_fault_is)
{
    // The expected lines, 9 here and 4 below, depend on the layout of the fixture files. Adding or
    // removing a line above the fault in a fixture means changing the number here.
    const ReadResult bad_count = read_fixture("reader_bad_series_count.orv");
    EXPECT_EQ(bad_count.code, error_series_count);
    EXPECT_EQ(bad_count.line, 9);
    const ReadResult unknown_key = read_fixture("reader_unknown_key.orv");
    EXPECT_EQ(unknown_key.code, error_syntax);
    EXPECT_EQ(unknown_key.line, 4);
}

TEST(read_script_errors, the_first_error_wins_and_keeps_what_came_before)
{
    ReadResult result = read_script_text("[Declarations]\nMain_Title = Kept\nSub_Title =\nX_Title = Never\n");
    EXPECT_EQ(result.code, error_sub_title_expected);
    EXPECT_STREQ(graph.main_title, "Kept");
    EXPECT_STREQ(graph.x_title, "");
}

TEST(read_script_errors, an_empty_error_message_is_emptied_before_its_error)
{
    ReadResult result = read_script_text("[Declarations]\nError_Message = Call us\nError_Message =\n");
    EXPECT_EQ(result.code, error_error_message_expected);
    EXPECT_STREQ(graph.error_message, "");
}
