// Orvilo's entry point. A command line whose first argument is exactly one of
// the commands runs that command with no window; any other command line is
// the path of one script for the chart window (no arguments at all: no
// document), which lives in a module loaded only then (platform/window_module.h).
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/script_path.h"
#include "output/clipboard/clipboard_keeper.h"
#include "output/files/write_signals.h"
#include "platform/standard_streams.h"
#include "platform/window_module.h"

int main(int argc, char** argv)
{
    // Before anything opens a file or a connection, the keeper included: a
    // closed standard stream's number must not go to one (standard_streams.h).
    if (!open_closed_standard_streams())
        return exit_usage;
    // For the whole run, so that a write past the file size limit to
    // standard output fails with its line as one to a file does.
    report_file_size_limit_as_error();
    if (is_clipboard_keeper_call(argc, argv))
        return run_clipboard_keeper(); // the program's own, started as it ends (clipboard_keeper.h)

    if (const auto status = run_command(argc, argv))
        return *status;
    // The chart window: start-up opens the script (or an empty document) and
    // the window takes over until the program ends.
    return checked_output(run_window_module(script_path_from(argc - 1, argv + 1)));
}
