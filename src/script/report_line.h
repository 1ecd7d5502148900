// The program's own lines on standard error: a problem, a usage error, a
// note on the display, a script's error report. Their texts from outside
// (file names, option values, a printer's name, what Qt or a library says)
// may hold anything, so every line is written through printable_text; the
// program's own words have nothing there to escape, and a text escaped
// before comes through unchanged. Flushed at once, so the lines of a run
// keep their order beside whatever else writes to the same file.
#pragma once

#include <string_view>

void print_report_line(std::string_view line);

// Each line of text as a line of its own: its line breaks stay line breaks.
void print_report_lines(std::string_view text);
