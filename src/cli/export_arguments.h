// The command line of --export, taken apart and checked before any work.
#pragma once

#include <optional>
#include <string>

#include "cli/data_arguments.h"
#include "cli/script_input.h"
#include "output/chart_view_size.h"
#include "output/output_formats.h"
#include "script/script_encoding.h"

struct ExportArguments {
    const char* script = nullptr;               // "-": standard input (script_input.h)
    const char* output = nullptr;               // standard_output_target (atomic_file.h) for "-"
    bool format_given = false;                  // --format, which wins over the output's ending
    OutputFormat format = OutputFormat::bitmap; // output_formats.h
    int chart_type = 0;                         // 0: the script's default chart
    const char* series = nullptr;
    int width = hidden_view_size.width;
    int height = hidden_view_size.height;
    bool size_given = false; // a script has no size, so --size is refused for one
    EncodingChoice encoding = EncodingChoice::by_contents;
    DataArguments data; // --data and --data-format
};

// Where the chart comes from: the script, its encoding and the data file.
inline ChartSources chart_sources(const ExportArguments& arguments)
{
    return {arguments.script, arguments.encoding, arguments.data};
}

// The arguments, or nothing with the reason in problem.
std::optional<ExportArguments> parse_export_arguments(int operand_count, char** operands,
                                                      std::string* problem);
