// orvilo --check SCRIPT [--encoding ENCODING]: reads the script as opening
// it would and prints the check report (check_report.h) on standard output,
// or the input-error report on standard error with exit status 1. ENCODING
// (cp1252, cp1255 or utf-8) reads the bytes so instead of deciding from them.
// Needs no display. SCRIPT "-" is standard input (script_input.h); a
// terminal there is status 2.
#pragma once

#include <string_view>

constexpr std::string_view check_synopsis = "--check SCRIPT [--encoding ENCODING]";
constexpr std::string_view check_summary =
    "\n                   read SCRIPT (- for standard input) and print what it describes; needs"
    "\n                   no display. ENCODING: cp1252, cp1255 or utf-8 (default: UTF-8 when the"
    "\n                   script opens with a byte-order mark or is valid UTF-8 with a character"
    "\n                   of several bytes)";

constexpr int check_min_operands = 1;
constexpr int check_max_operands = 3;
int run_check_command(int operand_count, char** operands);
