// orvilo --check SCRIPT [--encoding ENCODING] [--data FILE [--data-format
// FORMAT]]: reads the script as opening it would and prints the check report
// (check_report.h) on standard output, or the input-error report on standard
// error with exit status 1. ENCODING (cp1252, cp1255 or utf-8) reads the
// bytes so instead of deciding from them. FILE, a CSV or TSV file, gives the
// data in place of the script's [Data] section (data_arguments.h). Needs no
// display. SCRIPT or FILE "-" is standard input (script_input.h); a terminal
// there is status 2.
#pragma once

#include <string_view>

constexpr std::string_view check_synopsis =
    "--check SCRIPT [--encoding ENCODING] [--data FILE] [--data-format FORMAT]";
constexpr std::string_view check_summary =
    "\n                   read SCRIPT (- for standard input) and print what it describes; needs"
    "\n                   no display. ENCODING: cp1252, cp1255 or utf-8 (default: UTF-8 when the"
    "\n                   script opens with a byte-order mark or is valid UTF-8 with a character"
    "\n                   of several bytes). FILE: the data, a CSV file (a TSV file for the"
    "\n                   endings .tsv and .tab, or as FORMAT, csv or tsv, says) whose first row"
    "\n                   names the series, in place of the script's [Data] section";

constexpr int check_min_operands = 1;
constexpr int check_max_operands = 7;
int run_check_command(int operand_count, char** operands);
