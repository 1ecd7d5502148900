// orvilo --export-list LIST [--jobs N]: many exports in one run. LIST is a
// file, or "-" for standard input, holding one export a line: the operands
// and options of --export, words split as a shell splits them
// (shell_words.h); blank lines and lines starting with # are skipped. Each
// line writes what --export of the same words writes, byte for byte; a line
// that fails says so in one line, LIST:LINE: PROBLEM, on standard error, and
// the others go on. N jobs draw at once (export_list_jobs.h), by default as
// many as the processors the program may run on; N 1 draws the lines in
// order on one thread, and only then may an output be standard output (-).
// Lines naming the same output write it in the list's order. On a terminal
// a progress line is kept up to date (export_list_progress.h).
//
// Exit status: 1 a line that could not be taken or whose script could not be
// used; else 2 an output that could not be made or written; else 0. A list
// that cannot be read at all, or a wrong command line, is 2 with one line.
#pragma once

#include <string_view>

constexpr std::string_view export_list_synopsis = "--export-list LIST [--jobs N]";
constexpr std::string_view export_list_summary =
    "\n                   write the exports LIST names, one a line: SCRIPT OUTPUT and the"
    "\n                   options of --export, quoted as in a shell; # starts a comment. LIST"
    "\n                   - is standard input. N charts at once (default: one per processor;"
    "\n                   1: in order, and an OUTPUT may then be -). One line LIST:LINE: PROBLEM"
    "\n                   on standard error for each line that failed."
    "\n                   Exit status 0 all written, 1 a bad line or script, 2 not written";

constexpr int export_list_min_operands = 1;
constexpr int export_list_max_operands = 3;
int run_export_list_command(int operand_count, char** operands);
