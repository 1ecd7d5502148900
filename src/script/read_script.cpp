// Reading a script: line pieces in, sections sorted out, each line handed
// to the reader of its section; the first error stops everything.
#include "script/read_script.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "model/graph.h"
#include "model/reset_model.h"
#include "script/error_table.h"
#include "script/script_line_reader.h"
#include "script/script_reading.h"
#include "script/script_sections.h"
#include "script/source_bytes.h"
#include "script/value_cleanup.h"

namespace {

int read_key_and_value(ScriptReading& reading, ScriptSection section, char* line)
{
    char* equals = std::strchr(line, '=');
    if (equals == nullptr)
        return error_equals_expected;
    *equals = '\0';
    char* key = strip_token(line);
    char* value = strip_token(equals + 1);
    switch (section) {
    case ScriptSection::declarations:
        return read_declaration(reading, key, value);
    case ScriptSection::data:
        return read_data_line(reading, key, value);
    case ScriptSection::colors:
        return 0; // accepted and not used
    default:
        return error_syntax; // a key and value before any section header
    }
}

int read_line(ScriptReading& reading, ScriptSection* section, char* line)
{
    if (line[0] == '\0' || is_comment_line(line) || read_section_header(line, section))
        return 0;
    if (*section == ScriptSection::batch)
        return compile_batch_line(reading.chart, line);
    return read_key_and_value(reading, *section, line);
}

// Every line holds at least one byte, so the count of lines read before the
// size limit always fits the run's line.
static_assert(script_size_limit <= std::numeric_limits<decltype(ScriptRun::line)>::max());

enum class Finish { now, later };

// over_limit: the source went on past the bytes given; the lines up to the
// limit are read as usual, and then the script is too long.
int read_pieces(ScriptReading& reading, int* line, ScriptLineReader& reader, int stop_error, bool over_limit,
                Finish finish)
{
    ScriptSection section = ScriptSection::none;
    char piece[line_buffer_size];
    while (reader.read_piece(piece)) {
        ++*line;
        if (reader.stopped())
            return stop_error;
        if (int error = read_line(reading, &section, strip_token(piece)))
            return error;
    }
    if (over_limit)
        return error_script_too_long;
    return finish == Finish::now ? finish_model(reading.chart, reading.settings) : 0;
}

// Devices such as /dev/zero never end; reading one would never return.
// Files, pipes and links to them are scripts; nothing else is.
bool can_hold_a_script(const char* path)
{
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    return type != std::filesystem::file_type::character && type != std::filesystem::file_type::block &&
           type != std::filesystem::file_type::socket;
}

// Closes the script however reading ends.
class ScriptFile {
public:
    ScriptFile(const char* path, ScriptOpener opener) : file_(opener(path)) {}
    ~ScriptFile()
    {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;
    std::FILE* get() const { return file_; }

private:
    std::FILE* file_;
};

ScriptRun read_from_stream(CGraph& chart, std::FILE* stream, EncodingChoice choice, Finish finish)
{
    ScriptRun run;
    SourceBytes source = read_source_bytes(stream);
    // A directory or a failing device opens but cannot be read.
    if (source.failed) {
        run.error = error_file;
        return run;
    }
    if (opens_as_utf16(source.bytes)) {
        run.line = 1;
        run.error = error_utf16_script;
        return run;
    }
    const PreparedScript prepared = prepare_script(std::move(source.bytes), choice);
    run.encoding = prepared.encoding;
    ScriptReading reading{chart, run.settings, prepared.encoding.utf8};
    ScriptLineReader reader(prepared.bytes, prepared.stop_error ? ScriptLineReader::TextEnd::cut_short
                                                                : ScriptLineReader::TextEnd::whole);
    run.error = read_pieces(reading, &run.line, reader, prepared.stop_error, source.over_limit, finish);
    return run;
}

} // namespace

std::FILE* open_with_the_c_library(const char* path)
{
    return can_hold_a_script(path) ? std::fopen(path, "rb") : nullptr;
}

ScriptRun read_script(CGraph& chart, const char* path, EncodingChoice choice, ScriptOpener opener)
{
    ScriptFile file(path, opener);
    if (file.get() == nullptr) {
        ScriptRun run;
        run.error = error_file;
        return run;
    }
    return read_script(chart, file.get(), choice);
}

ScriptRun read_script(CGraph& chart, std::FILE* stream, EncodingChoice choice)
{
    return read_from_stream(chart, stream, choice, Finish::now);
}

ScriptRun read_script_unfinished(CGraph& chart, std::FILE* stream, EncodingChoice choice)
{
    return read_from_stream(chart, stream, choice, Finish::later);
}

ScriptRun load_script(CGraph& chart, const char* path, EncodingChoice choice, ScriptOpener opener)
{
    reset_model(chart);
    return read_script(chart, path, choice, opener);
}

ScriptRun load_script(CGraph& chart, std::FILE* stream, EncodingChoice choice)
{
    reset_model(chart);
    return read_script(chart, stream, choice);
}
