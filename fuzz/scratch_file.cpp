/*
 * Keeps one temporary file per process, named on first use and overwritten by each write, so that
 * input held in memory can be read from a path.
 */
#include "fuzz/scratch_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// Made once for the whole run and removed when the fuzzer exits.
const std::string& scratch_path()
{
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string name = std::string(folder != nullptr ? folder : "/tmp") + "/orv-fuzz-XXXXXX";
        int fd = mkstemp(name.data());
        if (fd < 0)
            std::abort();
        // mkstemp has already created the file, and writes reopen it by name.
        close(fd);
        std::atexit([] { std::remove(scratch_path().c_str()); });
        return name;
    }();
    return path;
}

} // namespace

const char* scratch_file_path()
{
    return scratch_path().c_str();
}

bool write_scratch_file(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(scratch_file_path(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    // fclose comes first, so the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}
