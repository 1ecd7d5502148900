// Runs the built program as a separate process the way a hostile or unusual
// setting would: with chosen environment variables, and watched, so that a
// run that hangs is ended and reported as hung instead of stalling the suite.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct GuardedRun {
    int exit_code = -1; // -1 when the program did not end normally
    int signal = 0;     // the signal that ended it, 0 when it exited
    bool hung = false;  // still running when the time was up: killed
    std::string out;
    std::string err;
};

struct RunSetting {
    std::string name;
    std::optional<std::string> value; // none: the variable is removed
};

// No display at all, as on a server; a test adds what it tries on top.
std::vector<RunSetting> without_display();

struct RunPlace {
    std::string directory;                     // empty: this process's own
    std::optional<std::string> standard_input; // sent through a pipe; none: /dev/null
    int seconds = 20;                          // then the run counts as hung
    // Descriptors of the caller's to stand for standard input or output
    // instead (an endless pipe, a terminal, a file opened for appending);
    // -1: the pipes above. The caller keeps and closes them.
    int input_descriptor = -1;
    int output_descriptor = -1;
    // Standard streams the program starts without (orvilo ... 2>&-).
    std::vector<int> closed_descriptors{};
};

// Runs ORV_PROGRAM with the arguments and the settings applied to this
// process's environment.
GuardedRun guarded_run(const std::vector<std::string>& arguments, const std::vector<RunSetting>& settings,
                       const RunPlace& place = {});
