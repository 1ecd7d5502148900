// orvilo --help and orvilo --version: what the program is and how to call it,
// on standard output.
#pragma once

int show_help(int operand_count, char** operands);
int show_version(int operand_count, char** operands);
