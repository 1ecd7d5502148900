// The Copy command (57634: Edit > Copy, Ctrl+C, Ctrl+Insert, the
// right-button menu's Copy) and what becomes of the copy when the run ends.
//
// Copy puts the chart view's pixels, exactly as the view shows them and at
// its size, on the clipboard as one image. Its enable rule keeps it from
// running without data. Like every window command it shows no message.
#pragma once

#include "output/output_result.h"

class CMainFrame;
class COrvView;

OutputResult copy_view_to_clipboard(COrvView& view);

// What the main window's routing calls for the command.
void carry_out_copy_command(COrvView& view);

// At the end of the run, while the application object still exists: keeps
// a copy that the program still owns pasteable (clipboard_handoff.h). False
// when that cannot be done: the copy is then a failed output of frame (one
// line on standard error, and the run's unattended status says so).
bool keep_clipboard_copy_after_exit(CMainFrame* frame);
