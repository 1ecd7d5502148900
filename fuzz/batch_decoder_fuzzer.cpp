// Arbitrary bytes as a compiled batch program, with an arbitrary count and
// length: the decoder must never read past the used bytes, whatever they hold.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/graph.h"
#include "script/batch_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose the count and how much of the rest is "used";
    // the program sits in a buffer of exactly that size, so the sanitizer
    // catches any read beyond it.
    const int count = data[0];
    const std::size_t rest = size - 2;
    const std::size_t used = std::min<std::size_t>(rest, batch_capacity);
    std::vector<std::uint8_t> program(data + 2, data + 2 + used);
    const DecodedBatch batch =
        decode_batch_program(program.data(), static_cast<int>(used) - (data[1] & 3), count);
    std::size_t total = 0;
    for (const BatchCommand& command : batch.commands)
        total += command.name.size();
    if (total > used)
        __builtin_trap();
    return 0;
}
