/*
 * Runs the reader on a path, a fixture or bytes in memory, filling the one shared chart, and
 * passes what it returns through taken, which also sets the global hebrew.
 */
#include "script/script_file.h"

#include "script/read_script.h"
#include "support/byte_stream.h"
#include "support/test_chart.h"

namespace {

ReadResult taken(const ScriptRun& run)
{
    hebrew = run.settings.hebrew;
    return {run.error, run.line, run};
}

} // namespace

ReadResult read_script_at(const std::string& path)
{
    return taken(load_script(graph, path.c_str()));
}

ReadResult read_script_text(std::string_view bytes)
{
    ByteStream stream(bytes);
    // The code is -1 because 0 means a script read without error; graph and hebrew stay as they
    // were.
    if (stream.get() == nullptr)
        return {-1, 0, {}};
    return taken(load_script(graph, stream.get()));
}

std::string fixture_path(const char* name)
{
    return std::string(ORV_FIXTURES_DIR) + "/" + name;
}

ReadResult read_fixture(const char* name)
{
    return read_script_at(fixture_path(name));
}

std::string with_crlf(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}
