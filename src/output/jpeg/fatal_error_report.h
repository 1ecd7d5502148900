// Where a fatal compression error is told: the one message the JPEG export
// ever shows. Each export is handed its display with the rest of what it is
// asked to do (jpeg_compression_choices.h); the window hands one that puts up
// the "JPEG Fatal Error" message box when there is a screen to show it on.
// Without one (an export from the command line, or a window with no display)
// the text goes to standard error as "JPEG Fatal Error: TEXT", so an
// unattended run never waits.
#pragma once

constexpr const char* jpeg_fatal_error_caption = "JPEG Fatal Error";

using FatalErrorDisplay = void (*)(const char* caption, const char* text);

// Tells text on display, or on standard error when display is nullptr or
// throws: it runs inside the compression library's error step, which must
// not be unwound by an exception.
void report_jpeg_fatal_error(FatalErrorDisplay display, const char* text);
