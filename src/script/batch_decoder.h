// Reading the compiled batch program back into its commands, for the batch
// runner that carries them out and the script writer that turns them back
// into text.
//
// The bytes come from the model, which a damaged or hand-edited program can
// leave inconsistent: batch_count may ask for more commands than
// batch_length bytes hold, a name may run to the end without its zero, an
// opcode may be none of ours. The decoder never reads past batch_length (nor
// past the program's capacity); it returns the whole commands that precede
// the first one it cannot read and says that the rest is damaged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CGraph;

struct BatchCommand {
    std::uint8_t opcode = 0; // a BatchOpcode
    std::string name;        // Series: the series; Generate_*: the file name
    std::int32_t width = 0;  // Copy and Generate_*: 0 stands for the view's side
    std::int32_t height = 0;

    friend bool operator==(const BatchCommand&, const BatchCommand&) = default;
};

struct DecodedBatch {
    std::vector<BatchCommand> commands;
    bool damaged = false; // fewer whole commands than the count asked for
};

DecodedBatch decode_batch_program(const std::uint8_t* program, int length, int count);

// The chart's own program: its batch_program, batch_length and batch_count.
DecodedBatch decode_chart_batch(const CGraph& chart);
