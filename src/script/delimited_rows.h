// Takes the text of a delimited data file apart into rows of cells, the way
// spreadsheets write them (RFC 4180): cells separated by the delimiter; a
// cell in double quotes may hold the delimiter, and a doubled quote inside
// it stands for one quote; lines end in LF, CR LF or a CR alone (older Mac
// spreadsheets). Blanks before an opening quote or after a closing one are
// passed over, as people who write such files by hand put them there and
// every label and value is trimmed of them anyway.
//
// A quoted cell must close on its own line. A label or a value holds one
// line, so a line break inside quotes is refused, at the line where the
// quote opened, rather than read as part of a text no chart can show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class DelimitedRows {
public:
    // With cut_short, the text stops where a character could not be made
    // part of it (script_encoding.h): the line that reaches its end is the
    // one that held that character, and comes back stopped.
    enum class TextEnd { whole, cut_short };
    DelimitedRows(std::string_view text, char delimiter, std::size_t max_cells, TextEnd end = TextEnd::whole);

    // The next line's cells (one empty cell for an empty line), at most
    // max_cells of them: a line holding more is cut there, as a line of a
    // million commas must not become a million texts. False at the end of
    // the text. error is 0, or error_quote_not_closed or
    // error_text_after_quote (error_table.h) for a line that cannot be read.
    bool next(std::vector<std::string>* cells, int* error);

    // The number of the line next() returned last, from 1; 0 before the first.
    int line() const { return line_; }

    // The line last returned reached the end of a text cut short: it is not
    // a row.
    bool stopped() const { return stopped_; }

private:
    std::string_view next_line();

    std::string_view text_;
    char delimiter_;
    std::size_t max_cells_;
    bool cut_short_;
    std::size_t at_ = 0;
    int line_ = 0;
    bool stopped_ = false;
};
