// Save (57603, Ctrl+S) and Save As (57604) in the window.
//
// Save As asks for a name with the program's save dialog and saves there;
// the document takes the name and the caption "Orvilo 3.1 - [path]", and the
// recent files stay as they were. Save writes to the document's own file,
// and asks with the framework's dialog first when there is none (after New,
// or with no script) or it is gone or read-only; the name saved under then
// becomes the document's, its title the file's name, and the newest of the
// recent files. Cancelling either dialog saves nothing.
//
// A save that fails says so: a message box naming the file and the reason,
// and the same line on standard error (only the line without a display).
// Both commands are disabled while a script forbids saving
// (Allow_Save_File = No), by their enable rules (enable_rules.cpp).
#pragma once

#include "shell/dialogs/save_dialogs.h"

class COrvDoc;
class CMainFrame;

void carry_out_save_as(COrvDoc& document, CMainFrame& frame, const SavePathAsker& ask);
void carry_out_save(COrvDoc& document, CMainFrame& frame, const SavePathAsker& ask);
