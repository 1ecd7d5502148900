// The input-error report in text form, for standard error: the unattended
// form of the input-error dialog. Tells the line and the message of an
// InputError, then the script's error_message.
#pragma once

#include <string>

struct CGraph;
struct ScriptRun;

// What the report and the dialog tell of a script that failed to read, or
// whose batch program (or a series asked for) failed.
struct InputError {
    int code = 0;              // the error code, 900 + the index of its message
    int line = 0;              // the script's line: where reading stopped, else its last line
    bool texts_hebrew = false; // the failed script's Error_Message is in Windows-1255
    std::string error_message; // the failed chart's Error_Message, in its script's code page
};

// A read that failed: its code and line, and the code page its texts are in
// (ScriptRun::texts_are_hebrew), that of the script that failed.
InputError input_error_of(const ScriptRun& run, const CGraph& failed_chart);

// The same script, a later error: the line is the last line it read.
InputError input_error_after(const ScriptRun& run, const CGraph& chart, int code);

// "SCRIPT:LINE: MESSAGE\n" (line breaks of the message written as one blank),
// then the script's Error_Message, one output line per line, decoded to UTF-8
// from Windows-1255 when texts_hebrew is set, else from Windows-1252; control
// characters of the path and the message written as \xHH (printable_text.h).
std::string input_error_report(const char* script_path, const InputError& error);

// The report, to standard error: for a failed read or series choice without
// a window.
void print_input_error(const char* script_path, const InputError& error);
