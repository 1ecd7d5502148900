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
#include "script/input_error_report.h"
#include "script/report_line.h"

namespace {

// The one option: --encoding with its value, or nothing at all.
std::optional<EncodingChoice> encoding_option(int operand_count, char** operands)
{
    if (operand_count == 1)
        return EncodingChoice::by_contents;
    if (operand_count != 3 || std::string_view(operands[1]) != "--encoding") {
        print_usage_error(check_synopsis);
        return std::nullopt;
    }
    const auto choice = encoding_choice_named(operands[2]);
    if (!choice)
        print_report_line("orvilo: --check: unknown encoding '" + std::string(operands[2]) +
                          "' (cp1252, cp1255 or utf-8)");
    return choice;
}

} // namespace

int run_check_command(int operand_count, char** operands)
{
    const char* script = operands[0];
    const auto encoding = encoding_option(operand_count, operands);
    if (!encoding)
        return exit_usage;
    if (!script_input_can_be_read("--check", script))
        return exit_usage;
    // About 50 KB: the chart lives on the heap, not on the stack.
    const auto chart = std::make_unique<CGraph>();
    const ScriptRun run = load_named_script(*chart, script, *encoding);
    if (run.error != 0) {
        print_input_error(script_report_name(script), input_error_of(run, *chart));
        return exit_failure;
    }
    std::fputs(check_report(*chart, run).c_str(), stdout);
    return exit_ok;
}
