// Every format the program writes a chart in, one row each: the command
// line's --export and --format, the window's Save and Save As, and the lists
// in --help, the manual page and the completion all name the formats this
// table holds. A new format is a value of OutputFormat below, a row in
// output_formats.cpp and its writer; the lists in the manual page, the
// completion and --help are held to the table by tests/cli/format_lists_test.cpp.
#pragma once

#include "output/chart_view_size.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/renderers.h"
#include "output/jpeg/jpeg_compression_choices.h"
#include "output/output_result.h"

struct ScriptRun;

enum class OutputFormat { script, bitmap, jpeg, png, svg, pdf };

// Text may be shown on a terminal; binary bytes would garble it.
enum class OutputContent { text, binary };

// What a writer needs: the file, the chart drawn or written (with its chart
// type and language), the script run a script is written from, and the size
// an image or drawing is made at (0: that side of view, the chart view), and
// for a JPEG whether its compression may take threads of its own and where a
// fatal compression error is told (none: standard error).
struct OutputRequest {
    const char* file_name;
    const DrawRequest& drawing;
    const ScriptRun& run;
    int width;
    int height;
    JpegCompressionChoices jpeg = {};
    ViewSize view = hidden_view_size;
};

using OutputWriter = OutputResult (*)(const OutputRequest& request);

struct OutputFormatRow {
    OutputFormat format;
    // Without their dots; each is also a word for --format, and the first is
    // the one Save As offers.
    std::span<const std::string_view> endings;
    // Save As's names for it, before "(*.ending)".
    std::string_view english_name;
    std::string_view hebrew_name;
    OutputContent content;
    // Drawn at a size: --size applies, and the drawing needs the GUI module.
    // A script has no size.
    bool drawn_at_a_size;
    OutputWriter write;
};

// Save As's order: the program's own script first, then the images, then
// the vector drawings.
std::span<const OutputFormatRow> output_formats();

const OutputFormatRow& output_format_row(OutputFormat format);

// The row whose ending, without its dot, is word, compared ignoring case.
const OutputFormatRow* output_format_named(std::string_view word);

// The row whose ending, after a dot that follows some other character, ends
// name, compared ignoring case.
const OutputFormatRow* output_format_of_file_name(std::string_view name);

// "A, B or C" of every ending, each with a dot before it when with_dots,
// in the order of the table with the formats drawn at a size first when
// drawings_first, and last_joint before the last one.
std::string output_endings_text(bool with_dots, bool drawings_first, std::string_view last_joint = " or ");
