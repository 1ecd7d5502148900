// The script writer's lines: the layout scripts have always been saved in,
// and the cases where writing them as they were would lose the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_file.h"
#include "script/script_writer.h"
#include "support/test_chart.h"

namespace {

// Reads small scripts into the shared chart, writes that chart out again, and checks the written
// lines or the chart they give when read back. Each call of read_script_text replaces the contents
// of the one global graph. A test therefore writes its text, and copies any value it needs later,
// before it reads back. The run returned by a reading carries the settings that the writer needs
// besides the chart, so the two are passed on together.
const char* const sales_script = "[Declarations]\n"
                                 "Main_Title = Sales\n"
                                 "Default_Graph = Bar\n"
                                 "Series_Names = North, South\n"
                                 "client = Tessaly\n"
                                 "[Data]\n"
                                 "1997 = 120, 85.5\n"
                                 "1998 = 100, 40\n"
                                 "[Batch]\n"
                                 "Pie3D\n"
                                 "Generate_Jpeg chart.jpg, 400, 300\n"
                                 "Exit\n";

// Compares the whole text, so a change of order, blank line, tab or line end fails here. Much of
// it is not in the source script: the default fonts and switches are written out, the chosen
// series is named, and the jpeg file name gains quotes.
TEST(script_writer, an_ordinary_chart_is_written_in_the_usual_layout)
{
    const ReadResult read = read_script_text(sales_script);
    ASSERT_EQ(read.code, 0);
    // The script gives no axis, so Min_Value and YStep are those worked out from the data: eight
    // steps of 15 from 0 reach the largest value, 120.
    EXPECT_EQ(script_text(graph, read.run, chart_bar), with_crlf("Rem ** Orvilo 3.1\n"
                                                                 "[Declarations]\n"
                                                                 "\n"
                                                                 "Main_Title = Sales\n"
                                                                 "\n"
                                                                 "Main_Title_Font = Times New Roman\n"
                                                                 "Sub_Title_Font = Courier New\n"
                                                                 "Graph_Font = Arial\n"
                                                                 "Legend_Font = Arial\n"
                                                                 "Default_Graph = Bar\n"
                                                                 "Min_Value = 0.000000\n"
                                                                 "YStep = 15.000000\n"
                                                                 "Default_Series = North\n"
                                                                 "\n"
                                                                 "Values_In_Bar = 8\n"
                                                                 "Values_In_Bar3D = 8\n"
                                                                 "Values_In_Line = 8\n"
                                                                 "\n"
                                                                 "Bar_Values = On\n"
                                                                 "Bar3D_Values = On\n"
                                                                 "Pie_Values = On\n"
                                                                 "Pie3D_Values = On\n"
                                                                 "Line_Values = On\n"
                                                                 "\n"
                                                                 "Allow_Open_File = Yes\n"
                                                                 "\n"
                                                                 "Allow_Save_File = Yes\n"
                                                                 "Allow_Settings = Yes\n"
                                                                 "Window_Size = Normal\n"
                                                                 "Pie_Legend = Values\n"
                                                                 "Series_Names = North, South\n"
                                                                 "\n"
                                                                 "[Data]\n"
                                                                 "\n"
                                                                 "1997 = 120, 85.5\n"
                                                                 "1998 = 100, 40\n"
                                                                 "\n"
                                                                 "[Batch]\n"
                                                                 "\n"
                                                                 "Pie3D\n"
                                                                 "Generate_Jpeg\t\"chart.jpg\", 400, 300\n"
                                                                 "Exit\n"));
}

struct WrittenCase {
    const char* what;
    const char* script;
    // Passed to the writer as the type on screen, and may differ from the Default_Graph of the
    // script.
    int chart_type;
    // An empty list checks nothing; such a case relies on its absent lines.
    std::vector<std::string> lines;  // written, each a whole line
    std::vector<std::string> absent; // no line starts with these
};

// Several expected lines come from values the reader works out. For 0 and 95 the step is 10, so
// ten steps reach 100. Data without series names is referred to by number, as in Default_Series =
// #1. With -1 and 0 neither series can be a pie, so there is no series to name. The step of
// 0.0000005 takes eight steps to reach 0.000004 and needs the exponent form to survive.
const WrittenCase written_cases[] = {
    {"no titles: no title lines, the default faces all the same",
     "[Data]\na = 1\n",
     chart_bar3d,
     {"Main_Title_Font = Times New Roman", "Sub_Title_Font = Courier New", "Graph_Font = Arial",
      "Legend_Font = Arial"},
     {"Main_Title =", "Sub_Title =", "X_Title =", "Y_Title ="}},
    {"the chart type on screen, not the script's",
     "[Declarations]\nDefault_Graph = Bar\n[Data]\na = 1\n",
     chart_pie,
     {"Default_Graph = Pie"},
     {}},
    {"more than six significant digits, written whole (not 1.23457e+06)",
     "[Data]\na = 1234567.891, 7\n",
     chart_bar3d,
     {"a = 1234567.891, 7"},
     {}},
    {"the axis in use, with six decimals",
     "[Data]\na = 0, 95\n",
     chart_bar3d,
     {"Min_Value = 0.000000", "YStep = 10.000000"},
     {}},
    {"an axis step six decimals would write as 0.000000",
     "[Declarations]\nMin_Value = 0\nYStep = 0.0000005\n[Data]\na = 0.000004\n",
     chart_bar3d,
     {"Min_Value = 0.000000", "YStep = 5e-07"},
     {}},
    {"the client name is not kept",
     "[Declarations]\nclient = Tessaly\n[Data]\na = 1\n",
     chart_bar3d,
     {},
     {"client"}},
    {"Copy 0, 50 keeps its height (not a plain Copy)",
     "[Data]\na = 1\n[Batch]\nCopy 0, 50\nCopy\n",
     chart_bar3d,
     {"Copy\t0, 50", "Copy"},
     {}},
    {"no Series_Names line: none written, no legend gained",
     "[Data]\na = 1\n",
     chart_bar3d,
     {"Default_Series = #1"},
     {"Series_Names", "sets_names"}},
    {"line breaks of the error message as vertical bars",
     "[Declarations]\nError_Message = Call|the office|\n[Data]\na = 1\n",
     chart_bar3d,
     {"Error_Message = Call|the office|"},
     {}},
    {"no pie series: no Default_Series line",
     "[Declarations]\nDefault_Graph = Pie\n[Data]\na = -1, 0\n",
     chart_bar3d,
     {"Default_Graph = Bar3D"},
     {"Default_Series"}},
    {"a restriction is written as the chart holds it",
     "[Declarations]\nAllow_Save_File = No\nAllow_Open_File = No\nWindow_Size = Minimized\n[Data]\na = 1\n",
     chart_bar3d,
     {"Allow_Save_File = No", "Allow_Open_File = No", "Window_Size = Minimized"},
     {}},
    {"show-values switches, the legend style",
     "[Declarations]\nPie3D_Values = Off\nPie_Legend = Both\nValues_In_Line = 20\n[Data]\na = 1\n",
     chart_bar3d,
     {"Pie3D_Values = Off", "Bar_Values = On", "Pie_Legend = Both", "Values_In_Line = 20"},
     {}},
};

// The line ends on both sides make this a match of the whole line: a search for "Copy" is not
// satisfied by "Copy\t0, 50". The very first line of a text is never found, as no line end stands
// before it.
bool has_line(const std::string& text, const std::string& line)
{
    return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

// Matches the beginning of a line only, so a word further along a line does not count. As above,
// the first line of the text is not looked at.
bool has_line_starting(const std::string& text, const std::string& start)
{
    return text.find("\r\n" + start) != std::string::npos;
}

TEST(script_writer, written_lines_and_the_lines_left_out)
{
    for (const WrittenCase& c : written_cases) {
        SCOPED_TRACE(c.what);
        // An ASSERT that fails here leaves the whole test, so the cases after it are not run; the
        // EXPECT checks let the loop go on.
        const ReadResult read = read_script_text(c.script);
        ASSERT_EQ(read.code, 0);
        const std::string written = script_text(graph, read.run, c.chart_type);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(has_line(written, line)) << line << "\n" << written;
        for (const std::string& start : c.absent)
            EXPECT_FALSE(has_line_starting(written, start)) << start << "\n" << written;
        // Stands last because it overwrites the chart the text was written from. It also shows
        // that the reader accepts each written script, whatever lines were left out.
        EXPECT_EQ(read_script_text(written).code, 0) << written;
    }
}

TEST(script_writer, a_value_of_many_digits_reads_back_exactly)
{
    const ReadResult read = read_script_text("[Data]\na = 1234567.891\nb = 0.1\n");
    ASSERT_EQ(read.code, 0);
    ASSERT_EQ(read_script_text(script_text(graph, read.run, chart_bar)).code, 0);
    // By now the chart holds the second reading. The comparison is exact and not within a
    // tolerance, so a value written with six digits, 1.23457e+06, would fail.
    EXPECT_EQ(graph.rows[0].values[0], 1234567.891);
    EXPECT_EQ(graph.rows[1].values[0], 0.1);
}

TEST(script_writer, reading_back_fixes_the_axis_in_use)
{
    const ReadResult read =
        read_script_text("[Declarations]\nMin_Value = 0\nYStep = 0.0000005\n[Data]\na = 0.000004\n");
    ASSERT_EQ(read.code, 0);
    ASSERT_EQ(read_script_text(script_text(graph, read.run, chart_bar)).code, 0);
    // The written Min_Value line counts as a given minimum when it is read back, so the axis is
    // taken from the script's lines.
    EXPECT_EQ(graph.min_value_given, 1);
    EXPECT_EQ(graph.axis_min, 0.0);
    EXPECT_EQ(graph.axis_step, 0.0000005);
}

TEST(script_writer, a_step_a_rounding_short_of_the_top_is_computed_again)
{
    // No table step spans this data: the scale divides the span by ten, and
    // ten such steps up from the bottom end a rounding below the largest
    // value. As a YStep line the reader would refuse it (923).
    const ReadResult read = read_script_text("[Data]\na = -51005162456068576, 5685180662474875\n");
    ASSERT_EQ(read.code, 0);
    // Copied now, since reading back replaces the chart and the old step is needed for the last
    // comparison.
    const double step = graph.axis_step;
    // Makes sure that the data still brings about the shortfall; without it the checks below could
    // pass on an ordinary axis and show nothing.
    ASSERT_LT(graph.axis_min + 10 * step, graph.data_max);
    const std::string written = script_text(graph, read.run, chart_bar);
    EXPECT_FALSE(has_line_starting(written, "YStep"));
    ASSERT_EQ(read_script_text(written).code, 0);
    EXPECT_EQ(graph.axis_min, -51005162456068576.0);
    // Leaving out the line loses nothing: the same data gives the same step again.
    EXPECT_EQ(graph.axis_step, step);
}

TEST(script_writer, the_series_to_show_may_be_given)
{
    const ReadResult read =
        read_script_text("[Declarations]\nSeries_Names = A, B, C\n[Data]\nx = 1, 2, -3\n");
    ASSERT_EQ(read.code, 0);
    // WriteOptions takes the index of a series, counted from 0, and it overrides the chart's own
    // choice: 1 is B, though the chart would show A.
    EXPECT_TRUE(has_line(script_text(graph, read.run, chart_pie, WriteOptions{1}), "Default_Series = B"));
    // C cannot be a pie: the reader would refuse its name, so none is written.
    const std::string written = script_text(graph, read.run, chart_pie, WriteOptions{2});
    EXPECT_FALSE(has_line_starting(written, "Default_Series"));
    ASSERT_EQ(read_script_text(written).code, 0);
    // Without a Default_Series line the reader picks the first series that can be a pie, here A at
    // index 0.
    EXPECT_EQ(graph.current_series, 0);
}

TEST(script_writer, a_name_an_earlier_series_shares_is_not_named)
{
    // The reader's search ends at the first name equal ignoring case, a
    // series that cannot be a pie: naming the second would fail with 906.
    const ReadResult read =
        read_script_text("[Declarations]\nSeries_Names = Sales, SALES\n[Data]\nx = -1, 2\n");
    ASSERT_EQ(read.code, 0);
    // The reader chose index 1 by itself, because the -1 keeps the first series from being a pie.
    ASSERT_EQ(graph.current_series, 1);
    const std::string written = script_text(graph, read.run, chart_pie);
    EXPECT_FALSE(has_line_starting(written, "Default_Series"));
    ASSERT_EQ(read_script_text(written).code, 0);
    // The second series is shown again without being named, as the reader makes the same choice
    // from the same data.
    EXPECT_EQ(graph.current_series, 1);
}

TEST(script_writer, a_text_cut_before_a_blank_keeps_its_blank)
{
    // The label is 38 letters, a blank and "tail", 43 characters in all. The field keeps 39, so
    // the cut falls just behind the blank and leaves it as the last character.
    const std::string label = std::string(39, 'a').replace(38, 1, " ") + "tail";
    const ReadResult read = read_script_text("[Data]\n" + label + " = 1\n");
    ASSERT_EQ(read.code, 0);
    ASSERT_EQ(std::string(graph.rows[0].label), std::string(38, 'a') + " ");
    ASSERT_EQ(read_script_text(script_text(graph, read.run, chart_bar)).code, 0);
    // The reader trims blanks around a label, so one written plainly with its blank at the end
    // would come back as 38 letters.
    EXPECT_EQ(std::string(graph.rows[0].label), std::string(38, 'a') + " ");
}

TEST(script_writer, hebrew_keeps_its_language_line_in_place)
{
    // DOS Hebrew alef, bet after the language line: stored as code page 1255, reversed.
    const ReadResult read =
        read_script_text("[Declarations]\nLanguage = Hebrew\nMain_Title = \x80\x81 1\n[Data]\n\x82 = 1\n");
    ASSERT_EQ(read.code, 0);
    // The whole text is turned round, not just the Hebrew word: alef, bet, blank, 1 becomes 1,
    // blank, bet, alef, with the letters moved from 0x80 0x81 to 0xE0 0xE1.
    ASSERT_EQ(std::string(graph.main_title), "1 \xE1\xE0");
    const std::string written = script_text(graph, read.run, chart_bar);
    // These letters have no byte the DOS conversion would touch, so the language line can stay
    // among the declarations.
    EXPECT_TRUE(written.find("Line_Values = On\r\nLanguage = Hebrew\r\n") != std::string::npos) << written;
    EXPECT_TRUE(has_line(written, "Main_Title = 1 \xE1\xE0"));
    // The script names no font. A Hebrew chart is written with Narkisim where the English one
    // above has Times New Roman.
    EXPECT_TRUE(has_line(written, "Main_Title_Font = Narkisim"));
    // The label comes after the language line in the file, yet it is written in code page 1255, as
    // 0xE2 and not as the 0x82 it was read from.
    EXPECT_TRUE(has_line(written, "\xE2 = 1"));
}

TEST(script_writer, hebrew_with_a_dash_of_code_page_1255_puts_its_language_last)
{
    // 0x96 is the en dash of code page 1255; read after Language = Hebrew it
    // would be taken for a DOS letter, moved to 0xF6 and the label reversed.
    const ReadResult read = read_script_text("[Data]\n\xE0\x96\xE1 = 1\n[Declarations]\nLanguage = Hebrew\n");
    ASSERT_EQ(read.code, 0);
    const std::string written = script_text(graph, read.run, chart_bar);
    // The writer opens a second [Declarations] section behind the data just for this line, so that
    // every text has been read before the language takes effect.
    EXPECT_TRUE(written.ends_with("\r\n[Declarations]\r\nLanguage = Hebrew\r\n")) << written;
    const ReadResult read_back = read_script_text(written);
    ASSERT_EQ(read_back.code, 0);
    // Even as the last line it must still set the language, or the chart would come back as an
    // English one with the same bytes.
    EXPECT_EQ(read_back.run.settings.hebrew, 1);
    EXPECT_EQ(std::string(graph.rows[0].label), "\xE0\x96\xE1");
}

} // namespace
