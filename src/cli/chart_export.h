// One chart exported: the script read into a chart of the caller's own, the
// chart type and series chosen, the file written. Shared by --export, which
// prints what went wrong in its own words, and by the lines of
// --export-list, which each say it in one line; several may run at once on
// threads of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/export_arguments.h"
#include "output/jpeg/jpeg_parallel.h"
#include "script/input_error_report.h"

enum class ExportOutcome {
    written,
    script_error, // the script could not be read, or the series not chosen
    not_written,  // the image could not be made or written
    refused,      // the command line would drop one of the chart's sources
    // The chart's faces want the other font configuration than the one the
    // process took (font_configuration.h): it is not drawn here.
    needs_a_process_of_its_own,
};

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::written;
    // What went wrong, in one line, without the program's name.
    std::string problem;
    // A script that could not be read: the whole report, the script's own
    // Error_Message lines with it.
    std::optional<InputError> input_error;
    // The file input_error is in, as reports name it: the script or the data file.
    const char* error_file = nullptr;
};

struct ExportChoices {
    CompressionThreads threads = CompressionThreads::as_the_size_merits;
    // Asked of a chart just before it is drawn, when given: false leaves it
    // undrawn, as needs_a_process_of_its_own.
    std::function<bool(const CGraph&)> can_be_drawn_here;
};

ExportResult export_chart(const ExportArguments& arguments, const ExportChoices& choices = {});

// The application object the drawing needs, made by the first chart drawn:
// that chart's faces choose the run's font configuration, which the whole
// process keeps (font_configuration.h). Made on the thread that draws it.
bool drawing_application_started();

// Empty when the output can take the export's bytes; else why not: an image
// is not written to a terminal, and nothing replaces the data file.
std::string output_refusal(const ExportArguments& arguments);
