#include "script/input_error_report.h"

#include <cstdio>

#include <cstring>
#include <string_view>

#include "model/graph.h"
#include "script/codepage.h"
#include "script/error_table.h"
#include "script/printable_text.h"
#include "script/script_encoding.h"

namespace {

// The table's messages carry their dialog line breaks; one report line holds them.
std::string on_one_line(std::string_view message)
{
    std::string line(message);
    for (char& c : line) {
        if (c == '\n')
            c = ' ';
    }
    return line;
}

} // namespace

std::string input_error_report(const char* script_path, bool hebrew_text)
{
    std::string report = printable_text(script_path);
    report += ':' + std::to_string(line_number) + ": " + on_one_line(error_text(batch_error)) + '\n';

    std::string_view author_text(graph.error_message, strnlen(graph.error_message, title_size));
    while (!author_text.empty()) {
        std::size_t end = author_text.find('\n');
        report += printable_text(chart_text_to_utf8(author_text.substr(0, end), hebrew_text)) + '\n';
        if (end == std::string_view::npos)
            break;
        author_text.remove_prefix(end + 1);
    }
    return report;
}

void print_input_error(const char* script_path, int code)
{
    batch_error = code - error_base;
    std::fputs(input_error_report(script_path, script_texts_are_hebrew()).c_str(), stderr);
}
