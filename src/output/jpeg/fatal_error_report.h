// Where a fatal compression error is told: the one message the JPEG export
// ever shows. The window layer installs a display that puts up the
// "JPEG Fatal Error" message box when there is a screen to show it on;
// without one (no window layer, or no display) the text goes to standard
// error as "JPEG Fatal Error: TEXT", so an unattended run never waits.
#pragma once

constexpr const char* jpeg_fatal_error_caption = "JPEG Fatal Error";

using FatalErrorDisplay = void (*)(const char* caption, const char* text);

// nullptr puts the standard-error report back.
void set_fatal_error_display(FatalErrorDisplay display);

void report_jpeg_fatal_error(const char* text);
