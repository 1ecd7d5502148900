// Feeds arbitrary bytes to the script reader as a script file, the way
// opening a document does: reset, program defaults, read.
#include <cstddef>
#include <cstdint>

#include "fuzz/scratch_file.h"
#include "script/read_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!write_scratch_file(data, size))
        return 0;
    load_script(scratch_file_path());
    return 0;
}
