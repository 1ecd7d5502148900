// Runs the built program as a separate process and collects what it said.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    int exit_code = -1; // -1 when the program did not end normally
    std::string out;
    std::string err;
};

// Runs ORV_PROGRAM with the arguments, in `directory` when one is given.
ProgramRun run_program(const std::vector<std::string>& arguments, const std::string& directory = {});
