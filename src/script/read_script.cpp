// Reading a script: line pieces in, sections sorted out, each line handed
// to the reader of its section; the first error stops everything.
#include "script/read_script.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "model/graph.h"
#include "model/reset_model.h"
#include "script/error_table.h"
#include "script/script_line_reader.h"
#include "script/script_sections.h"
#include "script/value_cleanup.h"

namespace {

int read_key_and_value(ScriptSection section, char* line)
{
    char* equals = std::strchr(line, '=');
    if (equals == nullptr)
        return error_equals_expected;
    *equals = '\0';
    char* key = strip_token(line);
    char* value = strip_token(equals + 1);
    switch (section) {
    case ScriptSection::declarations:
        return read_declaration(key, value);
    case ScriptSection::data:
        return read_data_line(key, value);
    case ScriptSection::colors:
        return 0; // accepted and not used
    default:
        return error_syntax; // a key and value before any section header
    }
}

int read_line(ScriptSection* section, char* line)
{
    if (line[0] == '\0' || is_comment_line(line) || read_section_header(line, section))
        return 0;
    if (*section == ScriptSection::batch)
        return compile_batch_line(line);
    return read_key_and_value(*section, line);
}

// Every line holds at least one byte, so the count of lines read before the
// size limit always fits line_number.
static_assert(script_size_limit <= std::numeric_limits<decltype(line_number)>::max());

// Every line holds at least one byte, so the count of lines read before the
// size limit always fits line_number.
static_assert(script_size_limit <= std::numeric_limits<decltype(line_number)>::max());

// Devices such as /dev/zero never end; reading one would never return.
// Files, pipes and links to them are scripts; nothing else is.
bool can_hold_a_script(const char* path)
{
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    return type != std::filesystem::file_type::character && type != std::filesystem::file_type::block &&
           type != std::filesystem::file_type::socket;
}

std::FILE* open_with_the_c_library(const char* path)
{
    return can_hold_a_script(path) ? std::fopen(path, "rb") : nullptr;
}

ScriptOpener script_opener = open_with_the_c_library;

// Closes the script however reading ends.
class ScriptFile {
public:
    explicit ScriptFile(const char* path) : file_(script_opener(path)) {}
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

// Windows writes a byte-order mark at the head of its "Unicode" text files.
bool is_utf16_head(const char* piece)
{
    const auto first = static_cast<unsigned char>(piece[0]);
    const auto second = static_cast<unsigned char>(piece[1]);
    return (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
}

} // namespace

void install_script_opener(ScriptOpener opener)
{
    script_opener = opener != nullptr ? opener : open_with_the_c_library;
}

int read_script(const char* path)
{
    line_number = 0;
    ScriptFile file(path);
    if (file.get() == nullptr)
        return error_file;
    return read_script(file.get());
}

int read_script(std::FILE* stream)
{
    line_number = 0;
    ScriptLineReader reader(stream);
    ScriptSection section = ScriptSection::none;
    char piece[line_buffer_size];
    while (reader.read_piece(piece)) {
        ++line_number;
        if (line_number == 1 && is_utf16_head(piece))
            return error_utf16_script;
        if (int error = read_line(&section, strip_token(piece)))
            return error;
    }
    // A directory or a failing device opens but cannot be read.
    if (reader.failed())
        return error_file;
    if (reader.over_limit())
        return error_script_too_long;
    return finish_model();
}

int load_script(const char* path)
{
    reset_model();
    set_program_defaults();
    return read_script(path);
}

int load_script(std::FILE* stream)
{
    reset_model();
    set_program_defaults();
    return read_script(stream);
}
