// A script's declarations with the data of a CSV or TSV file: the chart read
// is the very chart of the script with that data written inline, and every
// fault of the data file is reported with the error and at the row the
// inline data would have it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/graph.h"
#include "model/reset_model.h"
#include "script/error_table.h"
#include "script/read_script.h"
#include "script/script_with_data.h"
#include "script/script_writer.h"
#include "support/byte_stream.h"

using namespace std::string_literals;

namespace {

// Reads script text and data-file text together into one chart and checks the result against a
// single script holding the same data, or against an expected error and row. Most cases keep their
// texts in memory; one takes its pair from fixture files. The pair reader and the inline reader
// each fill a chart of their own, so two results can be held and compared at once. The shared
// declaration texts below stop inside the declarations, so a case can append further declaration
// lines or open a data section.
const std::string bom = "\xEF\xBB\xBF";
// Has no Series_Names line, so a chart read from it takes its names from the data file's header;
// the variant below adds the line for cases where the script has names of its own.
const std::string english = "[Declarations]\nMain_Title = Orders\nDefault_Graph = Bar\n";
const std::string named = english + "Series_Names = North, South\n";
// The bytes 0xE0 0xE1 are alef and bet in code page 1255; the text below holds the same two
// letters in UTF-8, so the pair differs in encoding alone.
const std::string hebrew_1255 = "[Declarations]\nLanguage = Hebrew\nMain_Title = \xE0\xE1\n";
const std::string hebrew_utf8 = "[Declarations]\nLanguage = Hebrew\nMain_Title = \xD7\x90\xD7\x91\n";

// The chart is owned here, next to the run that filled it, so labels and names taken from it stay
// valid as long as the Read lives.
struct Read {
    std::unique_ptr<CGraph> chart = std::make_unique<CGraph>();
    ScriptWithDataRun run;
};

// Both streams live only for the call, so what a test looks at afterwards must be in the chart or
// the run. The chart is reset first because read_script_with_data is handed a chart its caller has
// prepared; the test that calls it directly does the same.
Read read_pair(std::string_view script, std::string_view data, DataFormat format = DataFormat::csv)
{
    ByteStream script_stream(script);
    ByteStream data_stream(data);
    Read read;
    reset_model(*read.chart);
    read.run = read_script_with_data(*read.chart, script_stream.get(), data_stream.get(), format);
    return read;
}

// The counterpart of Read for one script: its run is a plain ScriptRun, which corresponds to the
// script part of a ScriptWithDataRun.
struct Inline {
    std::unique_ptr<CGraph> chart = std::make_unique<CGraph>();
    ScriptRun run;
};

Inline read_inline(std::string_view script)
{
    ByteStream stream(script);
    Inline read;
    read.run = load_script(*read.chart, stream.get());
    return read;
}

// Binary mode keeps CR LF and a byte-order mark as they are on disk, where a text-mode stream
// could change the line ends. A file that cannot be opened gives an empty string, so the failure
// shows only in the checks of the caller.
std::string file_text(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A count of 2 gives "r1,1\nr2,2\n". There is no header, so a caller puts one in front, and row n
// of the result then stands on line n + 1 of the data.
std::string rows_of_numbers(int count)
{
    std::string rows;
    for (int i = 1; i <= count; ++i)
        rows += "r" + std::to_string(i) + "," + std::to_string(i) + "\n";
    return rows;
}

struct SameChartCase {
    const char* what;
    std::string script;
    std::string data;
    DataFormat format;
    std::string inline_script; // the script with the same data written inline
};

// The ASSERT lines return from this helper alone, so the calling loop goes on to its next case
// after a failure.
void expect_same_chart(const SameChartCase& c)
{
    SCOPED_TRACE(c.what);
    const Read read = read_pair(c.script, c.data, c.format);
    ASSERT_TRUE(read.run.ok()) << read.run.script.error << " " << read.run.data.error << " at "
                               << read.run.data.line;
    // The inline script must itself read without error, or a mistake in the expected text could
    // pass for a fault of the data reader.
    const Inline expected = read_inline(c.inline_script);
    ASSERT_EQ(expected.run.error, 0);
    EXPECT_TRUE(*read.chart == *expected.chart);
    // These two counts repeat part of the comparison above so that a failure prints numbers
    // instead of a bare false.
    EXPECT_EQ(read.chart->row_count, expected.chart->row_count);
    EXPECT_EQ(read.chart->series_count, expected.chart->series_count);
    // The settings belong to the run and not to the chart, so comparing the charts cannot show a
    // difference in them.
    EXPECT_EQ(read.run.script.settings.hebrew, expected.run.settings.hebrew);
    EXPECT_EQ(read.run.script.settings.default_graph, expected.run.settings.default_graph);
    // Written back, the two are one script.
    EXPECT_EQ(script_text(*read.chart, read.run.script, chart_bar),
              script_text(*expected.chart, expected.run, chart_bar));
}

} // namespace

TEST(script_with_data, a_data_file_gives_the_chart_of_its_data_written_inline)
{
    // The header's first cell stands over the labels and is dropped: "Region,North,South" equals
    // Series_Names = North, South. Rows whose cells are all blank, such as ",," or " \t, ,", are
    // skipped. An é may come as 0xE9 or as UTF-8 0xC3 0xA9, and both are expected as 0xE9. The
    // literal after \x1A is split because a hex escape takes every hex digit that follows, and the
    // F of Feb is one.
    const SameChartCase cases[] = {
        {"plain, LF", english, "Region,North,South\nJan,10,20\nFeb,30,40\n", DataFormat::csv,
         named + "[Data]\nJan = 10, 20\nFeb = 30, 40\n"},
        {"CR LF, no last line end", english, "Region,North,South\r\nJan,10,20\r\nFeb,30,40", DataFormat::csv,
         named + "[Data]\nJan = 10, 20\nFeb = 30, 40\n"},
        {"blank rows before the header, between rows and at the end", english,
         "\n\nRegion,North,South\n\n,,\nJan,10,20\n \t, ,\nFeb,30,40\n\n", DataFormat::csv,
         named + "[Data]\nJan = 10, 20\nFeb = 30, 40\n"},
        {"quoted cells with commas and doubled quotes", english,
         "\"Region\",\"North\",\"South\"\n\"Jan, early\",\"10\",\"20\"\n\"the \"\"best\"\"\",30,40\n",
         DataFormat::csv, named + "[Data]\nJan, early = 10, 20\nthe \"best\" = 30, 40\n"},
        {"tab-separated, commas in labels", english,
         "Region\tNorth\tSouth\nJan, early\t10\t20\n\"Q\t2\"\t30\t40\n", DataFormat::tsv,
         named + "[Data]\nJan, early = 10, 20\nQ\t2 = 30, 40\n"},
        {"the script's own series names win", named, "Region,A,B\nJan,10,20\n", DataFormat::csv,
         named + "[Data]\nJan = 10, 20\n"},
        {"one series", english, "Month,Sales\nJan,5\nFeb,7\n", DataFormat::csv,
         english + "Series_Names = Sales\n[Data]\nJan = 5\nFeb = 7\n"},
        {"six series", english, "m,a,b,c,d,e,f\nJan,1,2,3,4,5,6\n", DataFormat::csv,
         english + "Series_Names = a,b,c,d,e,f\n[Data]\nJan = 1,2,3,4,5,6\n"},
        {"numbers read as the reader reads them", english, "m,a,b,c\nJan, 1.5e2 ,12abc,-.5\nFeb,+7,3 kg,0\n",
         DataFormat::csv,
         english + "Series_Names = a, b, c\n[Data]\nJan = 1.5e2, 12abc, -.5\nFeb = +7, 3 kg, 0\n"},
        {"labels trimmed and cut as the reader cuts them", english,
         "m,a\n  \"  padded  \"  ,1\n" + std::string(60, 'L') + ",2\n", DataFormat::csv,
         english + "Series_Names = a\n[Data]\npadded = 1\n" + std::string(60, 'L') + " = 2\n"},
        {"the 500th row", english, "m,a\n" + rows_of_numbers(500), DataFormat::csv,
         [] {
             // Has to spell the same labels and values as rows_of_numbers(500), in script form:
             // "r1 = 1" for "r1,1". 500 rows are still accepted; the fault cases below show that
             // one more is refused.
             std::string script = english + "Series_Names = a\n[Data]\n";
             for (int i = 1; i <= 500; ++i)
                 script += "r" + std::to_string(i) + " = " + std::to_string(i) + "\n";
             return script;
         }()},
        {"Windows-1252 bytes in an English chart", english, "m,Caf\xE9\nNa\xEFve,1\n", DataFormat::csv,
         english + "Series_Names = Caf\xE9\n[Data]\nNa\xEFve = 1\n"},
        {"UTF-8 with a byte-order mark in an English chart", english, bom + "m,Caf\xC3\xA9\nNa\xC3\xAFve,1\n",
         DataFormat::csv, english + "Series_Names = Caf\xE9\n[Data]\nNa\xEFve = 1\n"},
        {"Hebrew UTF-8 data for a Hebrew script in UTF-8", hebrew_utf8,
         bom + "\xD7\x97\xD7\x95\xD7\x93\xD7\xA9,\xD7\xA6\xD7\xA4\xD7\x95\xD7\x9F\r\n"
               "\xD7\x99\xD7\xA0\xD7\x95\xD7\x90\xD7\xA8,12\r\n",
         DataFormat::csv,
         hebrew_utf8 + "Series_Names = \xD7\xA6\xD7\xA4\xD7\x95\xD7\x9F\n[Data]\n"
                       "\xD7\x99\xD7\xA0\xD7\x95\xD7\x90\xD7\xA8 = 12\n"},
        {"Hebrew UTF-8 data for a Hebrew script in code page 1255", hebrew_1255,
         "\xD7\x97\xD7\x95\xD7\x93\xD7\xA9,"
         "\xD7\xA6\xD7\xA4\xD7\x95\xD7\x9F\n\xD7\x99\xD7\xA0\xD7\x95\xD7\x90\xD7\xA8,12\n",
         DataFormat::csv,
         hebrew_1255 + "Series_Names = \xF6\xF4\xE5\xEF\n[Data]\n\xE9\xF0\xE5\xE0\xF8 = 12\n"},
        {"Hebrew in code page 1255 for a code-page script", hebrew_1255,
         "m,\xF6\xF4\xE5\xEF\n\xE9\xF0\xE5\xE0\xF8,12\n", DataFormat::csv,
         hebrew_1255 + "Series_Names = \xF6\xF4\xE5\xEF\n[Data]\n\xE9\xF0\xE5\xE0\xF8 = 12\n"},
        {"a Default_Series from the header", english + "Default_Series = south\n",
         "m,North,South\nJan,-1,2\n", DataFormat::csv,
         named + "Default_Series = south\n[Data]\nJan = -1, 2\n"},
        {"nothing after a Ctrl-Z", english,
         "m,a\nJan,1\n\x1A"
         "Feb,oops\n",
         DataFormat::csv, english + "Series_Names = a\n[Data]\nJan = 1\n"},
    };
    for (const SameChartCase& c : cases)
        expect_same_chart(c);
}

// The form spreadsheet programs save: a byte-order mark, every cell quoted,
// CR LF, an empty row as commas alone.
TEST(script_with_data, a_spreadsheet_saved_file_reads_as_its_inline_script)
{
    const std::string script = file_text(ORV_FIXTURES_DIR "/data_template.orv");
    const Read read = read_pair(script, file_text(ORV_FIXTURES_DIR "/data_spreadsheet.csv"));
    ASSERT_TRUE(read.run.ok());
    EXPECT_EQ(read.chart->row_count, 3);
    EXPECT_EQ(read.chart->batch_count, 2);
    // The empty row of commas is counted although it adds nothing to the chart: a header, three
    // data rows and that row make 5.
    EXPECT_EQ(read.run.data.line, 5);
    // Each input has its own encoding record. The data is UTF-8 while the script is not, and the
    // label is still stored with the single byte 0xE9 for its é, as the script's own texts would
    // be.
    EXPECT_TRUE(read.run.data.encoding.utf8);
    EXPECT_FALSE(read.run.script.encoding.utf8);
    EXPECT_STREQ(read.chart->rows[0].label, "Caf\xE9 Jan");
    EXPECT_STREQ(read.chart->rows[2].label, "Mar \"best"); // trimmed as the reader trims a label
    EXPECT_EQ(read.chart->current_series, 1);

    // Everything before the template's [Batch] is kept, so the names land in its declarations and
    // the data follows them. The template's batch section is cut off here and written out again at
    // the end, after the data.
    std::string inline_script = script.substr(0, script.find("[Batch]"));
    inline_script += "Series_Names = High Street, Station\n[Data]\n"
                     "Caf\xE9 Jan = 310, 190\nFeb, early = 295, 210.5\nMar \"best\" = 340, 260\n"
                     "[Batch]\nPie\nExit\n";
    const Inline expected = read_inline(inline_script);
    ASSERT_EQ(expected.run.error, 0);
    EXPECT_TRUE(*read.chart == *expected.chart);
}

// Lines are counted from 1 and include blank ones; 0 means that no line was read.
TEST(script_with_data, each_fault_is_reported_at_its_row)
{
    // A fault within a row is reported at that row, while one known only at the end of the data is
    // reported at the last line. So the script with three names against a header of two gives 3,
    // the blank line after the data. A quoted "1,5" is one cell and so a bad number, but an
    // unquoted 1,5 is two cells and so a wrong count. Seven values are too many series even where
    // the header names two.
    const struct {
        const char* what;
        std::string script;
        std::string data;
        // Decides what splits cells: the comma of 1,5 in a TSV stays inside its cell and is
        // reported as a number separator, where an unquoted one in a CSV makes a second cell.
        DataFormat format;
        int error;
        int line;
    } cases[] = {
        {"an empty file", english, "", DataFormat::csv, error_no_data, 0},
        {"blank lines only", english, "\n\n,,\n", DataFormat::csv, error_no_data, 3},
        {"a header only", english, "Region,North,South\r\n", DataFormat::csv, error_no_data, 1},
        {"a header naming no series", english, "Region\nJan\n", DataFormat::csv, error_no_series_in_header,
         1},
        {"a semicolon file read as CSV", english, "Region;North\nJan;1\n", DataFormat::csv,
         error_no_series_in_header, 1},
        {"an empty series name", english, "\nRegion,North,,South\n", DataFormat::csv, error_bad_series_names,
         2},
        {"seven series", english, "m,a,b,c,d,e,f,g\nJan,1,2,3,4,5,6,7\n", DataFormat::csv,
         error_too_many_series, 1},
        {"the 501st row", english, "m,a\n" + rows_of_numbers(501), DataFormat::csv, error_too_many_rows, 502},
        {"a bad number", english, "m,a,b\nJan,1,2\nFeb,x,2\n", DataFormat::csv, error_series_count, 3},
        {"an empty value", english, "m,a,b\nJan,1,\n", DataFormat::csv, error_series_count, 2},
        {"a short row", english, "m,a,b\nJan,1,2\nFeb,1\n", DataFormat::csv, error_series_count, 3},
        {"a long row", english, "m,a,b\nJan,1,2,3\n", DataFormat::csv, error_series_count, 2},
        {"a row of seven values", english, "m,a,b\nJan,1,2,3,4,5,6,7\n", DataFormat::csv,
         error_too_many_series, 2},
        {"a label alone", english, "m,a\nJan\n", DataFormat::csv, error_series_count, 2},
        {"a decimal comma", english, "m,a\nJan,\"1,5\"\n", DataFormat::csv, error_number_separator, 2},
        {"a thousands separator", english, "m,a\nJan,\"1,234.5\"\n", DataFormat::csv, error_number_separator,
         2},
        {"a decimal comma in a TSV", english, "m\ta\nJan\t1,5\n", DataFormat::tsv, error_number_separator, 2},
        {"points between the thousands", english, "m,a\nJan,1.234.567\n", DataFormat::csv,
         error_number_separator, 2},
        {"an unquoted comma is two cells", english, "m,a\nJan,1,5\n", DataFormat::csv, error_series_count, 2},
        {"a line break inside quotes", english, "m,a\n\"Jan\nuary\",1\n", DataFormat::csv,
         error_quote_not_closed, 2},
        {"text after a closing quote", english, "m,a\n\"Jan\"uary,1\n", DataFormat::csv,
         error_text_after_quote, 2},
        {"Hebrew in an English chart", english, "m,a\nJan,1\n\xD7\x90,2\n", DataFormat::csv,
         error_not_in_code_page, 3},
        {"not UTF-8 after a byte-order mark", english,
         bom + "m,a\nJan,1\nF\xE9"
               "b,2\n",
         DataFormat::csv, error_not_utf8, 3},
        {"UTF-16", english, "\xFF\xFEm\0,\0a\0"s, DataFormat::csv, error_utf16_script, 1},
        {"more series names in the script", english + "Series_Names = a, b, c\n", "m,a,b\nJan,1,2\n\n",
         DataFormat::csv, error_series_names_count, 3},
        {"a Default_Series the header does not name", english + "Default_Series = West\n", "m,North\nJan,1\n",
         DataFormat::csv, error_no_such_series, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = read_pair(c.script, c.data, c.format);
        // The script is read without error in each case, so the fault has to be recorded on the
        // data side, even where it lies between the script's names and the header's.
        EXPECT_EQ(read.run.script.error, 0);
        EXPECT_FALSE(read.run.script_has_data);
        EXPECT_EQ(read.run.data.error, c.error);
        EXPECT_EQ(read.run.data.line, c.line);
    }
}

TEST(script_with_data, a_script_with_data_of_its_own_is_not_read_with_a_data_file)
{
    const Read own = read_pair(english + "[Data]\nJan = 1\n", "m,a\nFeb,2\n");
    // A script with rows of its own is marked by this flag and not by an error code: data.error
    // stays 0, so a caller has to look at ok() or at the flag to notice it.
    EXPECT_TRUE(own.run.script_has_data);
    EXPECT_FALSE(own.run.ok());
    EXPECT_EQ(own.run.data.error, 0);
    // The one row is the script's Jan; adding the data file's Feb would have made 2.
    EXPECT_EQ(own.chart->row_count, 1);

    // An empty [Data] section drops nothing.
    const Read empty = read_pair(english + "[Data]\nRem to come\n", "m,a\nFeb,2\n");
    EXPECT_TRUE(empty.run.ok());
    // Feb can only come from the data file, so the file was read despite the script's [Data]
    // heading.
    EXPECT_STREQ(empty.chart->rows[0].label, "Feb");
}

TEST(script_with_data, a_script_error_stops_before_the_data_and_a_missing_stream_is_a_file_error)
{
    const Read bad_script = read_pair("[Declarations]\nMain_Title =\n", "m,a\nJan,1\n");
    EXPECT_EQ(bad_script.run.script.error, error_main_title_expected);
    EXPECT_EQ(bad_script.run.script.line, 2);
    EXPECT_EQ(bad_script.chart->row_count, 0);

    ByteStream script(english);
    const auto chart = std::make_unique<CGraph>();
    reset_model(*chart);
    const ScriptWithDataRun no_data = read_script_with_data(*chart, script.get(), nullptr, DataFormat::csv);
    EXPECT_EQ(no_data.data.error, error_file);
    EXPECT_EQ(no_data.data.line, 0);
    // The script stream was already read by the call above and merely fills the data place here;
    // the missing script is reported on the script side.
    const ScriptWithDataRun no_script = read_script_with_data(*chart, nullptr, script.get(), DataFormat::csv);
    EXPECT_EQ(no_script.script.error, error_file);
}

// The script's language decides how the data's texts are read, wherever its
// line stands in a UTF-8 script, and from the line on in a code-page one.
TEST(script_with_data, a_dos_hebrew_label_reads_as_in_a_code_page_script)
{
    // The data has no language line, so the script's Language = Hebrew governs its texts. The DOS
    // letters 0x80 0x81 move up by 0x60 to 0xE0 0xE1 and the text is reversed, giving 0xE1 0xE0;
    // in the same way "x\x82" becomes "\xE2x".
    const Read read = read_pair(hebrew_1255, "m,\x80\x81\nx\x82,1\n");
    ASSERT_TRUE(read.run.ok());
    EXPECT_STREQ(read.chart->series_names[0], "\xE1\xE0");
    EXPECT_STREQ(read.chart->rows[0].label, "\xE2x");
    // The header's 0x80 cannot begin a UTF-8 character, so the data is taken as code-page text.
    EXPECT_FALSE(read.run.data.encoding.utf8);
}

// A data file's label may hold what no script line can; the writer's callers
// are told which, so a script written from the chart never reads back as
// another chart.
TEST(script_with_data, labels_no_script_line_can_hold_are_found)
{
    // A label fails if it has an equals sign, if its first word is Rem, or if it opens with a
    // section name in brackets, in capitals or not. The match needs a whole word: Remarks and
    // "[Data]x" are ordinary labels, while "rem 2026" and "[DATA] x" are not.
    const struct {
        const char* label;
        bool reads_back;
    } cases[] = {
        {"Jan", true},      {"Remarks", true},   {"[Data]x", true},         {"Feb, early", true},
        {"a=b", false},     {"Rem", false},      {"rem 2026", false},       {"[DATA] x", false},
        {"[Batch]", false}, {"[colors]", false}, {"[Declarations]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The label is quoted so that "Feb, early" stays one cell. The harmless first row puts the
        // label under test at index 1, so a result of 1 shows that the right row was found and not
        // just the first.
        const Read read = read_pair(english, std::string("m,a\nfirst,1\n\"") + c.label + "\",2\n");
        ASSERT_TRUE(read.run.ok());
        EXPECT_STREQ(read.chart->rows[1].label, c.label);
        // The result is the index of a row, counted from 0, or -1 when every label can be read
        // back.
        EXPECT_EQ(first_label_not_read_back(*read.chart), c.reads_back ? -1 : 1);
    }
}
