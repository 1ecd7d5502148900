// The script a command names: a path, or "-" for standard input, so that a
// report generator can pipe a script in ("make-report | orvilo --check -").
//
// Standard input is read to its end, within the reader's size limit, whatever
// it is: a pipe, a redirected file, even a device, since the one who started
// the program chose it (an endless one stops at the limit). A terminal is
// refused instead: nobody types a chart script, and a command waiting for
// keys that never come looks hung. A file named "-" is still "./-".
#pragma once

#include <optional>
#include <string>

#include "cli/data_arguments.h"
#include "script/input_error_report.h"
#include "script/script_encoding.h"
#include "script/script_run.h"

struct CGraph;

// The script operand that means standard input.
constexpr const char* standard_input_operand = "-";

bool names_standard_input(const char* script);

// The script as reports name it: "<stdin>" for standard input, as compilers
// say, else the path as given.
const char* script_report_name(const char* script);

// A path that reaches the script's file when it is standard input, for the
// checks that compare files ("/dev/stdin"); else the path itself.
const char* script_file_path(const char* script);

// False, with one line on standard error naming the command, when the
// script is standard input and standard input is a terminal.
bool script_input_can_be_read(const char* command, const char* script);

// load_script of the path, or of standard input to its end, into graph,
// whose language becomes the script's when it was read without error.
ScriptRun load_named_script(CGraph& chart, const char* script,
                            EncodingChoice choice = EncodingChoice::by_contents);

// Where a command's chart comes from: the script, read in the encoding
// chosen, and a data file in place of its [Data] section when --data names one.
struct ChartSources {
    const char* script = nullptr;
    EncodingChoice encoding = EncodingChoice::by_contents;
    DataArguments data;
};

// script_input_can_be_read for the script and the data file alike.
bool sources_can_be_read(const char* command, const ChartSources& sources);

// Why the sources gave no chart: an error in one of the two files, with the
// file as reports name it, or a command line that would drop one of them.
struct SourcesFailure {
    int status = 0;                  // exit_failure for a file's error, exit_usage for a refusal
    const char* file = nullptr;      // the file at fault, as reports name it
    std::optional<InputError> error; // what is wrong in it
    std::string refusal;             // else why the two cannot go together, in one line
};

struct ChartSourcesRead {
    std::optional<ScriptRun> run; // the chart's run when both were read
    SourcesFailure failure;       // else why not
};

// read_chart_sources reads the chart as load_chart_sources does, and says
// what went wrong instead of printing it, for a caller with words of its own
// (a line of a list of exports).
ChartSourcesRead read_chart_sources(CGraph& chart, const ChartSources& sources);

// Reads the chart the sources give into chart, from the defaults: the
// script alone, or the script and its data file (script/script_with_data.h).
// Nothing when that failed, with the report on standard error and the exit
// status in *status: exit_failure for an error in either file, reported as
// "FILE:LINE: MESSAGE" with the script's Error_Message after it;
// exit_usage, with one line naming command, for a script with data lines of
// its own beside --data, a command line that would drop one of the two.
std::optional<ScriptRun> load_chart_sources(CGraph& chart, const ChartSources& sources, const char* command,
                                            int* status);
