// Scripts for the reader tests: text read from memory, fixtures and other
// paths read as opening a document reads them.
#pragma once

#include <string>
#include <string_view>

#include "script/script_run.h"
#include "support/test_chart.h"

// The reader's result, its code and line at hand.
struct ReadResult {
    int code;
    int line;
    ScriptRun run;
};

// Empties the test chart, graph, and reads the file into it, as opening a document does, and
// takes the script's language; read_script_text reads the bytes from memory.
ReadResult read_script_at(const std::string& path);
ReadResult read_script_text(std::string_view bytes);
ReadResult read_fixture(const char* name);

std::string fixture_path(const char* name);

// The same script with every line feed written as CR LF.
std::string with_crlf(std::string_view text);
