// How a fatal compression error reaches the person at the screen: the
// "JPEG Fatal Error" message box. Without a display nobody could answer it,
// so then the output layer's own report on standard error stands.
#pragma once

#include "output/jpeg/fatal_error_report.h"

// The display for a run with or without a screen; nullptr keeps the report
// on standard error.
FatalErrorDisplay fatal_error_display_for(bool display_present);

// The display the window's outputs (Save, Save As, the batch's Generate_*
// lines) are handed: the box when the running application has a display.
FatalErrorDisplay window_fatal_error_display();
