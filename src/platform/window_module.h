// The chart window lives in a module of its own (orvilo-window.so), which
// the program loads only when it opens a window. The commands that need no
// window (--check, --export, --help, --version) then never load Qt Widgets,
// Qt's printing support or the window code: a shorter start for every
// export, and one that works where the desktop libraries are not installed.
//
// The module carries its own copy of the chart core and the layers below the
// window, so nothing the program did before loading it carries over: the
// module's entry starts its chart empty itself.
#pragma once

#include <string>

// The module's one exported function: the whole window run, from the
// application object to the exit status, for the script path the command
// line gave (empty: an empty document).
extern "C" {
using WindowModuleEntry = int (*)(const char* command_line_path);
}
constexpr const char* window_module_entry_name = "orvilo_window_main";
constexpr const char* window_module_file_name = "orvilo-window.so";

// Loads the module and runs the window; when the module cannot be loaded,
// one line on standard error saying why and exit status 1.
int run_window_module(const std::string& command_line_path);
