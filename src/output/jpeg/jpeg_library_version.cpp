/*
 * Finds the version of the loaded libjpeg-turbo by asking the dynamic linker which file holds
 * jpeg_CreateCompress, reading that file whole and parsing the version text in its bytes. The
 * answer is kept for the life of the process, and jpeg_internals_match compares it with the
 * version of the build's headers. A step that fails gives an empty optional, which matches no
 * build.
 */
#include "output/jpeg/jpeg_library_version.h"

#include "output/jpeg/jpeg_internals.h"

#include <charconv>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <string>

std::optional<long> jpeg_version_named_in(std::string_view library_bytes)
{
    constexpr std::string_view marker = "libjpeg-turbo version ";
    const std::size_t at = library_bytes.find(marker);
    if (at == std::string_view::npos)
        return std::nullopt;
    const char* cursor = library_bytes.data() + at + marker.size();
    const char* const end = library_bytes.data() + library_bytes.size();
    long parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(cursor, end, parts[i]);
        // Parts above 999 would spill into their neighbour in the sum below; 2.0.4 gives 2000004.
        if (error != std::errc() || parts[i] < 0 || parts[i] > 999)
            return std::nullopt;
        cursor = next;
        if (i < 2) {
            if (cursor == end || *cursor != '.')
                return std::nullopt;
            ++cursor;
        }
    }
    return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

namespace {

std::optional<long> read_running_jpeg_version()
{
    Dl_info library{};
    if (!dladdr(reinterpret_cast<void*>(&jpeg_CreateCompress), &library) || !library.dli_fname)
        return std::nullopt;
    std::ifstream file(library.dli_fname, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return jpeg_version_named_in(bytes);
}

} // namespace

std::optional<long> running_jpeg_version()
{
    // The library cannot change under a running process.
    static const std::optional<long> version = read_running_jpeg_version();
    return version;
}

bool jpeg_internals_match(std::optional<long> running_version)
{
#if ORV_JPEG_INTERNALS_KNOWN
    constexpr long series = LIBJPEG_TURBO_VERSION_NUMBER / 1000;
    // Dividing by 1000 drops the patch number: 2000004 becomes 2000.
    return running_version && *running_version / 1000 == series;
#else
    (void)running_version;
    return false;
#endif
}
