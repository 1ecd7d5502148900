// The compiled batch program read back into its commands, and programs whose
// bytes do not hold as many whole commands as their count says.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "script/batch_decoder.h"
#include "script/batch_format.h"
#include "script/script_file.h"
#include "support/test_chart.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the lines through the real script reader, which leaves the compiled program in the shared
// graph, and decodes it from there, so a failure can come from either side. The return code is
// checked with EXPECT because the ASSERT macros can only be used in a function that returns void.
DecodedBatch decoded_script_batch(const std::string& batch_lines)
{
    ReadResult result = read_script_text("[Data]\na = 1\n[Batch]\n" + batch_lines);
    EXPECT_EQ(result.code, 0);
    return decode_chart_batch(graph);
}

TEST(batch_decoder, reads_back_every_command_the_reader_compiles)
{
    const DecodedBatch batch = decoded_script_batch("Bar\nBar3D\nPie\nPie3D\nLine\n"
                                                    "Series North East\nPrint\nCopy 320, 200\n"
                                                    "Generate_Bitmap \"a.bmp\", 400, -3\n"
                                                    "Generate_Jpeg\nExit\n");
    // Fields a command does not take read back as an empty name and zeros. Generate_Jpeg was
    // written without a name, so the compiled program carries the default file name instead of an
    // empty one.
    const std::vector<BatchCommand> expected = {
        {batch_bar, "", 0, 0},
        {batch_bar3d, "", 0, 0},
        {batch_pie, "", 0, 0},
        {batch_pie3d, "", 0, 0},
        {batch_line, "", 0, 0},
        {batch_series, "North East", 0, 0},
        {batch_print, "", 0, 0},
        {batch_copy, "", 320, 200},
        {batch_generate_bitmap, "a.bmp", 400, -3},
        {batch_generate_jpeg, batch_default_file_name, 0, 0},
        {batch_exit, "", 0, 0},
    };
    EXPECT_FALSE(batch.damaged);
    EXPECT_EQ(batch.commands, expected);
}

TEST(batch_decoder, integers_are_little_endian_at_any_offset)
{
    // A one-letter name puts the width at an odd offset.
    const Bytes program = {batch_generate_jpeg, 'x', 0, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF};
    // The opcode, the letter and its zero take offsets 0 to 2, so the width starts at 3 and the
    // height at 7. Bytes 78 56 34 12, lowest first, give 0x12345678, and four FF bytes give -1,
    // which shows that the height is signed.
    const DecodedBatch batch = decode_batch_program(program.data(), int(program.size()), 1);
    ASSERT_EQ(batch.commands.size(), 1u);
    EXPECT_EQ(batch.commands[0].width, 0x12345678);
    EXPECT_EQ(batch.commands[0].height, -1);
}

struct DamagedCase {
    const char* what;
    Bytes program;
    int length; // -1: the program's size
    int count;
    std::size_t whole_commands;
};

// The expected number is of the commands that end before the damage. In the second case Pie is
// whole, but the text of Series runs to the end of the bytes without a zero, so only 1 is kept.
const DamagedCase damaged_cases[] = {
    {"count larger than the bytes hold", {batch_bar, batch_exit}, -1, 5, 2},
    {"name without its zero", {batch_pie, batch_series, 'N', 'o'}, -1, 2, 1},
    {"width cut short", {batch_copy, 1, 0, 0, 0, 2, 0}, -1, 1, 0},
    {"opcode of no command", {batch_line, 0x00, batch_exit}, -1, 3, 1},
    {"length shorter than the bytes", {batch_bar, batch_pie, batch_exit}, 2, 3, 2},
    {"negative length", {batch_bar}, -7, 1, 0},
};

TEST(batch_decoder, stops_at_the_first_command_it_cannot_read_whole)
{
    for (const DamagedCase& c : damaged_cases) {
        SCOPED_TRACE(c.what);
        // Since -1 stands for the real size here, the negative length case has to use another
        // value, -7.
        const int length = c.length == -1 ? int(c.program.size()) : c.length;
        const DecodedBatch batch = decode_batch_program(c.program.data(), length, c.count);
        EXPECT_TRUE(batch.damaged);
        EXPECT_EQ(batch.commands.size(), c.whole_commands);
    }
}

TEST(batch_decoder, never_reads_past_the_program_capacity)
{
    // A length beyond the capacity is cut to it; the fuzz target checks the
    // same with the address sanitizer on arbitrary bytes.
    Bytes program(batch_capacity, batch_bar);
    // Bar takes one byte, so a full buffer holds exactly batch_capacity commands. Asking for one
    // more makes the decoder run out of bytes at the capacity, which is why the result is both
    // full and damaged.
    const DecodedBatch batch = decode_batch_program(program.data(), batch_capacity + 100, batch_capacity + 1);
    EXPECT_TRUE(batch.damaged);
    EXPECT_EQ(batch.commands.size(), std::size_t(batch_capacity));
}

TEST(batch_decoder, a_count_of_zero_or_less_is_an_empty_program)
{
    const Bytes program = {batch_bar};
    // The Bar byte is there but the count asks for nothing, so it is not decoded. A negative count
    // is treated the same way and is not reported as damage.
    EXPECT_TRUE(decode_batch_program(program.data(), 1, 0).commands.empty());
    EXPECT_FALSE(decode_batch_program(program.data(), 1, -3).damaged);
}

} // namespace
