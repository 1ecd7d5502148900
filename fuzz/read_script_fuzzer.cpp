// Feeds arbitrary bytes to the script reader the way opening a document
// does: reset, program defaults, read, from memory rather than a file.
#include <cstddef>
#include <cstdint>

#include "script/read_script.h"
#include "support/byte_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteStream script(data, size);
    if (script.get() != nullptr)
        load_script(script.get());
    return 0;
}
