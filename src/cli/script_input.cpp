/*
 * Turns a command's operands into a chart, with "-" standing for standard input for the script and
 * the data file alike. read_chart_sources takes one of two ways, the script alone or the script
 * with its data file, and gives back either a run or a failure; load_chart_sources calls it and
 * prints the failure. The terminal check in sources_can_be_read is a separate step that has to
 * come before loading, because read_chart_sources does not make it.
 */
#include "cli/script_input.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "cli/command_table.h"
#include "model/graph.h"
#include "model/reset_model.h"
#include "platform/script_file_open.h"
#include "script/input_error_report.h"
#include "script/read_script.h"
#include "script/report_line.h"
#include "script/script_with_data.h"

namespace {

// An operand opened for reading: standard input for "-", else the path as
// the reader opens a script. Closes what it opened.
class SourceStream {
public:
    // stream_ is initialised from owned_, so owned_ has to stay declared before it: members are
    // set in the order of their declaration.
    explicit SourceStream(const char* operand)
        : owned_(!names_standard_input(operand)), stream_(owned_ ? open_script_file(operand) : stdin)
    {
    }
    ~SourceStream()
    {
        // Standard input is left open, and a file that could not be opened has no stream to close.
        if (owned_ && stream_ != nullptr)
            std::fclose(stream_);
    }
    // A copy would close the same stream a second time.
    SourceStream(const SourceStream&) = delete;
    SourceStream& operator=(const SourceStream&) = delete;
    std::FILE* get() const { return stream_; }

private:
    bool owned_;
    std::FILE* stream_;
};

} // namespace

bool names_standard_input(const char* script)
{
    return std::strcmp(script, standard_input_operand) == 0;
}

const char* script_report_name(const char* script)
{
    return names_standard_input(script) ? "<stdin>" : script;
}

const char* script_file_path(const char* script)
{
    return names_standard_input(script) ? "/dev/stdin" : script;
}

namespace {

// what: the kind of file the operand stands for, as the line names it.
bool input_can_be_read(const char* command, const char* operand, const char* what)
{
    // The terminal is asked about only for "-"; a path passes here even if the file does not
    // exist.
    if (!names_standard_input(operand) || !::isatty(STDIN_FILENO))
        return true;
    print_report_line("orvilo: " + std::string(command) + ": standard input is a terminal; pipe " + what +
                      " in or name its file");
    return false;
}

} // namespace

bool script_input_can_be_read(const char* command, const char* script)
{
    return input_can_be_read(command, script, "a script");
}

ScriptRun load_named_script(CGraph& chart, const char* script, EncodingChoice choice)
{
    return names_standard_input(script) ? load_script(chart, stdin, choice)
                                        : load_script(chart, script, choice, open_script_file);
}

bool sources_can_be_read(const char* command, const ChartSources& sources)
{
    // The script is checked first, and a refusal there skips the data file, so at most one line is
    // printed.
    return script_input_can_be_read(command, sources.script) &&
           (sources.data.file == nullptr || input_can_be_read(command, sources.data.file, "the data"));
}

// failure.file points at the operand's own characters or at a literal, so the strings in sources
// must outlive the result.
ChartSourcesRead read_chart_sources(CGraph& chart, const ChartSources& sources)
{
    ChartSourcesRead read;
    if (sources.data.file == nullptr) {
        ScriptRun run = load_named_script(chart, sources.script, sources.encoding);
        if (run.error == 0)
            read.run = run;
        else
            read.failure = {exit_failure, script_report_name(sources.script), input_error_of(run, chart), {}};
        return read;
    }
    const SourceStream script(sources.script);
    const SourceStream data(sources.data.file);
    reset_model(chart);
    const ScriptWithDataRun run = read_script_with_data(chart, script.get(), data.get(),
                                                        sources.data.chosen_format(), sources.encoding);
    // The order of the cases decides what is reported: an error in the script comes before the
    // clash of two sets of data, and that before an error in the data file.
    if (run.ok()) {
        read.run = run.script;
    } else if (run.script.error != 0) {
        read.failure = {
            exit_failure, script_report_name(sources.script), input_error_of(run.script, chart), {}};
    } else if (run.script_has_data) {
        // With no InputError set, load_chart_sources prints the refusal text instead.
        read.failure = {
            exit_usage, nullptr, std::nullopt,
            std::string(script_report_name(sources.script)) + " has data lines of its own, and --data " +
                script_report_name(sources.data.file) + " would take their place; leave one of them out"};
    } else {
        // The error is built from the script's run but carries the data file's error code, and its
        // line is replaced by the one in the data file, which is the file named.
        InputError error = input_error_after(run.script, chart, run.data.error);
        error.line = run.data.line;
        read.failure = {exit_failure, script_report_name(sources.data.file), error, {}};
    }
    return read;
}

// *status is written only on failure; after a success it keeps the value it had.
std::optional<ScriptRun> load_chart_sources(CGraph& chart, const ChartSources& sources, const char* command,
                                            int* status)
{
    ChartSourcesRead read = read_chart_sources(chart, sources);
    if (read.run)
        return read.run;
    const SourcesFailure& failure = read.failure;
    if (failure.error)
        print_input_error(failure.file, *failure.error);
    else
        print_report_line("orvilo: " + std::string(command) + ": " + failure.refusal);
    *status = failure.status;
    return std::nullopt;
}
