/*
 * Collects one command in a fixed buffer; running over its end only sets a flag, which
 * append_to_program checks before it changes the chart.
 */
#include "script/batch_command_builder.h"

#include <cstring>

#include "script/batch_format.h"
#include "script/error_table.h"

void BatchCommandBuilder::add_byte(std::uint8_t byte)
{
    if (length_ == batch_capacity) {
        too_long_ = true;
        return;
    }
    bytes_[length_++] = byte;
}

void BatchCommandBuilder::add_name(std::string_view name)
{
    for (char c : name)
        add_byte(static_cast<std::uint8_t>(c));
    add_byte(0);
}

void BatchCommandBuilder::add_int32(std::int32_t value)
{
    std::uint8_t le[4];
    store_int32(le, value);
    for (std::uint8_t byte : le)
        add_byte(byte);
}

int BatchCommandBuilder::append_to_program(CGraph& chart) const
{
    // The room is found by subtraction because adding the two lengths could overflow; a negative
    // batch_length would start the copy before the program.
    if (too_long_ || chart.batch_length < 0 || length_ > batch_capacity - chart.batch_length)
        return error_batch_too_long;
    std::memcpy(chart.batch_program + chart.batch_length, bytes_, static_cast<std::size_t>(length_));
    chart.batch_length += length_;
    ++chart.batch_count;
    return 0;
}
