// Which libjpeg-turbo the program runs with, as against the one it was built
// with. The multi-threaded compression reads the library's internal records,
// laid out as the build's headers lay them out, so it may only run on a
// library of the same series (major and minor version); any other library,
// installed later beside the program, gets the one-thread compression, which
// uses the public interface alone.
#pragma once

#include <optional>
#include <string_view>

// The version number (major * 1000000 + minor * 1000 + patch) that a
// library's bytes name in its "libjpeg-turbo version X.Y.Z" text.
std::optional<long> jpeg_version_named_in(std::string_view library_bytes);

// The version of the library this process has loaded, read from its file
// once; nothing when it cannot be told.
std::optional<long> running_jpeg_version();

// Whether the internal records of a library of this version are those the
// build knows.
bool jpeg_internals_match(std::optional<long> running_version);
