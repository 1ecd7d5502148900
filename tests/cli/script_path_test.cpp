// The command line taken as one script path, and the command names it is
// told apart from, without starting the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/script_path.h"

namespace {

std::string path_from(std::vector<std::string> arguments)
{
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    return script_path_from(static_cast<int>(pointers.size()), pointers.data());
}

} // namespace

TEST(script_path_from, joins_the_arguments_and_cuts_at_the_last_quote)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string path;
    };
    const Case cases[] = {
        {{}, ""},
        {{"chart.orv"}, "chart.orv"},
        {{"my", "chart.orv"}, "my chart.orv"},
        {{"my", "", "chart.orv"}, "my  chart.orv"}, // an empty argument still has its blank
        {{"\"my", "chart.orv\""}, "my chart.orv"},
        {{"\"my chart.orv\"", "--size"}, "my chart.orv"}, // anything after the last quote goes
        {{"a\"b\"c.orv"}, "a\"b"},                        // only a leading quote is dropped
        {{"\""}, ""},
        {{"\"\"\""}, "\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(path_from(c.arguments), c.path) << testing::PrintToString(c.arguments);
}

TEST(find_command, knows_each_command_by_its_exact_name_only)
{
    for (const Command& command : commands()) {
        EXPECT_EQ(find_command(command.name), &command);
        EXPECT_TRUE(command.synopsis.starts_with(command.name)) << command.synopsis;
        EXPECT_LE(command.min_operands, command.max_operands) << command.name;
    }
    for (const char* name : {"--HELP", "--hel", "--help ", "-h", "help", ""})
        EXPECT_EQ(find_command(name), nullptr) << name;
}
