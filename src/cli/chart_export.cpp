#include "cli/chart_export.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <unistd.h>

#include "cli/script_input.h"
#include "model/chart_types.h"
#include "model/graph.h"
#include "output/chart_image_file.h"
#include "output/files/atomic_file.h"
#include "output/files/script_itself.h"
#include "output/output_formats.h"
#include "output/output_problem.h"
#include "platform/application_start.h"
#include "platform/font_configuration.h"
#include "script/codepage.h"
#include "script/error_table.h"
#include "script/read_script.h"
#include "script/script_words.h"
#include "script/series_by_name.h"

namespace {

// file: the file at fault as reports name it, the script or the data file.
ExportResult file_error(const char* file, const InputError& error)
{
    const std::string report = input_error_report(file, error);
    return {ExportOutcome::script_error, report.substr(0, report.find('\n')), error, file};
}

// The series was named on the command line, not in the script: the report
// names the option, not a line of the script that has nothing wrong with it.
ExportResult series_error(const char* series, int code)
{
    std::string message = error_text(code - error_base);
    std::replace(message.begin(), message.end(), '\n', ' ');
    return {ExportOutcome::script_error, "--series " + std::string(series) + ": " + message, std::nullopt};
}

// The command line is UTF-8 while the chart's names are in its single-byte
// code page, so a name typed as the chart shows it is taken as the stored one.
const char* stored_series_name(const CGraph& chart, bool hebrew_chart, const char* typed)
{
    for (int i = 0; i < chart.series_count; ++i) {
        if (equals_ignoring_case(typed, chart_text_to_utf8(chart.series_names[i], hebrew_chart)))
            return chart.series_names[i];
    }
    return typed;
}

// An export never shows anything, so its application object is the GUI
// module's alone, made once and kept until the program ends.
void ensure_gui_application(const CGraph& chart)
{
    if (QGuiApplication::instance())
        return;
    // The chart's own faces decide whether the program's font configuration
    // can stand in for the system's (font_configuration.h).
    use_program_font_configuration_for_chart(chart);
    static const auto application = start_application<QGuiApplication>(WindowUse::never_shows_windows);
}

// The window never offers the pies for a series that cannot be one; asked
// for on the command line, such a pie would show nonsense shares.
bool pie_of_a_series_that_cannot_be_one(const CGraph& chart, int chart_type)
{
    return is_pie_chart(chart_type) && !chart.pie_ok[chart.current_series];
}

// A script needs no drawing, so no application object either.
OutputResult write_output(const ExportArguments& arguments, const DrawRequest& drawing, const ScriptRun& run,
                          CompressionThreads threads)
{
    const OutputFormatRow& format = output_format_row(arguments.format);
    // Rewriting a script over itself is what saving is for; an image never
    // replaces the script it was drawn from.
    if (format.drawn_at_a_size) {
        if (is_the_script_itself(arguments.output, script_file_path(arguments.script)))
            return refused_as_the_script(image_not_drawn, arguments.output);
        ensure_gui_application(drawing.chart);
    }
    // Nobody may be waiting at a screen: a fatal compression error goes to
    // standard error.
    const JpegCompressionChoices jpeg{threads, nullptr};
    return format.write({arguments.output, drawing, run, arguments.width, arguments.height, jpeg});
}

} // namespace

ExportResult export_chart(const ExportArguments& arguments, const ExportChoices& choices)
{
    // About 50 KB: the chart lives on the heap, not on the stack.
    const auto chart = std::make_unique<CGraph>();
    const ChartSourcesRead read = read_chart_sources(*chart, chart_sources(arguments));
    if (!read.run) {
        if (read.failure.error)
            return file_error(read.failure.file, *read.failure.error);
        return {ExportOutcome::refused, read.failure.refusal, std::nullopt};
    }
    const ScriptRun& run = *read.run;
    const int chart_type = arguments.chart_type ? arguments.chart_type : run.settings.default_graph;
    const bool hebrew_chart = uses_windows_1255(run.settings.language());
    if (arguments.series) {
        if (int code =
                select_named_series(*chart, stored_series_name(*chart, hebrew_chart, arguments.series)))
            return series_error(arguments.series, code);
    }
    if (pie_of_a_series_that_cannot_be_one(*chart, chart_type))
        return file_error(script_report_name(arguments.script),
                          input_error_after(run, *chart, error_series_not_pie));

    if (choices.can_be_drawn_here && output_format_row(arguments.format).drawn_at_a_size &&
        !choices.can_be_drawn_here(*chart))
        return {ExportOutcome::needs_a_process_of_its_own, {}, std::nullopt};
    const OutputResult written =
        write_output(arguments, {*chart, chart_type, run.settings.language()}, run, choices.threads);
    if (!written.ok())
        return {ExportOutcome::not_written, written.problem, std::nullopt};
    return {};
}

bool drawing_application_started()
{
    return QGuiApplication::instance() != nullptr;
}

// Image bytes would garble a terminal, and the one who typed the command
// most likely forgot to send them somewhere; a script is text and may show.
std::string output_refusal(const ExportArguments& arguments)
{
    if (arguments.output == standard_output_target &&
        output_format_row(arguments.format).content == OutputContent::binary && ::isatty(STDOUT_FILENO))
        return "standard output is a terminal, and an image is not written to one; send it to a file or a "
               "pipe";
    // The data file is the chart's only source of its data: no output, image
    // or script, ever replaces it.
    if (arguments.data.file != nullptr &&
        is_the_script_itself(arguments.output, script_file_path(arguments.data.file))) {
        const char* output =
            arguments.output == standard_output_target ? "standard output" : arguments.output;
        return cannot_write(output, "it is the data file the chart is drawn from");
    }
    return {};
}
