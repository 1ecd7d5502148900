// Feeds arbitrary bytes to the script reader the way opening a document
// does: reset, read, from memory rather than a file.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/graph.h"
#include "script/read_script.h"
#include "support/byte_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteStream script(data, size);
    if (script.get() == nullptr)
        return 0;
    // About 50 KB, so on the heap; a fresh one for every input.
    const auto chart = std::make_unique<CGraph>();
    (void)load_script(*chart, script.get());
    return 0;
}
