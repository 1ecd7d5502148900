// Reading a chart script into the chart model.
//
// read_script takes the file apart (script_line_reader.h for the line
// pieces, script_sections.h for headers and comments) and hands each line
// to the reader of its section; finish_model checks the whole at the end.
// Every function returns 0 or an error code 900 + n (see error_table.h);
// the first error stops the reading and the model keeps what was stored.
#pragma once

#include <cstdio>

#include "script/script_encoding.h"

// Precondition: reset_model() has run and the program-wide defaults hold.
// On 0 the model's invariants hold, the value scale is computed and
// line_number is the number of the file's last line; on an error line_number
// is the line at which reading stopped. A path that cannot be opened or read
// (a directory, say) gives error_file.
//
// The encoding is decided from the bytes unless choice says otherwise
// (script_encoding.h); script_encoding tells afterwards how they were read.
int read_script(const char* path, EncodingChoice choice = EncodingChoice::by_contents);

// The same from a stream open for reading (a file, a pipe, bytes in memory
// through fmemopen), read to its end and left open for the caller to close.
// The checks on what a path names are the path reader's: a stream that
// fails to read gives error_file. No source is read past script_size_limit
// bytes (script_line_reader.h): one that goes on gives error_script_too_long
// once the lines up to the limit are read. A UTF-16 script (one that opens
// with a byte-order mark) gives error_utf16_script at its first line.
int read_script(std::FILE* stream, EncodingChoice choice = EncodingChoice::by_contents);

// How read_script opens a path: a stream open for reading, or null when the
// path names no script. The standard library alone cannot open a named pipe
// without waiting for a writer, so the program installs an opener of the
// system's at start (platform/script_file_open.h); without one, devices are
// refused and everything else is opened with fopen. Null restores that.
using ScriptOpener = std::FILE* (*)(const char* path);
void install_script_opener(ScriptOpener opener);

// Reads a script the way opening a document does: reset_model, the
// program-wide defaults, read_script. Returns read_script's result.
int load_script(const char* path, EncodingChoice choice = EncodingChoice::by_contents);
int load_script(std::FILE* stream, EncodingChoice choice = EncodingChoice::by_contents);

// One [Declarations] line, key and value trimmed (declaration_table.h).
int read_declaration(char* key, char* value);

// One [Data] line: the label and its comma-separated values; error_too_many_rows once the
// table holds max_rows lines.
int read_data_line(char* label, char* value);

// One trimmed [Batch] line, appended to the compiled program; error_batch_too_long when the
// command would not fit the program's 500 bytes.
int compile_batch_line(char* line);

// The checks and defaults after the last line, the value scale among them.
int finish_model();
