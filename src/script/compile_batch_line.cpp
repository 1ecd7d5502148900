// One [Batch] line: its first word names the command, the rest of the line
// holds the arguments; the command is compiled into the chart's program.
#include <cstring>

#include "model/chart_types.h"
#include "script/batch_arguments.h"
#include "script/batch_command_builder.h"
#include "script/batch_format.h"
#include "script/error_table.h"
#include "script/script_reading.h"
#include "script/script_words.h"
#include "script/value_cleanup.h"

namespace {

int compile_plain(CGraph& chart, std::uint8_t opcode, char*)
{
    return BatchCommandBuilder(opcode).append_to_program(chart);
}

// The name is the whole rest of the line, inner blanks kept.
int compile_series(CGraph& chart, std::uint8_t opcode, char* arguments)
{
    BatchCommandBuilder command(opcode);
    command.add_name(strip_token(arguments));
    return command.append_to_program(chart);
}

int compile_copy(CGraph& chart, std::uint8_t opcode, char* arguments)
{
    BatchArguments tokens = split_batch_arguments(arguments);
    BatchCommandBuilder command(opcode);
    command.add_int32(tokens.integer(0));
    command.add_int32(tokens.integer(1));
    return command.append_to_program(chart);
}

// The default name ends in .bmp for the JPEG command too; scripts rely on it.
int compile_generate(CGraph& chart, std::uint8_t opcode, char* arguments)
{
    BatchArguments tokens = split_batch_arguments(arguments);
    BatchCommandBuilder command(opcode);
    command.add_name(tokens.count > 0 ? tokens.tokens[0] : batch_default_file_name);
    command.add_int32(tokens.integer(1));
    command.add_int32(tokens.integer(2));
    return command.append_to_program(chart);
}

struct BatchCommandRule {
    const char* word;
    std::uint8_t opcode;
    int (*compile)(CGraph& chart, std::uint8_t opcode, char* arguments);
};

// Besides the chart types: each is chosen by its script word and takes no
// arguments.
constexpr BatchCommandRule batch_commands[] = {
    {"Series", batch_series, compile_series},
    {"Print", batch_print, compile_plain},
    {"Copy", batch_copy, compile_copy},
    {"Generate_Bitmap", batch_generate_bitmap, compile_generate},
    {"Generate_Jpeg", batch_generate_jpeg, compile_generate},
    {"Exit", batch_exit, compile_plain},
};

} // namespace

int compile_batch_line(CGraph& chart, char* line)
{
    std::string_view word = first_word(line);
    char* arguments = line + word.size();
    for (const ChartTypeRow& chart_type : chart_types)
        if (equals_ignoring_case(word, chart_type.script_word))
            return compile_plain(chart, chart_type.batch_opcode, arguments);
    for (const BatchCommandRule& command : batch_commands)
        if (equals_ignoring_case(word, command.word))
            return command.compile(chart, command.opcode, arguments);
    return error_syntax;
}
