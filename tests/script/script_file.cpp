#include "script/script_file.h"

#include "model/graph.h"
#include "script/read_script.h"
#include "support/byte_stream.h"

ReadResult read_script_at(const std::string& path)
{
    int code = load_script(path.c_str());
    return {code, line_number};
}

ReadResult read_script_text(std::string_view bytes)
{
    ByteStream stream(bytes);
    if (stream.get() == nullptr)
        return {-1, 0};
    int code = load_script(stream.get());
    return {code, line_number};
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
