// An image output must never replace the script it draws: a typing slip
// such as "--export s.png s.png" would lose the chart's only source. Saving
// a script to its own path is another matter (that is what Save does) and
// does not come through here.
#pragma once

#include "output/output_result.h"

// True when file_name names the very file at script_path, by any name or
// link; for standard_output_target (atomic_file.h), the file standard output
// is, as for "/dev/stdin" as script_path the file standard input is.
bool is_the_script_itself(const char* file_name, const char* script_path);

// The refusal, in the words of every other output problem.
OutputResult refused_as_the_script(int code, const char* file_name);
