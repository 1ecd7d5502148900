#include "cli/command_table.h"

#include "cli/check_command.h"
#include "cli/export_command.h"
#include "cli/help_command.h"

namespace {

constexpr Command command_table[] = {
    {"--help", 0, 0, show_help, "--help", "show this summary"},
    {"--version", 0, 0, show_version, "--version", "show the program's name and version"},
    {"--check", 1, 1, run_check_command, "--check SCRIPT",
     "read SCRIPT (- for standard input) and print what it describes;\n"
     "                   needs no display"},
    {"--export", export_min_operands, export_max_operands, run_export_command, export_synopsis,
     export_summary},
};

} // namespace

std::span<const Command> commands()
{
    return command_table;
}

const Command* find_command(std::string_view name)
{
    for (const Command& command : command_table) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}
