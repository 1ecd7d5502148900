// Feeds arbitrary bytes to the script reader as a script file, the way
// opening a document does: reset, program defaults, read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "model/reset_model.h"
#include "script/read_script.h"

namespace {

// One scratch file for the whole run, removed when the fuzzer exits.
const std::string& scratch_path()
{
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string name = std::string(folder != nullptr ? folder : "/tmp") + "/orv-fuzz-XXXXXX";
        int fd = mkstemp(name.data());
        if (fd < 0)
            std::abort();
        close(fd);
        std::atexit([] { std::remove(scratch_path().c_str()); });
        return name;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(scratch_path().c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    reset_model();
    set_program_defaults();
    read_script(scratch_path().c_str());
    return 0;
}
