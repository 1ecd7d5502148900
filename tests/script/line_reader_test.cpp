// Line pieces as the reader sees them: 199-character pieces, CR LF, Ctrl-Z, NUL.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "script/script_line_reader.h"
#include "support/byte_stream.h"

namespace {

std::vector<std::string> pieces_of(const std::string& bytes)
{
    ByteStream stream(bytes);
    EXPECT_NE(stream.get(), nullptr);
    ScriptLineReader reader(stream.get());
    std::vector<std::string> pieces;
    char piece[line_buffer_size];
    while (reader.read_piece(piece))
        pieces.emplace_back(piece);
    EXPECT_FALSE(reader.failed());
    return pieces;
}

using Pieces = std::vector<std::string>;

} // namespace

TEST(script_line_reader, splits_lines_and_keeps_the_line_feed)
{
    EXPECT_EQ(pieces_of("a\n\nb"), (Pieces{"a\n", "\n", "b"}));
    EXPECT_EQ(pieces_of(""), Pieces{});
}

TEST(script_line_reader, long_lines_come_in_199_character_pieces)
{
    std::string line(199 * 2 + 5, 'x');
    EXPECT_EQ(pieces_of(line + "\n"), (Pieces{line.substr(0, 199), line.substr(199, 199), "xxxxx\n"}));
    // Exactly 199 characters: the line feed arrives as a piece of its own.
    EXPECT_EQ(pieces_of(std::string(199, 'y') + "\n"), (Pieces{std::string(199, 'y'), "\n"}));
    EXPECT_EQ(pieces_of(std::string(198, 'z') + "\n"), (Pieces{std::string(198, 'z') + "\n"}));
}

TEST(script_line_reader, reads_as_text_mode_did)
{
    EXPECT_EQ(pieces_of("a\r\nb\r\n"), (Pieces{"a\n", "b\n"}));
    EXPECT_EQ(pieces_of("a\rb\r"), (Pieces{"a\rb\r"})); // a lone carriage return stays
    EXPECT_EQ(pieces_of("a\r\r\n"), (Pieces{"a\r\n"}));
    EXPECT_EQ(pieces_of("a\nb\x1a"
                        "c\nd\n"),
              (Pieces{"a\n", "b"})); // Ctrl-Z ends the file
    EXPECT_EQ(pieces_of("a\r\x1a\n"), (Pieces{"a\r"}));
    // CR LF counts as one character of the 199.
    EXPECT_EQ(pieces_of(std::string(198, 'w') + "\r\n"), (Pieces{std::string(198, 'w') + "\n"}));
}

TEST(script_line_reader, a_nul_byte_ends_the_text_of_its_piece)
{
    std::string bytes = std::string("ab\0cd\nef\n", 9);
    EXPECT_EQ(pieces_of(bytes), (Pieces{"ab", "ef\n"}));
}
