// Every error the reader reports, each with a small script and the line at
// which reading stops.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/graph.h"
#include "script/read_script.h"
#include "script/script_file.h"
#include "support/byte_stream.h"

namespace {

struct ErrorCase {
    const char* script;
    int code;
    int line;
};

const ErrorCase error_cases[] = {
    {"[Declarations]\nDefault_Graph =\n[Data]\na = 1\n", 901, 2},
    {"[Declarations]\nDefault_Graph = Column\n", 902, 2},
    {"[Data]\na = 1, 2\nb = 3\n", 903, 3},
    {"[Data]\na = 1\nb = 3, 4\n", 903, 3},
    {"[Data]\na = abc\n", 903, 2},
    {"[Data]\na =\n", 903, 2},
    {"[Data]\na = ,,\n", 903, 2},
    {"[Data]\na = 1, ,2\n", 903, 2},
    {"[Data]\na = 1,\"\",2\n", 903, 2},
    {"[Data]\na = 1, nan\n", 903, 2},
    {"[Data]\na = inf\n", 903, 2},
    {"[Data]\na = -Infinity\n", 903, 2},
    {"[Data]\na = 0x10\n", 903, 2},
    {"[Data]\na = 1e999\n", 903, 2},
    {"[Data]\na = 1, 2, 3, 4, 5, 6, x\n", 903, 2},
    {"[Declarations]\nMain_Title\n", 904, 2},
    {"Main_Title\n", 904, 1},
    {"[Foo]\n[Data]\na = 1\n", 904, 1},
    {"[colors]\nRed 255\n", 904, 2},
    {"[Declarations]\nSeries_Names = A\nDefault_Series = Z\n[Data]\nx = 1\n", 905, 5},
    {"[Declarations]\nDefault_Graph = Bar\nSeries_Names = A\nDefault_Series = a\n[Data]\nx = -1\ny = 4\n",
     906, 7},
    {"[Declarations]\nMain_Title =\n", 907, 2},
    {"[Declarations]\nMain_Title = \"\"\n", 907, 2},
    {"[Declarations]\nSub_Title =\n", 908, 2},
    {"[Declarations]\nMin_Value = low\n", 909, 2},
    {"[Declarations]\nMin_Value = nan\n", 909, 2},
    {"[Declarations]\nYStep =\n", 910, 2},
    {"[Declarations]\nYStep = 1e400\n", 910, 2},
    {"[Declarations]\nSeries_Names =\n", 911, 2},
    {"[Declarations]\nsets_names = ,,\n", 911, 2},
    {"[Declarations]\nError_Message =\n", 912, 2},
    {"[Declarations]\nMain_Title_Font =\n", 913, 2},
    {"[Declarations]\nSub_Title_Font =\n", 914, 2},
    {"[Declarations]\nLegend_Font =\n", 915, 2},
    {"[Declarations]\nGraph_Font =\n", 915, 2},
    {"[Declarations]\nclient =\n", 916, 2},
    {"[Declarations]\nLanguage = French\n", 917, 2},
    {"[Declarations]\nLanguage =\n", 917, 2},
    {"[Declarations]\nMain_Title = Sales\n", 919, 2},
    {"", 919, 0},
    {"[Data]\nRem a = 1\n", 919, 2},
    {"[Declarations]\nColour = red\n", 920, 2},
    {"Main_Title = x\n", 920, 1},
    {"[Data]\na = 1\n[Batch]\nShow\n", 920, 4},
    {"[Declarations]\nBar_Values = Yes\n", 922, 2},
    {"[Declarations]\nPie3D_Values =\n", 922, 2},
    {"[Declarations]\nYStep = 9\n[Data]\na = 0\nb = 100\n", 923, 5},
    {"[Declarations]\nSeries_Names = A, B, C\n[Data]\na = 1, 2\nb = 3, 4\n", 929, 5},
    {"[Declarations]\nSeries_Names = A, B, C, D, E, F, G\n[Data]\na = 1, 2, 3, 4, 5, 6\n", 929, 4},
    {"[Declarations]\nAllow_Open_File = maybe\n", 931, 2},
    {"[Declarations]\nAllow_Settings =\n", 932, 2},
    {"[Declarations]\nWindow_Size = Huge\n", 933, 2},
    {"[Data]\na = 1, 2, 3, 4, 5, 6, 7\n", 934, 2},
    {"[Declarations]\nValues_In_Bar = many\n", 935, 2},
    {"[Declarations]\nValues_In_Line =\n", 935, 2},
    {"[Declarations]\nValues_In_Bar3D = 21\n", 936, 2},
    {"[Declarations]\nValues_In_Bar = 0\n", 936, 2},
    {"[Declarations]\nValues_In_Bar = 99999999999\n", 936, 2},
    {"[Declarations]\nAllow_Save_File = Ja\n", 937, 2},
    {"[Declarations]\nPie_Legend =\n", 938, 2},
    {"[Declarations]\nPie_Legend = Sum\n", 938, 2},
    {"[Declarations]\nX_Title =\n", 941, 2},
    {"[Declarations]\nY_Title =\n", 942, 2},
};

} // namespace

TEST(read_script_errors, each_code_stops_at_its_line)
{
    for (const ErrorCase& c : error_cases) {
        SCOPED_TRACE(c.script);
        ReadResult result = read_script_text(c.script);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.line, c.line);
    }
}

TEST(read_script_errors, a_missing_file_is_900_at_line_0)
{
    ReadResult result = read_script_at(fixture_path("no-such-script.orv"));
    EXPECT_EQ(result.code, 900);
    EXPECT_EQ(result.line, 0);
}

TEST(read_script_errors, a_stream_that_cannot_be_read_is_900_at_line_0)
{
    std::FILE* write_only = std::fopen("/dev/null", "w");
    ASSERT_NE(write_only, nullptr);
    EXPECT_EQ(load_script(write_only), 900);
    EXPECT_EQ(line_number, 0);
    std::fclose(write_only);
}

TEST(read_script_errors, a_stream_is_read_to_its_end_and_left_open_to_its_owner)
{
    const std::string script = "[Data]\na = 1\nb = 2\n[Batch]\n";
    ByteStream stream(script);
    ASSERT_NE(stream.get(), nullptr);
    EXPECT_EQ(load_script(stream.get()), 0);
    EXPECT_EQ(line_number, 4);
    EXPECT_EQ(graph.row_count, 2);
    EXPECT_EQ(std::ftell(stream.get()), static_cast<long>(script.size()));
}

TEST(read_script_errors, fixtures_stop_where_their_fault_is)
{
    EXPECT_EQ(read_fixture("reader_bad_series_count.orv").code, 903);
    EXPECT_EQ(line_number, 9);
    EXPECT_EQ(read_fixture("reader_unknown_key.orv").code, 920);
    EXPECT_EQ(line_number, 4);
}

TEST(read_script_errors, the_first_error_wins_and_keeps_what_came_before)
{
    ReadResult result = read_script_text("[Declarations]\nMain_Title = Kept\nSub_Title =\nX_Title = Never\n");
    EXPECT_EQ(result.code, 908);
    EXPECT_STREQ(graph.main_title, "Kept");
    EXPECT_STREQ(graph.x_title, "");
}

TEST(read_script_errors, an_empty_error_message_is_emptied_before_912)
{
    ReadResult result = read_script_text("[Declarations]\nError_Message = Call us\nError_Message =\n");
    EXPECT_EQ(result.code, 912);
    EXPECT_STREQ(graph.error_message, "");
}
