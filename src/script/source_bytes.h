// The whole of a source, a script or a data file, read at once: its encoding
// is decided from all of its bytes. No source is read past script_size_limit
// bytes (script_line_reader.h), so an endless pipe ends there.
#pragma once

#include <cstdio>
#include <string>

struct SourceBytes {
    std::string bytes;       // at most script_size_limit of them
    bool failed = false;     // the stream failed to read: a directory, a device error
    bool over_limit = false; // the source went on past the limit; bytes hold what came before
};

// Reads the stream to its end or to the limit and leaves it open.
SourceBytes read_source_bytes(std::FILE* stream);
