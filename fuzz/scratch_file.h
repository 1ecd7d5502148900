// The one scratch file a fuzzer writes each input to, since the script
// reader reads from a path as opening a document does.
#pragma once

#include <cstddef>
#include <cstdint>

const char* scratch_file_path();
bool write_scratch_file(const std::uint8_t* data, std::size_t size);
