#include "cli/command_line.h"

#include <cstdio>

#include "cli/command_table.h"

namespace {

int run_with_operands(const Command& command, int operand_count, char** operands)
{
    if (operand_count < command.min_operands || operand_count > command.max_operands) {
        std::fprintf(stderr, "orvilo: usage: orvilo %.*s\nTry 'orvilo --help'.\n",
                     static_cast<int>(command.synopsis.size()), command.synopsis.data());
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
    return checked_output(run_with_operands(*command, argc - 2, argv + 2));
}

int checked_output(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("orvilo: cannot write to standard output\n", stderr);
        return exit_failure;
    }
    return status;
}
