/*
 * Walks a chart's compiled bytes and rebuilds the commands in them. decode_batch_program asks
 * next_command for one command at a time; that reads an opcode, learns from shape_of which
 * operands follow, and takes them from ProgramBytes, the cursor that holds the position. A nullopt
 * from any of these reads travels up and ends the walk as damaged.
 */
#include "script/batch_decoder.h"

#include <algorithm>
#include <optional>

#include "model/chart_types.h"
#include "model/graph.h"
#include "script/batch_format.h"

namespace {

// What follows each opcode: a name, then two integers, or less.
struct OperandShape {
    std::uint8_t opcode;
    bool has_name;
    bool has_size;
};

// The commands besides those that choose a chart type, which take nothing.
constexpr OperandShape operand_shapes[] = {
    {batch_series, true, false},         {batch_print, false, false},       {batch_copy, false, true},
    {batch_generate_bitmap, true, true}, {batch_generate_jpeg, true, true}, {batch_exit, false, false},
};

constexpr OperandShape no_operands = {0, false, false};

// shape_of asks the chart types first, so an opcode in both tables would lose its operands and
// throw off the commands after it; the static_assert below stops the build instead.
constexpr bool no_chart_type_has_another_commands_opcode()
{
    for (const OperandShape& shape : operand_shapes)
        if (chart_type_of_batch_opcode(shape.opcode) != nullptr)
            return false;
    return true;
}
static_assert(no_chart_type_has_another_commands_opcode());

// An unknown opcode gives nullptr: without a shape there is no telling where the next command
// starts.
const OperandShape* shape_of(std::uint8_t opcode)
{
    if (chart_type_of_batch_opcode(opcode) != nullptr)
        return &no_operands;
    for (const OperandShape& shape : operand_shapes)
        if (shape.opcode == opcode)
            return &shape;
    return nullptr;
}

// A cursor over the used bytes that refuses to step past their end.
class ProgramBytes {
public:
    ProgramBytes(const std::uint8_t* bytes, int length) : bytes_(bytes), length_(length) {}

    bool at_end() const { return offset_ >= length_; }

    std::optional<std::uint8_t> byte()
    {
        if (at_end())
            return std::nullopt;
        return bytes_[offset_++];
    }

    std::optional<std::string> name()
    {
        const auto* start = bytes_ + offset_;
        const auto* end = bytes_ + length_;
        const auto* zero = std::find(start, end, std::uint8_t{0});
        if (zero == end)
            return std::nullopt;
        // The added 1 steps over the zero: "ab" moves the cursor by 3, an empty name by 1.
        offset_ += static_cast<int>(zero - start) + 1;
        return std::string(reinterpret_cast<const char*>(start), static_cast<std::size_t>(zero - start));
    }

    std::optional<std::int32_t> int32()
    {
        if (length_ - offset_ < 4)
            return std::nullopt;
        const std::int32_t value = load_int32(bytes_ + offset_);
        offset_ += 4;
        return value;
    }

private:
    const std::uint8_t* bytes_;
    int length_;
    int offset_ = 0;
};

// After a nullopt the cursor may stand inside a command, so the caller must not go on reading.
std::optional<BatchCommand> next_command(ProgramBytes& bytes)
{
    const auto opcode = bytes.byte();
    if (!opcode)
        return std::nullopt;
    const OperandShape* shape = shape_of(*opcode);
    if (!shape)
        return std::nullopt;
    BatchCommand command;
    command.opcode = *opcode;
    if (shape->has_name) {
        auto name = bytes.name();
        if (!name)
            return std::nullopt;
        command.name = std::move(*name);
    }
    // For Copy, the bytes 71 80 02 00 00 E0 01 00 00 give width 640 and height 480.
    if (shape->has_size) {
        const auto width = bytes.int32();
        const auto height = bytes.int32();
        if (!width || !height)
            return std::nullopt;
        command.width = *width;
        command.height = *height;
    }
    return command;
}

} // namespace

DecodedBatch decode_batch_program(const std::uint8_t* program, int length, int count)
{
    DecodedBatch decoded;
    // A negative length counts as no bytes, and one above the capacity is cut to it.
    ProgramBytes bytes(program, std::clamp(length, 0, batch_capacity));
    // A count of 0 or less gives no commands and no damage; bytes left after the last counted
    // command are ignored.
    for (int i = 0; i < count; ++i) {
        auto command = next_command(bytes);
        if (!command) {
            decoded.damaged = true;
            break;
        }
        decoded.commands.push_back(std::move(*command));
    }
    return decoded;
}

DecodedBatch decode_chart_batch(const CGraph& chart)
{
    return decode_batch_program(chart.batch_program, chart.batch_length, chart.batch_count);
}
