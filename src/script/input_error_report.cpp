/*
 * Turns a failed script run into an InputError, and that into printable text. The two builders
 * differ only in where the code comes from. input_error_report formats the result, which
 * print_input_error hands to print_report_lines.
 */
#include "script/input_error_report.h"

#include <cstring>
#include <string_view>

#include "model/graph.h"
#include "script/codepage.h"
#include "script/error_table.h"
#include "script/printable_text.h"
#include "script/report_line.h"
#include "script/script_run.h"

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

namespace {

std::string error_message_of(const CGraph& chart)
{
    // Reads at most title_size characters, so the copy ends there even when no terminator is
    // found.
    return {chart.error_message, strnlen(chart.error_message, title_size)};
}

} // namespace

InputError input_error_of(const ScriptRun& run, const CGraph& failed_chart)
{
    return {run.error, run.line, run.texts_are_hebrew(), error_message_of(failed_chart)};
}

InputError input_error_after(const ScriptRun& run, const CGraph& chart, int code)
{
    return {code, run.line, run.texts_are_hebrew(), error_message_of(chart)};
}

std::string input_error_report(const char* script_path, const InputError& error)
{
    std::string report = printable_text(script_path);
    report +=
        ':' + std::to_string(error.line) + ": " + on_one_line(error_text(error.code - error_base)) + '\n';

    // Decoding comes before escaping: printable_lines expects UTF-8 and would write a lone
    // Windows-1255 byte 0xE0 as \xe0.
    return report + printable_lines(chart_text_to_utf8(error.error_message, error.texts_hebrew));
}

void print_input_error(const char* script_path, const InputError& error)
{
    print_report_lines(input_error_report(script_path, error));
}
