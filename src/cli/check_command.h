// orvilo --check SCRIPT: reads the script as opening it would and prints the
// check report (check_report.h) on standard output, or the input-error
// report on standard error with exit status 1. Needs no display. SCRIPT "-"
// is standard input (script_input.h); a terminal there is status 2.
#pragma once

int run_check_command(int operand_count, char** operands);
