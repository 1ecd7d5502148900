#include "script/batch_lines.h"

#include <string_view>

#include "model/chart_types.h"
#include "script/batch_format.h"
#include "script/script_line_reader.h"

namespace {

struct CommandWord {
    std::uint8_t opcode;
    const char* word;
};

// Besides the chart types, whose word is their script word.
constexpr CommandWord command_words[] = {
    {batch_series, "Series"},
    {batch_print, "Print"},
    {batch_copy, "Copy"},
    {batch_generate_bitmap, "Generate_Bitmap"},
    {batch_generate_jpeg, "Generate_Jpeg"},
    {batch_exit, "Exit"},
};

std::string_view word_of(std::uint8_t opcode)
{
    if (const ChartTypeRow* chart_type = chart_type_of_batch_opcode(opcode))
        return chart_type->script_word;
    for (const CommandWord& command : command_words)
        if (command.opcode == opcode)
            return command.word;
    return {};
}

// The text a line may hold before its line feed, so the reader takes it
// whole.
constexpr std::size_t longest_line = line_piece_length - 1;

// The width and height as far as they are not 0 (a 0 after the last
// number given is what a missing number compiles to), joined by separator.
std::string size_text(const BatchCommand& command, std::string_view separator)
{
    if (command.width == 0 && command.height == 0)
        return {};
    std::string text = std::to_string(command.width);
    if (command.height != 0)
        text += std::string(separator) + std::to_string(command.height);
    return text;
}

std::string with_sizes(std::string line, const BatchCommand& command, std::string_view separator)
{
    const std::string sizes = size_text(command, separator);
    if (!sizes.empty())
        line += std::string(separator) + sizes;
    return line;
}

// A file name never holds a quote, blank or comma (they separate the
// arguments), so the quotes are only for the eye: a name too long for the
// quoted form is written without them.
std::string generate_line(std::string_view word, const BatchCommand& command)
{
    const std::string line(word);
    if (command.name.empty())
        return line;
    std::string quoted = with_sizes(line + "\t\"" + command.name + "\"", command, ", ");
    if (quoted.size() <= longest_line)
        return quoted;
    return with_sizes(line + "\t" + command.name, command, ",");
}

} // namespace

std::string batch_line_text(const BatchCommand& command)
{
    const std::string_view word = word_of(command.opcode);
    switch (command.opcode) {
    case batch_series:
        return std::string(word) + "\t" + command.name;
    case batch_copy: {
        const std::string sizes = size_text(command, ", ");
        return std::string(word) + (sizes.empty() ? "" : "\t" + sizes);
    }
    case batch_generate_bitmap:
    case batch_generate_jpeg:
        return generate_line(word, command);
    default:
        return std::string(word);
    }
}
