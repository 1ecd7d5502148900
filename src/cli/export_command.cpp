/*
 * Turns one --export command line into one chart file and an exit status. The checks run in a
 * fixed order: the words are parsed, then the sources and the output are looked at, and only then
 * is the chart made, so a refusal by these checks comes before any drawing. What export_chart says
 * went wrong becomes a line or report and a status in one place, report().
 */
#include "cli/export_command.h"

#include "cli/chart_export.h"
#include "cli/export_arguments.h"
#include "cli/script_input.h"
#include "script/input_error_report.h"
#include "script/report_line.h"

namespace {

enum : int { exit_written = 0, exit_script_error = 1, exit_not_written = 2 };

// --export's own words for what went wrong; the input-error report in full.
int report(const ExportResult& result)
{
    // Tested before the outcome, because an input error has a file and a report of its own that
    // the one-line forms below would lose.
    if (result.input_error) {
        print_input_error(result.error_file, *result.input_error);
        return exit_script_error;
    }
    if (result.outcome == ExportOutcome::script_error) {
        print_report_line("orvilo: --export: " + result.problem);
        return exit_script_error;
    }
    // Worded like a script error but ends with 2, since the command line is at fault, not the
    // script.
    if (result.outcome == ExportOutcome::refused) {
        print_report_line("orvilo: --export: " + result.problem);
        return exit_not_written;
    }
    print_report_line("orvilo: " + result.problem);
    return exit_not_written;
}

} // namespace

int run_export_command(int operand_count, char** operands)
{
    std::string problem;
    const auto arguments = parse_export_arguments(operand_count, operands, &problem);
    if (!arguments) {
        print_report_line("orvilo: --export: " + problem);
        return exit_not_written;
    }
    if (!sources_can_be_read("--export", chart_sources(*arguments)))
        return exit_not_written;
    if (const std::string refusal = output_refusal(*arguments); !refusal.empty()) {
        print_report_line("orvilo: --export: " + refusal);
        return exit_not_written;
    }
    const ExportResult result = export_chart(*arguments);
    return result.outcome == ExportOutcome::written ? exit_written : report(result);
}
