/*
 * Makes text printable, then sends it to standard error in one write and a flush; only the
 * single-line form adds a line feed.
 */
#include "script/report_line.h"

#include <cstdio>
#include <string>

#include "script/printable_text.h"

namespace {

void write_to_standard_error(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace

void print_report_line(std::string_view line)
{
    write_to_standard_error(printable_text(line) + '\n');
}

void print_report_lines(std::string_view text)
{
    write_to_standard_error(printable_lines(text));
}
