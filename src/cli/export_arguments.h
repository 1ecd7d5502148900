// The command line of --export, taken apart and checked before any work.
#pragma once

#include <optional>
#include <string>

#include "output/chart_view_size.h"
#include "script/script_encoding.h"

// The images, the vector drawings, or the chart written back as a script (.orv).
enum class ExportFormat { bmp, jpeg, png, svg, pdf, script };

struct ExportArguments {
    const char* script = nullptr;
    const char* output = nullptr;
    ExportFormat format = ExportFormat::bmp;
    int chart_type = 0; // 0: the script's default chart
    const char* series = nullptr;
    int width = hidden_view_size.width;
    int height = hidden_view_size.height;
    bool size_given = false; // a script has no size, so --size is refused for one
    EncodingChoice encoding = EncodingChoice::by_contents;
};

// The arguments, or nothing with the reason in problem.
std::optional<ExportArguments> parse_export_arguments(int operand_count, char** operands,
                                                      std::string* problem);

// The format an output name's ending chooses, compared ignoring case.
std::optional<ExportFormat> format_of_file_name(std::string_view name);
