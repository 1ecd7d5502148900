#include "cli/check_command.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/check_report.h"
#include "cli/command_table.h"
#include "cli/script_input.h"
#include "model/graph.h"
#include "script/report_line.h"

namespace {

// One option and its value; false after a line saying what is wrong.
bool take_check_option(ChartSources& sources, std::string_view option, const char* value)
{
    std::string problem;
    switch (take_data_option(sources.data, option, value, &problem)) {
    case DataOption::taken:
        return true;
    case DataOption::refused:
        print_report_line("orvilo: --check: " + problem);
        return false;
    case DataOption::not_a_data_option:
        break;
    }
    if (option != "--encoding") {
        print_usage_error(check_synopsis);
        return false;
    }
    const auto choice = encoding_choice_named(value);
    if (!choice) {
        print_report_line("orvilo: --check: unknown encoding '" + std::string(value) +
                          "' (cp1252, cp1255 or utf-8)");
        return false;
    }
    sources.encoding = *choice;
    return true;
}

// The script and the options after it, each with its value; nothing after
// a line saying what is wrong.
std::optional<ChartSources> check_sources(int operand_count, char** operands)
{
    ChartSources sources;
    sources.script = operands[0];
    if (operand_count % 2 == 0) {
        print_usage_error(check_synopsis);
        return std::nullopt;
    }
    for (int at = 1; at < operand_count; at += 2) {
        if (!take_check_option(sources, operands[at], operands[at + 1]))
            return std::nullopt;
    }
    std::string problem;
    if (!data_arguments_fit(sources.data, sources.script, &problem)) {
        print_report_line("orvilo: --check: " + problem);
        return std::nullopt;
    }
    return sources;
}

} // namespace

int run_check_command(int operand_count, char** operands)
{
    const auto sources = check_sources(operand_count, operands);
    if (!sources || !sources_can_be_read("--check", *sources))
        return exit_usage;
    // About 50 KB: the chart lives on the heap, not on the stack.
    const auto chart = std::make_unique<CGraph>();
    int status = exit_ok;
    const auto run = load_chart_sources(*chart, *sources, "--check", &status);
    if (!run)
        return status;
    std::fputs(check_report(*chart, *run).c_str(), stdout);
    return exit_ok;
}
