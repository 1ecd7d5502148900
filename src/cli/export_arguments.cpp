#include "cli/export_arguments.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "model/graph.h"
#include "script/script_words.h"

namespace {

struct NamedValue {
    std::string_view name;
    int value;
};

constexpr NamedValue chart_types[] = {
    {"bar", chart_bar},     {"pie", chart_pie},   {"bar3d", chart_bar3d},
    {"pie3d", chart_pie3d}, {"line", chart_line},
};

struct Ending {
    std::string_view text;
    ExportFormat format;
};

constexpr Ending endings[] = {{".bmp", ExportFormat::bmp},   {".jpg", ExportFormat::jpeg},
                              {".jpeg", ExportFormat::jpeg}, {".png", ExportFormat::png},
                              {".svg", ExportFormat::svg},   {".pdf", ExportFormat::pdf},
                              {".orv", ExportFormat::script}};

std::optional<int> chart_type_named(std::string_view name)
{
    for (const NamedValue& type : chart_types) {
        if (equals_ignoring_case(name, type.name))
            return type.value;
    }
    return std::nullopt;
}

bool parse_side(std::string_view text, int* side)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *side);
    return error == std::errc() && end == text.data() + text.size() && *side >= 0;
}

// WIDTHxHEIGHT, two whole numbers of pixels.
bool parse_size(std::string_view text, int* width, int* height)
{
    const auto cross = text.find_first_of("xX");
    return cross != std::string_view::npos && parse_side(text.substr(0, cross), width) &&
           parse_side(text.substr(cross + 1), height);
}

bool take_option(ExportArguments& arguments, std::string_view option, const char* value, std::string* problem)
{
    if (option == "--type") {
        const auto type = chart_type_named(value);
        if (type) {
            arguments.chart_type = *type;
            return true;
        }
        *problem = "unknown chart type '" + std::string(value) + "' (bar, pie, bar3d, pie3d or line)";
        return false;
    }
    if (option == "--series") {
        arguments.series = value;
        return true;
    }
    if (option == "--size") {
        arguments.size_given = true;
        if (parse_size(value, &arguments.width, &arguments.height))
            return true;
        *problem = "bad size '" + std::string(value) + "' (WIDTHxHEIGHT in pixels, such as 1150x600)";
        return false;
    }
    if (option == "--encoding") {
        if (const auto choice = encoding_choice_named(value)) {
            arguments.encoding = *choice;
            return true;
        }
        *problem = "unknown encoding '" + std::string(value) + "' (cp1252, cp1255 or utf-8)";
        return false;
    }
    *problem = "unknown option '" + std::string(option) + "'";
    return false;
}

} // namespace

std::optional<ExportFormat> format_of_file_name(std::string_view name)
{
    for (const Ending& ending : endings) {
        if (name.size() > ending.text.size() &&
            equals_ignoring_case(name.substr(name.size() - ending.text.size()), ending.text))
            return ending.format;
    }
    return std::nullopt;
}

std::optional<ExportArguments> parse_export_arguments(int operand_count, char** operands,
                                                      std::string* problem)
{
    ExportArguments arguments;
    if (operand_count < 2) {
        *problem = "SCRIPT and OUTPUT are needed";
        return std::nullopt;
    }
    arguments.script = operands[0];
    arguments.output = operands[1];
    for (int at = 2; at < operand_count; at += 2) {
        if (at + 1 == operand_count) {
            *problem = "'" + std::string(operands[at]) + "' needs a value";
            return std::nullopt;
        }
        if (!take_option(arguments, operands[at], operands[at + 1], problem))
            return std::nullopt;
    }
    const auto format = format_of_file_name(arguments.output);
    if (!format) {
        *problem = std::string(arguments.output) +
                   ": the name must end in .bmp, .jpg, .jpeg, .png, .svg, .pdf or .orv";
        return std::nullopt;
    }
    arguments.format = *format;
    if (arguments.format == ExportFormat::script && arguments.size_given) {
        *problem = std::string(arguments.output) + ": --size has no meaning for a script, which has no size";
        return std::nullopt;
    }
    return arguments;
}
