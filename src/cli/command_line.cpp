/*
 * Finds the command argv[1] names, checks the number of operands against its range, runs it and
 * passes the status through checked_output. An empty result means that no command ran.
 */
#include "cli/command_line.h"

#include <cstdio>

#include "cli/command_table.h"
#include "script/report_line.h"

namespace {

int run_with_operands(const Command& command, int operand_count, char** operands)
{
    if (operand_count < command.min_operands || operand_count > command.max_operands) {
        print_usage_error(command.synopsis);
        return exit_usage;
    }
    return command.run(operand_count, operands);
}

} // namespace

std::optional<int> run_command(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    const Command* command = find_command(argv[1]);
    if (!command)
        return std::nullopt;
    // With argc at 4, the command gets two operands.
    return checked_output(run_with_operands(*command, argc - 2, argv + 2));
}

int checked_output(int status)
{
    // Flushing first brings out write errors that buffering would still hide.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        print_report_line("orvilo: cannot write to standard output");
        return exit_failure;
    }
    return status;
}
