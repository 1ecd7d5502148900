// orvilo --check SCRIPT [--encoding ENCODING]: reads the script as opening
// it would and prints the check report (check_report.h) on standard output,
// or the input-error report on standard error with exit status 1. ENCODING
// (cp1252, cp1255 or utf-8) reads the bytes so instead of deciding from them.
// Needs no display.
#pragma once

#include <string_view>

constexpr std::string_view check_synopsis = "--check SCRIPT [--encoding ENCODING]";
constexpr std::string_view check_summary =
    "\n                   read SCRIPT and print what it describes; needs no display. ENCODING:"
    "\n                   cp1252, cp1255 or utf-8 (default: UTF-8 when the script opens with a"
    "\n                   byte-order mark or is valid UTF-8 with a character of several bytes)";

constexpr int check_min_operands = 1;
constexpr int check_max_operands = 3;
int run_check_command(int operand_count, char** operands);
