// The command line as main hands it over: either one of the commands
// (command_table.h), run here without a window, or the path of one script
// for the chart window (no arguments at all: no document).
#pragma once

#include <optional>

// Runs the command that argv[1] names and returns its exit status, already
// passed through checked_output; nothing when argv[1] names no command.
std::optional<int> run_command(int argc, char** argv);

// status, unless what was printed on standard output never arrived: then
// one line on standard error and the failure status. Output that never
// arrived is no success.
int checked_output(int status);
