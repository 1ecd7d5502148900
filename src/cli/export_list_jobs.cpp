/*
 * Spreads the exports of a list over threads that all run the same loop: take() reads and parses
 * one line under a lock, draw() exports it outside that lock. Lines that share an output are kept
 * in list order by a ticket, drawn from turns_ while the reading lock is still held. Failures are
 * reported as they happen and leave two flags, which run() returns once every helper is joined.
 * Until the drawing application has started, only the calling thread works.
 */
#include "cli/export_list_jobs.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/chart_export.h"
#include "cli/command_table.h"
#include "cli/export_arguments.h"
#include "cli/export_in_own_process.h"
#include "cli/output_turns.h"
#include "cli/script_input.h"
#include "output/files/atomic_file.h"
#include "platform/font_configuration.h"

namespace {

// One line on its way: its words, and the arguments that point into them,
// so it stays where it was made until it is drawn.
struct TakenLine {
    ListLine line;
    std::vector<char*> operands;
    std::optional<ExportArguments> arguments;
    std::string problem;
    OutputTurns::Ticket ticket;
};

// The line's words as --export takes its operands, with the same count of
// them the command table allows.
std::optional<ExportArguments> parse_line(std::vector<std::string>& words, std::vector<char*>& operands,
                                          std::string* problem)
{
    operands.clear();
    // These pointers, and the ones the parser keeps, reach into the strings of words, so the
    // strings must not be changed or copied elsewhere while the arguments are in use.
    for (std::string& word : words)
        operands.push_back(word.data());
    const Command* export_command = find_command("--export");
    const int count = static_cast<int>(operands.size());
    // Counted here because a list line does not pass through the program's own command line.
    if (count < export_command->min_operands || count > export_command->max_operands) {
        *problem = "not an export: " + std::string(export_command->synopsis);
        return std::nullopt;
    }
    return parse_export_arguments(count, operands.data(), problem);
}

// Holds the state the jobs share: reading_ guards the reader and ended_, choosing_ guards the font
// choice, and the two result flags are atomic.
class ListJobs {
public:
    ListJobs(ExportListReader& reader, int jobs, ListProgress& progress)
        : reader_(reader), jobs_(jobs),
          progress_(progress), choices_{jobs > 1 ? CompressionThreads::calling_thread_only
                                                 : CompressionThreads::as_the_size_merits,
                                        [this](const CGraph& chart) { return can_be_drawn_here(chart); }}
    {
    }

    ListOutcome run()
    {
        // Lines that fail before drawing starts do not end this phase; it goes on until a chart
        // has started the application or the list runs out.
        work(Until::application_started);
        std::vector<std::thread> helpers;
        // The calling thread is a job as well, so 4 jobs start at most 3 helpers, and none once
        // the list has ended.
        for (int job = 1; job < jobs_ && !list_ended(); ++job) {
            try {
                helpers.emplace_back([this] { work(Until::list_ended); });
            } catch (const std::system_error&) {
                break; // the jobs already started share the rest
            }
        }
        work(Until::list_ended);
        for (std::thread& helper : helpers)
            helper.join();
        // Read after the joins, so the failures of every helper are in.
        return {wrong_line_, output_missing_};
    }

private:
    enum class Until { application_started, list_ended };

    void work(Until until)
    {
        TakenLine taken;
        // The application is asked about before take(): the other way round, a line could be taken
        // and then dropped undrawn.
        while (!(until == Until::application_started && drawing_application_started()) && take(&taken))
            draw(taken);
    }

    bool list_ended()
    {
        const std::lock_guard lock(reading_);
        return ended_;
    }

