#include "script/script_file.h"

#include <atomic>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "model/graph.h"
#include "model/reset_model.h"
#include "script/read_script.h"
#include "support/byte_stream.h"

namespace {

std::string fresh_path()
{
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() / "orv-script-tests";
    std::filesystem::create_directories(folder);
    auto name = "script-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".orv";
    return (folder / name).string();
}

} // namespace

TemporaryScript::TemporaryScript(std::string_view bytes) : path_(fresh_path())
{
    std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TemporaryScript::~TemporaryScript()
{
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

ReadResult read_script_at(const std::string& path)
{
    reset_model();
    set_program_defaults();
    int code = read_script(path.c_str());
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
