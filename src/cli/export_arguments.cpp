#include "cli/export_arguments.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <string_view>

#include "model/graph.h"
#include "output/atomic_file.h"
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

// Every format --export writes: the endings that choose it, each of which,
// without its dot, is also a word for --format. A new format is a row here
// and a writer in the export command.
enum class Content { text, binary };

struct Ending {
    std::string_view text;
    ExportFormat format;
    Content content;
};

constexpr Ending endings[] = {
    {".bmp", ExportFormat::bmp, Content::binary},   {".jpg", ExportFormat::jpeg, Content::binary},
    {".jpeg", ExportFormat::jpeg, Content::binary}, {".png", ExportFormat::png, Content::binary},
    {".svg", ExportFormat::svg, Content::text},     {".pdf", ExportFormat::pdf, Content::binary},
    {".orv", ExportFormat::script, Content::text}};

// "A, B or C" of the endings, with their dots or without.
std::string ending_list(bool with_dots)
{
    std::string list;
    for (const Ending& ending : endings) {
        if (!list.empty())
            list += &ending == &std::end(endings)[-1] ? " or " : ", ";
        list += ending.text.substr(with_dots ? 0 : 1);
    }
    return list;
}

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
    if (option == "--format") {
        arguments.format_given = true;
        if (const auto format = format_named(value)) {
            arguments.format = *format;
            return true;
        }
        *problem = "unknown format '" + std::string(value) + "' (" + ending_list(false) + ")";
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

// Standard output has no name, so no ending to go by.
bool choose_format_by_ending(ExportArguments& arguments, bool to_standard_output, std::string* problem)
{
    if (to_standard_output) {
        *problem = "standard output has no ending to choose the format: give --format " + ending_list(false);
        return false;
    }
    const auto format = format_of_file_name(arguments.output);
    if (!format) {
        *problem = std::string(arguments.output) + ": the name must end in " + ending_list(true) +
                   ", or --format must give the format";
        return false;
    }
    arguments.format = *format;
    return true;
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

std::optional<ExportFormat> format_named(std::string_view word)
{
    for (const Ending& ending : endings) {
        if (equals_ignoring_case(word, ending.text.substr(1)))
            return ending.format;
    }
    return std::nullopt;
}

bool is_binary_format(ExportFormat format)
{
    for (const Ending& ending : endings) {
        if (ending.format == format)
            return ending.content == Content::binary;
    }
    return true;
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
    const bool to_standard_output = std::string_view(operands[1]) == "-";
    arguments.output = to_standard_output ? standard_output_target : operands[1];
    for (int at = 2; at < operand_count; at += 2) {
        if (at + 1 == operand_count) {
            *problem = "'" + std::string(operands[at]) + "' needs a value";
            return std::nullopt;
        }
        if (!take_option(arguments, operands[at], operands[at + 1], problem))
            return std::nullopt;
    }
    if (!arguments.format_given && !choose_format_by_ending(arguments, to_standard_output, problem))
        return std::nullopt;
    if (arguments.format == ExportFormat::script && arguments.size_given) {
        *problem = std::string(arguments.output) + ": --size has no meaning for a script, which has no size";
        return std::nullopt;
    }
    return arguments;
}
