/*
 * Runs the exports of a list and turns their joint outcome into one exit status. The job count and
 * the list operand are checked before the reader opens the list; the reader and the progress
 * display are then lent to run_export_list, which returns when the list is done.
 */
#include "cli/export_list_command.h"

#include <charconv>
#include <sched.h>
#include <string>
#include <unistd.h>

#include "cli/command_table.h"
#include "cli/export_list_jobs.h"
#include "script/report_line.h"

namespace {

// The processors this process may run on, which taskset or a container's
// limits may make fewer than the machine's.
int processors_to_run_on()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // When the mask cannot be had, for instance because the system's is larger than cpu_set_t, one
    // job is the fallback.
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&set));
}

bool parse_jobs(std::string_view text, int* jobs)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *jobs);
    // The end test refuses trailing text: "4x" parses as 4 but stops before the x. "0", "-2" and a
    // number too large for an int are refused too.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && *jobs >= 1;
}

int usage_problem(const std::string& problem)
{
    print_report_line("orvilo: --export-list: " + problem);
    return exit_usage;
}

} // namespace

int run_export_list_command(int operand_count, char** operands)
{
    const char* list = operands[0];
    int jobs = processors_to_run_on();
    if (operand_count > 1) {
        // One operand or three are accepted; two would be --jobs without its number, or a stray
        // word.
        if (operand_count != 3 || std::string_view(operands[1]) != "--jobs") {
            print_usage_error(export_list_synopsis);
            return exit_usage;
        }
        if (!parse_jobs(operands[2], &jobs))
            return usage_problem("bad job count '" + std::string(operands[2]) + "' (a whole number from 1)");
    }
    if (std::string_view(list) == standard_input_list && ::isatty(STDIN_FILENO))
        return usage_problem("standard input is a terminal; pipe a list in or name its file");

    ExportListReader reader;
    std::string problem;
    if (!reader.open(list, &problem))
        return usage_problem(problem);
    ListProgress progress(stderr, ::isatty(STDERR_FILENO));
    const ListOutcome outcome = run_export_list(reader, jobs, progress);
    progress.finish();
    // A wrong line outranks a missing output when a run has both.
    if (outcome.wrong_line)
        return exit_failure;
    return outcome.output_missing ? exit_usage : exit_ok;
}
