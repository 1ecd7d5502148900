/*
 * Keeps the one table that both listing and lookup read, so a row added there reaches both. It
 * also prints the usage lines for a command line that does not fit.
 */
#include "cli/command_table.h"

#include <string>

#include "cli/check_command.h"
#include "cli/export_command.h"
#include "cli/export_list_command.h"
#include "cli/help_command.h"
#include "script/report_line.h"

namespace {

constexpr Command command_table[] = {
    {"--help", 0, 0, show_help, "--help", "show this summary"},
    {"--version", 0, 0, show_version, "--version", "show the program's name and version"},
    {"--check", check_min_operands, check_max_operands, run_check_command, check_synopsis, check_summary},
    {"--export", export_min_operands, export_max_operands, run_export_command, export_synopsis,
     export_summary},
    {"--export-list", export_list_min_operands, export_list_max_operands, run_export_list_command,
     export_list_synopsis, export_list_summary},
};

} // namespace

std::span<const Command> commands()
{
    return command_table;
}

// The comparison is exact, case included: --Check finds nothing.
const Command* find_command(std::string_view name)
{
    for (const Command& command : command_table) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// A synopsis starts at the option, so the program's name is put before it here: "orvilo: usage:
// orvilo --version".
void print_usage_error(std::string_view synopsis)
{
    print_report_line("orvilo: usage: orvilo " + std::string(synopsis));
    print_report_line("Try 'orvilo --help'.");
}
