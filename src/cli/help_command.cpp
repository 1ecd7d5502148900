#include "cli/help_command.h"

#include <cstdio>

#include "cli/command_table.h"

namespace {

constexpr const char* version_text = "Orvilo 3.1";

} // namespace

int show_help(int, char**)
{
    std::printf("Usage: orvilo [SCRIPT]\n"
                "       orvilo OPTION\n\n"
                "Draws the chart that SCRIPT, a .orv chart script, describes. The whole\n"
                "command line is the path: blanks in it need no quotes.\n\n"
                "A [Batch] section in SCRIPT runs before the window shows; when it reaches\n"
                "Exit the window never shows. Its image sizes have the limits of --export.\n"
                "Exit status: 0 every batch output was made, or the user ended the program\n"
                "from the window; 1 the script could not be read, or a batch Series failed;\n"
                "2 a batch output could not be made or written (one line on standard error\n"
                "each) and the run ended through the batch Exit, or by itself with no display.\n\n"
                "Options, recognised only as the first argument:\n");
    for (const Command& command : commands()) {
        // A long synopsis has its summary start on the next line.
        const bool own_line = command.summary.starts_with('\n');
        std::printf(own_line ? "  %.*s%.*s\n" : "  %-16.*s %.*s\n", static_cast<int>(command.synopsis.size()),
                    command.synopsis.data(), static_cast<int>(command.summary.size()),
                    command.summary.data());
    }
    return exit_ok;
}

int show_version(int, char**)
{
    std::puts(version_text);
    return exit_ok;
}
