// The input-error report in text form, for standard error: the unattended
// form of the input-error dialog. Uses line_number, batch_error and the
// script's error_message.
#pragma once

#include <string>

// "SCRIPT:LINE: MESSAGE\n" (line breaks of the message written as one blank),
// then the script's Error_Message, one output line per line, decoded to UTF-8
// from Windows-1255 when hebrew_text is set, else from Windows-1252; control
// characters of the path and the message written as \xHH (printable_text.h).
std::string input_error_report(const char* script_path, bool hebrew_text);

// For a failed read or series choice without a window: batch_error := the
// code's message index, and the report goes to standard error, the author's
// text read as the script read last declared it (script_encoding.h).
void print_input_error(const char* script_path, int code);
