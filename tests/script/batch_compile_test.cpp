// The [Batch] section compiled into the program's exact bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "script/error_table.h"
#include "script/script_file.h"
#include "support/test_chart.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Puts a minimal data section before the batch lines and copies the program out of the global
// chart, so the result stays valid after the next read. The check on the code is not fatal: after
// an error the bytes are still returned.
Bytes compiled(const std::string& batch_lines)
{
    ReadResult result = read_script_text("[Data]\na = 1\n[Batch]\n" + batch_lines);
    EXPECT_EQ(result.code, 0);
    return Bytes(graph.batch_program, graph.batch_program + graph.batch_length);
}

// Names are stored in the program with a closing zero byte, which is added here.
Bytes text_bytes(const char* text)
{
    Bytes bytes(text, text + std::char_traits<char>::length(text));
    bytes.push_back(0);
    return bytes;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct BatchCase {
    const char* line;
    Bytes bytes;
};

// Numbers take four bytes, lowest first: 320 is 0x140, so 40 01 00 00. A word that is no number
// gives 0, and 12px gives 12. A run of commas and blanks parts values just once, so in the last
// case 800 becomes the first number. Blanks also split a quoted file name: "my chart.jpg" leaves
// my as the name, the rest counts as 0, and 400 becomes the second number.
const BatchCase batch_cases[] = {
    {"Bar", {0x65}},
    {"bar3d", {0x66}},
    {"PIE and the rest is ignored", {0x67}},
    {"Pie3D", {0x68}},
    {"Line", {0x69}},
    {"Print", {0x70}},
    {"exit", {0xC7}},
    {"Series  \"North East\" ", Bytes{0x6A} + text_bytes("North East")},
    {"Series", {0x6A, 0}},
    {"Copy", {0x71, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Copy 320, 200", {0x71, 0x40, 0x01, 0, 0, 0xC8, 0, 0, 0}},
    {"Copy 70000,-1, 9", {0x71, 0x70, 0x11, 0x01, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"Copy wide, 12px", {0x71, 0, 0, 0, 0, 12, 0, 0, 0}},
    {"Generate_Bitmap a.bmp, 640, 480",
     Bytes{0x72} + text_bytes("a.bmp") + Bytes{0x80, 2, 0, 0, 0xE0, 1, 0, 0}},
    {"Generate_Jpeg", Bytes{0x73} + text_bytes("orv_graph.bmp") + Bytes{0, 0, 0, 0, 0, 0, 0, 0}},
    {"GENERATE_JPEG \"my chart.jpg\" 400 300",
     Bytes{0x73} + text_bytes("my") + Bytes{0, 0, 0, 0, 0x90, 1, 0, 0}},
    {"Generate_Bitmap\t\"out.bmp\",,\t,800",
     Bytes{0x72} + text_bytes("out.bmp") + Bytes{0x20, 3, 0, 0, 0, 0, 0, 0}},
};

} // namespace

TEST(batch_compile, each_command_gives_its_bytes)
{
    for (const BatchCase& c : batch_cases) {
        // Names the batch line in any failure, including one raised inside compiled.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(compiled(std::string(c.line) + "\n"), c.bytes);
        EXPECT_EQ(graph.batch_count, 1);
    }
}

TEST(batch_compile, commands_follow_one_another_without_padding)
{
    Bytes program = compiled("Pie3D\nGenerate_Jpeg chart.jpg, 400, 300\nRem not a command\n\nExit\n");
    // Only three commands appear: the comment and the blank line add neither bytes nor to the
    // count. 400 is 0x190 and 300 is 0x12C.
    Bytes expected = Bytes{0x68, 0x73} + text_bytes("chart.jpg") + Bytes{0x90, 1, 0, 0, 0x2C, 1, 0, 0, 0xC7};
    EXPECT_EQ(program, expected);
    EXPECT_EQ(graph.batch_count, 3);
}

TEST(batch_compile, a_program_of_exactly_500_bytes_fits)
{
    std::string lines;
    // Exit takes a single byte, so the same number of lines fills the program to its last byte and
    // makes length and count equal.
    for (int i = 0; i < batch_capacity; ++i)
        lines += "Exit\n";
    compiled(lines);
    EXPECT_EQ(graph.batch_length, batch_capacity);
    EXPECT_EQ(graph.batch_count, batch_capacity);
}

TEST(batch_compile, the_line_that_overflows_says_the_batch_is_too_long_and_writes_nothing_past_the_program)
{
    // 20 commands of 24 bytes fill 480 bytes; the 21st would end at 504.
    std::string script = "[Data]\na = 1\n[Batch]\n";
    // Each command is one code byte, 14 letters with a closing zero, and two four-byte numbers: 1
    // + 15 + 8 = 24.
    for (int i = 0; i < 21; ++i)
        script += "Generate_Bitmap abcdefghij.bmp\n";
    // first_row follows the program in the chart and the reset clears it.
    ReadResult result = read_script_text(script);
    EXPECT_EQ(result.code, error_batch_too_long);
    EXPECT_EQ(result.line, 3 + 21);
    // The command that does not fit is left out whole: length and count stay as they were after
    // the 20th.
    EXPECT_EQ(graph.batch_length, 480);
    EXPECT_EQ(graph.batch_count, 20);
    EXPECT_EQ(graph.first_row, 0);
}
