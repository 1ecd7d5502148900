/*
 * Puts a path back together that was split at its blanks, and looks for quotes only once it is
 * whole.
 */
#include "cli/script_path.h"

std::string script_path_from(int count, char** arguments)
{
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += ' ';
        line += arguments[i];
    }
    if (!line.empty() && line.front() == '"')
        line.erase(0, 1);
    // The leading quote is already gone, so a path with only that quote is not cut to nothing.
    if (std::size_t last_quote = line.rfind('"'); last_quote != std::string::npos)
        line.erase(last_quote);
    return line;
}
