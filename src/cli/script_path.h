// The script that a command line naming no command opens in the chart window.
#pragma once

#include <string>

// The whole command line names one script, so a path with blanks needs no
// quotes: the count arguments are joined by blanks, a leading double quote
// is dropped and the path ends at the last double quote.
std::string script_path_from(int count, char** arguments);
