#include "script/input_error_report.h"

#include <cstring>
#include <string_view>

#include "model/graph.h"
#include "script/codepage.h"
#include "script/error_table.h"
#include "script/printable_text.h"
#include "script/report_line.h"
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

    const std::string_view author_text(graph.error_message, strnlen(graph.error_message, title_size));
    return report + printable_lines(chart_text_to_utf8(author_text, hebrew_text));
}

void print_input_error(const char* script_path, int code)
{
    batch_error = code - error_base;
    print_report_lines(input_error_report(script_path, script_texts_are_hebrew()));
}
