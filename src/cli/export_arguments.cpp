/*
 * Turns the operands after the command's name into ExportArguments, or returns nothing with the
 * reason in problem. The first two are the script and the output; the rest are read as pairs of
 * option and value, a repeated option replacing the earlier value. Checks that involve several
 * options wait until the pairs are all read, so the order of the options does not matter.
 */
#include "cli/export_arguments.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "model/chart_types.h"
#include "output/files/atomic_file.h"
#include "script/script_words.h"

namespace {

// "A, B or C" of the endings, with their dots or without: the images and
// drawings first, then the script.
std::string ending_list(bool with_dots)
{
    return output_endings_text(with_dots, true);
}

std::optional<int> chart_type_named(std::string_view name)
{
    for (const ChartTypeRow& type : chart_types) {
        if (equals_ignoring_case(name, type.command_line_word))
            return type.number;
    }
    return std::nullopt;
}

// "a, b or c" of the words of --type, in chart-type order.
std::string chart_type_word_list()
{
    std::string text;
    for (std::size_t at = 0; at < chart_type_count; ++at) {
        // For three words the separators are none, then ", ", then " or ", which gives "a, b or
        // c".
        if (at > 0)
            text += at + 1 == chart_type_count ? " or " : ", ";
        text += chart_types[at].command_line_word;
    }
    return text;
}

bool parse_side(std::string_view text, int* side)
{
    if (text.empty())
        return false;
    // from_chars accepts no leading space or plus sign and reports a number too large for int. It
    // stops quietly at the first other character, so the end is compared too: "600px" stops after
    // 600 and is refused. Zero passes, a negative number does not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *side);
    return error == std::errc() && end == text.data() + text.size() && *side >= 0;
}

// WIDTHxHEIGHT, two whole numbers of pixels.
bool parse_size(std::string_view text, int* width, int* height)
{
    // In "1150x600" the cross is at index 4, so the width is read from "1150" and the height from
    // "600". A second cross would stay in the height's text and make it fail.
    const auto cross = text.find_first_of("xX");
    return cross != std::string_view::npos && parse_side(text.substr(0, cross), width) &&
           parse_side(text.substr(cross + 1), height);
}

bool take_option(ExportArguments& arguments, std::string_view option, const char* value, std::string* problem)
{
    // Only not_a_data_option goes on to the options below; after a refusal, problem already holds
    // the reason.
    if (const DataOption data = take_data_option(arguments.data, option, value, problem);
        data != DataOption::not_a_data_option)
        return data == DataOption::taken;
    if (option == "--type") {
        const auto type = chart_type_named(value);
        if (type) {
            // export_chart takes a chart type of zero as none chosen and uses the script's
            // default_graph.
            arguments.chart_type = *type;
            return true;
        }
        *problem = "unknown chart type '" + std::string(value) + "' (" + chart_type_word_list() + ")";
        return false;
    }
    if (option == "--format") {
        arguments.format_given = true;
        if (const OutputFormatRow* row = output_format_named(value)) {
            arguments.format = row->format;
            return true;
        }
        *problem = "unknown format '" + std::string(value) + "' (" + ending_list(false) + ")";
        return false;
    }
    if (option == "--series") {
        // The name cannot be checked yet, because the series are known only once export_chart has
        // read the script.
        arguments.series = value;
        return true;
    }
    if (option == "--size") {
        // Records that the option was used, which parse_export_arguments needs when the format
        // turns out to have no size.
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
    const OutputFormatRow* row = output_format_of_file_name(arguments.output);
    if (!row) {
        *problem = std::string(arguments.output) + ": the name must end in " + ending_list(true) +
                   ", or --format must give the format";
        return false;
    }
    arguments.format = row->format;
    return true;
}

} // namespace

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
    // Later code recognises standard output by comparing with this constant, so "-" itself is not
    // kept.
    arguments.output = to_standard_output ? standard_output_target : operands[1];
    for (int at = 2; at < operand_count; at += 2) {
        // Keeps operands[at + 1] inside the array: with five operands, index 4 has no partner and
        // is refused here.
        if (at + 1 == operand_count) {
            *problem = "'" + std::string(operands[at]) + "' needs a value";
            return std::nullopt;
        }
        if (!take_option(arguments, operands[at], operands[at + 1], problem))
            return std::nullopt;
    }
    if (!data_arguments_fit(arguments.data, arguments.script, problem))
        return std::nullopt;
    // Has to come before the size check below, which looks up the row of the format settled here.
    if (!arguments.format_given && !choose_format_by_ending(arguments, to_standard_output, problem))
        return std::nullopt;
    if (!output_format_row(arguments.format).drawn_at_a_size && arguments.size_given) {
        *problem = std::string(arguments.output) + ": --size has no meaning for a script, which has no size";
        return std::nullopt;
    }
    return arguments;
}
