// Reading a chart script into the chart model.
//
// read_script takes the file apart (script_line_reader.h for the line
// pieces, script_sections.h for headers and comments) and hands each line
// to the reader of its section (script_reading.h); finish_model checks the
// whole at the end. Each of those returns 0 or an error code 900 + n (see
// error_table.h); the first error stops the reading, the chart keeps what
// was stored, and the code and its line are the ScriptRun's.
#pragma once

#include <cstdio>

#include "model/graph.h"
#include "script/script_encoding.h"
#include "script/script_run.h"

// How a path is opened: a stream open for reading, or null when the path
// names no script. The standard library alone cannot open a named pipe
// without waiting for a writer, so the program hands the readers the
// system's opener (platform/script_file_open.h); this one, the default,
// refuses devices and opens everything else with fopen.
using ScriptOpener = std::FILE* (*)(const char* path);
std::FILE* open_with_the_c_library(const char* path);

// Fills chart from the script at path and returns what it read about the
// run: the settings the script set (starting from RunSettings' defaults),
// the encoding, the error code and the line.
//
// Precondition: reset_model() has run on chart. With error 0 the chart's
// invariants hold, the value scale is computed and line is the number of
// the file's last line; on an error line is the line at which reading
// stopped and the chart keeps what was stored up to it. A path that cannot
// be opened or read (a directory, say) gives error_file.
//
// The encoding is decided from the bytes unless choice says otherwise
// (script_encoding.h).
ScriptRun read_script(CGraph& chart, const char* path, EncodingChoice choice = EncodingChoice::by_contents,
                      ScriptOpener opener = open_with_the_c_library);

// The same from a stream open for reading (a file, a pipe, bytes in memory
// through fmemopen), read to its end and left open for the caller to close.
// The checks on what a path names are the path reader's: a stream that
// fails to read gives error_file. No source is read past script_size_limit
// bytes (script_line_reader.h): one that goes on gives error_script_too_long
// once the lines up to the limit are read. A UTF-16 script (one that opens
// with a byte-order mark) gives error_utf16_script at its first line.
ScriptRun read_script(CGraph& chart, std::FILE* stream, EncodingChoice choice = EncodingChoice::by_contents);

// The same without the checks after the last line (finish_model), for a
// script whose data comes from a file of its own (script_with_data.h) and
// is finished once that is read: a script without data lines reads without
// error here.
ScriptRun read_script_unfinished(CGraph& chart, std::FILE* stream, EncodingChoice choice);

// Reads a script the way opening a document does: reset_model on chart,
// then read_script.
ScriptRun load_script(CGraph& chart, const char* path, EncodingChoice choice = EncodingChoice::by_contents,
                      ScriptOpener opener = open_with_the_c_library);
ScriptRun load_script(CGraph& chart, std::FILE* stream, EncodingChoice choice = EncodingChoice::by_contents);
