// Builds one compiled batch command and appends it to a chart's program
// only when all of it fits: a command is either stored whole or refused,
// and nothing is ever written past the program's end.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/graph.h"

class BatchCommandBuilder {
public:
    explicit BatchCommandBuilder(std::uint8_t opcode) { add_byte(opcode); }

    void add_name(std::string_view name); // its characters and a zero byte
    void add_int32(std::int32_t value);   // little-endian

    // Appends the command to the chart's program and counts it;
    // error_batch_too_long when it does not fit.
    int append_to_program(CGraph& chart) const;

private:
    void add_byte(std::uint8_t byte);

    std::uint8_t bytes_[batch_capacity];
    int length_ = 0;
    bool too_long_ = false;
};
