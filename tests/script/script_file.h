// Scripts for the reader tests: text read from memory, fixtures and other
// paths read as opening a document reads them.
#pragma once

#include <string>
#include <string_view>

struct ReadResult {
    int code;
    int line;
};

// Empties the chart, sets the program defaults and reads the file, as
// opening a document does; read_script_text reads the bytes from memory.
ReadResult read_script_at(const std::string& path);
ReadResult read_script_text(std::string_view bytes);
ReadResult read_fixture(const char* name);

std::string fixture_path(const char* name);

// The same script with every line feed written as CR LF.
std::string with_crlf(std::string_view text);
