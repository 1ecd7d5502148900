/*
 * Decodes the chart's batch program into a list and carries out its commands in order until one
 * gives a non-zero code, which becomes the result. An opcode is tried as a chart type first, then
 * as a file output, and last in the switch. Failed outputs go to the frame instead of into the
 * return value, so they leave the loop running.
 */
#include "batch/run_batch.h"

#include "batch/batch_outputs.h"
#include "model/chart_types.h"
#include "model/graph.h"
#include "script/batch_decoder.h"
#include "script/batch_format.h"
#include "script/series_by_name.h"

namespace {

// Writes chart_type_on_screen only on a match, so run_command can use one call as both the test
// and the action.
bool set_chart_type(std::uint8_t opcode, int& chart_type_on_screen)
{
    const ChartTypeRow* chart_type = chart_type_of_batch_opcode(opcode);
    if (chart_type == nullptr)
        return false;
    chart_type_on_screen = chart_type->number;
    return true;
}

// The batch's file outputs and the formats they write (output_formats.h).
struct FileCommand {
    std::uint8_t opcode;
    OutputFormat format;
};

constexpr FileCommand file_commands[] = {
    {batch_generate_bitmap, OutputFormat::bitmap},
    {batch_generate_jpeg, OutputFormat::jpeg},
};

// The pointer leads into the constant table and so stays valid; null sends run_command on to its
// switch.
const FileCommand* file_command_of(std::uint8_t opcode)
{
    for (const FileCommand& command : file_commands) {
        if (command.opcode == opcode)
            return &command;
    }
    return nullptr;
}

void tell_if_failed(BatchOutputs& frame, const OutputResult& result)
{
    if (!result.ok())
        frame.note_failed_output(result);
}

// 0, or the error that stops the run.
int run_command(BatchOutputs& frame, CGraph& chart, int& chart_type_on_screen, const BatchCommand& command)
{
    if (set_chart_type(command.opcode, chart_type_on_screen))
        return 0;
    if (const FileCommand* file = file_command_of(command.opcode)) {
        tell_if_failed(
            frame, frame.generate_file(file->format, command.name.c_str(), command.width, command.height));
        return 0;
    }
    switch (command.opcode) {
    case batch_series:
        // The one branch whose code can be non-zero: a 939 from here passes through run_command
        // and ends the loop in run_batch.
        return select_named_series(chart, command.name.c_str());
    case batch_print:
        frame.print_directly();
        return 0;
    case batch_copy:
        tell_if_failed(frame, frame.copy_chart_to_clipboard(command.width, command.height));
        return 0;
    case batch_exit:
        frame.end_run();
        return 0;
    default:
        return 0; // the decoder hands over known commands only
    }
}

} // namespace

int run_batch(BatchOutputs& frame, CGraph& chart, int& chart_type_on_screen)
{
    const DecodedBatch batch = decode_chart_batch(chart);
    for (const BatchCommand& command : batch.commands) {
        if (int error = run_command(frame, chart, chart_type_on_screen, command))
            return error;
    }
    return 0;
}
