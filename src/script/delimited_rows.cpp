#include "script/delimited_rows.h"

#include "script/error_table.h"

namespace {

void skip_blanks(std::string_view line, std::size_t* at)
{
    while (*at < line.size() && line[*at] == ' ')
        ++*at;
}

// The cell from a quote at line[at]; at ends past its closing quote.
int take_quoted_cell(std::string_view line, std::size_t* at, std::string* cell)
{
    for (++*at; *at < line.size(); ++*at) {
        if (line[*at] != '"') {
            *cell += line[*at];
            continue;
        }
        if (*at + 1 < line.size() && line[*at + 1] == '"') {
            *cell += '"';
            ++*at;
            continue;
        }
        ++*at;
        return 0;
    }
    return error_quote_not_closed;
}

// One cell from line[at]; at ends on the delimiter after it or at the end.
int take_cell(std::string_view line, char delimiter, std::size_t* at, std::string* cell)
{
    std::size_t first = *at;
    skip_blanks(line, &first);
    if (first < line.size() && line[first] == '"') {
        *at = first;
        if (int error = take_quoted_cell(line, at, cell))
            return error;
        skip_blanks(line, at);
        return *at == line.size() || line[*at] == delimiter ? 0 : error_text_after_quote;
    }
    // Unquoted, a quote is a character like any other.
    const std::size_t end = std::min(line.find(delimiter, *at), line.size());
    cell->assign(line.substr(*at, end - *at));
    *at = end;
    return 0;
}

} // namespace

DelimitedRows::DelimitedRows(std::string_view text, char delimiter, std::size_t max_cells, TextEnd end)
    : text_(text), delimiter_(delimiter), max_cells_(max_cells), cut_short_(end == TextEnd::cut_short)
{
}

std::string_view DelimitedRows::next_line()
{
    const std::size_t start = at_;
    const std::size_t end = std::min(text_.find_first_of("\r\n", start), text_.size());
    at_ = end;
    if (at_ < text_.size() && text_[at_++] == '\r' && at_ < text_.size() && text_[at_] == '\n')
        ++at_;
    // The text cut short ends inside this line, even when nothing of it is left.
    stopped_ = cut_short_ && end == text_.size();
    return text_.substr(start, end - start);
}

bool DelimitedRows::next(std::vector<std::string>* cells, int* error)
{
    *error = 0;
    cells->clear();
    // A whole text ends after its last line end; one cut short ends with the
    // line that held what could not be read, even an empty one.
    if (stopped_ || (at_ == text_.size() && !cut_short_))
        return false;
    ++line_;
    const std::string_view line = next_line();
    if (stopped_)
        return true;
    for (std::size_t at = 0;; ++at) {
        cells->emplace_back();
        if ((*error = take_cell(line, delimiter_, &at, &cells->back())) != 0 || at >= line.size() ||
            cells->size() == max_cells_)
            return true;
    }
}
