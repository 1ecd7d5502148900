// What becomes of the clipboard when the program ends while it owns it.
//
// Called once at the end of a run, while the application object still
// exists. With a clipboard manager on the display, Qt hands the data over
// as the application object goes, so nothing is done here. Without one the
// program starts its clipboard keeper (clipboard_keeper.h), fully detached:
// in a session of its own, its standard input, output and error on
// /dev/null, so that a caller reading the program's output, such as
// x=$(orvilo chart.orv), does not wait for it. The program goes on ending
// only once the keeper owns the clipboard, so a paste right after the end
// finds the chart.
#pragma once

#include <string>
#include <sys/types.h>

enum class ClipboardHandoffOutcome {
    nothing_to_keep, // not on X11, or the clipboard is not ours (any more)
    left_to_manager, // a clipboard manager takes it over
    keeper_started,  // keeper_pid serves the copy from now on
    keeper_failed,   // the copy goes with the program; problem says why
};

struct ClipboardHandoff {
    ClipboardHandoffOutcome outcome = ClipboardHandoffOutcome::nothing_to_keep;
    pid_t keeper_pid = 0;
    std::string problem;
};

ClipboardHandoff keep_clipboard_after_exit();
