// The commands of the command line: each is named by the first argument
// exactly and takes a fixed range of further arguments. The table is also
// what --help shows, in its order.
#pragma once

#include <span>
#include <string_view>

enum : int { exit_ok = 0, exit_failure = 1, exit_usage = 2 };

struct Command {
    std::string_view name;
    int min_operands; // how many arguments may follow the name
    int max_operands;
    int (*run)(int operand_count, char** operands);
    std::string_view synopsis;
    std::string_view summary; // starts with a line feed when the synopsis is too long to share its line
};

std::span<const Command> commands();

// nullptr when name is none of the commands.
const Command* find_command(std::string_view name);

// The two lines of a command line the command cannot take: its synopsis,
// and where to read more.
void print_usage_error(std::string_view synopsis);
