// A delimited file's text taken apart into rows of cells: the quoting of
// RFC 4180, the three line ends, the delimiter, and the two faults a line can
// have, each at its own line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/delimited_rows.h"
#include "script/error_table.h"

namespace {

using Cells = std::vector<std::string>;

struct Row {
    int line;
    Cells cells;
    int error = 0;
};

std::vector<Row> rows_of(std::string_view text, char delimiter,
                         DelimitedRows::TextEnd end = DelimitedRows::TextEnd::whole)
{
    std::vector<Row> rows;
    DelimitedRows reader(text, delimiter, 5, end);
    Cells cells;
    int error = 0;
    while (reader.next(&cells, &error))
        rows.push_back({reader.line(), reader.stopped() ? Cells{"(stopped)"} : cells, error});
    return rows;
}

void expect_rows(std::string_view text, char delimiter, const std::vector<Row>& expected)
{
    SCOPED_TRACE(std::string(text));
    const std::vector<Row> rows = rows_of(text, delimiter);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].line, expected[i].line);
        EXPECT_EQ(rows[i].error, expected[i].error) << "line " << rows[i].line;
        if (expected[i].error == 0) {
            EXPECT_EQ(rows[i].cells, expected[i].cells) << "line " << rows[i].line;
        }
    }
}

} // namespace

TEST(delimited_rows, cells_as_spreadsheets_quote_them)
{
    const struct {
        const char* line;
        Cells cells;
    } cases[] = {
        {"Jan,310,190", {"Jan", "310", "190"}},
        {"\"Feb, early\",295", {"Feb, early", "295"}},
        {"\"say \"\"hi\"\"\",1", {"say \"hi\"", "1"}},
        {"\"\",\"\"", {"", ""}},
        {"a,,b,", {"a", "", "b", ""}},
        {"  \"x, y\"  ,2", {"x, y", "2"}}, // blanks around the quotes, as people type them
        {"un\"quoted\",3", {"un\"quoted\"", "3"}},
        {"\"a\tb\",\"c\"", {"a\tb", "c"}},
        {"1,2,3,4,5,6,7,\"8", {"1", "2", "3", "4", "5"}}, // cut at the most cells asked for
    };
    for (const auto& c : cases)
        expect_rows(c.line, ',', {{1, c.cells}});
}

TEST(delimited_rows, tabs_delimit_and_commas_are_text_in_a_tsv)
{
    expect_rows("Region\tNorth, East\t\"Q\t1\"\n", '\t', {{1, {"Region", "North, East", "Q\t1"}}});
}

TEST(delimited_rows, lf_crlf_and_a_lone_cr_each_end_one_line)
{
    const std::vector<Row> three_lines = {{1, {"a", "1"}}, {2, {"b", "2"}}, {3, {"c", "3"}}};
    for (const char* text : {"a,1\nb,2\nc,3\n", "a,1\r\nb,2\r\nc,3\r\n", "a,1\rb,2\rc,3", "a,1\r\nb,2\nc,3"})
        expect_rows(text, ',', three_lines);
    expect_rows("a\n\nb", ',', {{1, {"a"}}, {2, {""}}, {3, {"b"}}});
    expect_rows("", ',', {});
}

TEST(delimited_rows, a_quote_must_close_on_its_line_and_end_its_cell)
{
    expect_rows(
        "h,1\n\"two\nlines\",2\nlast,3\n", ',',
        {{1, {"h", "1"}}, {2, {}, error_quote_not_closed}, {3, {"lines\"", "2"}}, {4, {"last", "3"}}});
    expect_rows("\"open,1", ',', {{1, {}, error_quote_not_closed}});
    expect_rows("\"closed\"then,1", ',', {{1, {}, error_text_after_quote}});
    expect_rows("x,\"5\"\"\"6", ',', {{1, {}, error_text_after_quote}});
}

// Converted text that stops at a character it could not hold ends with the
// line that held it, even when nothing of that line is left.
TEST(delimited_rows, a_text_cut_short_ends_with_a_stopped_line)
{
    const std::vector<Row> in_the_line = rows_of("h,1\nJa", ',', DelimitedRows::TextEnd::cut_short);
    ASSERT_EQ(in_the_line.size(), 2u);
    EXPECT_EQ(in_the_line[1].line, 2);
    EXPECT_EQ(in_the_line[1].cells, Cells{"(stopped)"});

    const std::vector<Row> at_its_start = rows_of("h,1\r\n", ',', DelimitedRows::TextEnd::cut_short);
    ASSERT_EQ(at_its_start.size(), 2u);
    EXPECT_EQ(at_its_start[1].line, 2);
    EXPECT_EQ(at_its_start[1].cells, Cells{"(stopped)"});

    const std::vector<Row> first = rows_of("", ',', DelimitedRows::TextEnd::cut_short);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].line, 1);
}