    // The next line in the list's order, taken apart, with its turn at its
    // output; false at the end of the list.
    bool take(TakenLine* taken)
    {
        const std::lock_guard lock(reading_);
        if (ended_ || !reader_.next(&taken->line)) {
            // Each job meets the end of the list once, but only the first to do so reports the
            // total.
            if (!ended_)
                progress_.list_ended(reader_.exports_read());
            ended_ = true;
            return false;
        }
        taken->problem = taken->line.problem;
        taken->arguments.reset();
        if (taken->problem.empty())
            taken->arguments = parse_line(taken->line.words, taken->operands, &taken->problem);
        if (taken->arguments)
            refuse_what_a_list_cannot_do(taken);
        // Taken under the reading lock, so tickets for one output are in the list's order. A line
        // without arguments takes none and so holds up nobody.
        if (taken->arguments)
            taken->ticket = turns_.take(taken->arguments->output);
        return true;
    }

    void refuse_what_a_list_cannot_do(TakenLine* taken) const
    {
        const ExportArguments& arguments = *taken->arguments;
        if (names_standard_input(arguments.script))
            taken->problem = "a script on standard input (-) is not taken in a list: name its file";
        else if (arguments.data.file != nullptr && names_standard_input(arguments.data.file))
            taken->problem = "a data file on standard input (-) is not taken in a list: name its file";
        else if (arguments.output == standard_output_target && jobs_ > 1)
            taken->problem =
                "standard output (-) as an output needs --jobs 1, so the charts come out in order";
        else
            taken->problem = output_refusal(arguments);
        // An empty problem means the line is accepted. Otherwise dropping the arguments sends it
        // to the failure branch of draw().
        if (!taken->problem.empty())
            taken->arguments.reset();
    }

    void draw(TakenLine& taken)
    {
        if (!taken.arguments) {
            fail(taken.line.number, taken.problem, wrong_line_);
            return;
        }
        // The turn is held across both ways of exporting. Handed on earlier, a later line with the
        // same output could be written first and then overwritten by this one.
        turns_.wait(taken.ticket);
        ExportResult result = export_chart(*taken.arguments, choices_);
        if (result.outcome == ExportOutcome::needs_a_process_of_its_own)
            result = export_in_own_process(taken.line.words);
        turns_.hand_on(taken.ticket);
        // In a list only not_written counts as a missing output; script errors and refusals both
        // count as a wrong line.
        if (result.outcome == ExportOutcome::written)
            progress_.chart_done(false);
        else
            fail(taken.line.number, result.problem,
                 result.outcome == ExportOutcome::not_written ? output_missing_ : wrong_line_);
    }

    // The first chart drawn chooses the process's font configuration, as
    // the one chart of --export does; a later chart that would choose the
    // other one is drawn by a process of its own, so that it too gets the
    // bytes of its own export.
    bool can_be_drawn_here(const CGraph& chart)
    {
        const bool suits = fonts_.program_configuration_suits(chart);
        const std::lock_guard lock(choosing_);
        // The first chart to get here settles the choice for the whole run. If it suits the
        // program's configuration, a later chart that does not gets false and goes to its own
        // process, and the other way round.
        if (!process_takes_program_configuration_)
            process_takes_program_configuration_ = suits;
        return *process_takes_program_configuration_ == suits;
    }

    // The caller passes the flag to raise, wrong_line_ or output_missing_. The line is also
    // counted as done, so the progress count covers failures.
    void fail(long line_number, const std::string& problem, std::atomic<bool>& kind)
    {
        kind = true;
        progress_.report_failure(reader_.report_name() + ":" + std::to_string(line_number) + ": " + problem);
        progress_.chart_done(true);
    }

    ExportListReader& reader_;
    const int jobs_;
    ListProgress& progress_;
    // The callback in here holds this object's address, so the object has to stay in place while
    // charts are exported.
    const ExportChoices choices_;
    FontConfigurationJudge fonts_;
    std::mutex choosing_;
    std::optional<bool> process_takes_program_configuration_;
    std::mutex reading_;
    bool ended_ = false;
    OutputTurns turns_;
    std::atomic<bool> wrong_line_{false};
    std::atomic<bool> output_missing_{false};
};

} // namespace

ListOutcome run_export_list(ExportListReader& reader, int jobs, ListProgress& progress)
{
    return ListJobs(reader, jobs, progress).run();
}
