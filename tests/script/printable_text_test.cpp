#include <gtest/gtest.h>

#include <string>

#include "script/printable_text.h"

namespace {

struct Case {
    std::string text;
    std::string printed;
};

const Case printable_cases[] = {
    {"Sales 1997", "Sales 1997"},
    {"\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07"},
    {"a\tb", "a\tb"},
    {"line\nbreak\r", "line\\x0abreak\\x0d"},
    {std::string("nul\0end", 7), "nul\\x00end"},
    {"del\x7f", "del\\x7f"},
    {"\xc2\x9b"
     "31m",
     "\\x9b31m"},                                             // C1 CSI as UTF-8
    {"\xc2\x85", "\\x85"},                                    // C1 next line as UTF-8
    {"\xc2\xa0\xc3\xa9\xd7\x90", "\xc2\xa0\xc3\xa9\xd7\x90"}, // no-break space, e acute, alef
    {"\xf0\x9f\x93\x88", "\xf0\x9f\x93\x88"},                 // a chart emoji, four bytes
    {"b\xff.orv", "b\\xff.orv"},                              // a file name's bytes that are not UTF-8
    {"\x9b"
     "2J",
     "\\x9b2J"},                // C1 CSI as one raw byte, as a terminal reading single bytes takes it
    {"\xc2", "\\xc2"},          // a sequence cut short
    {"\xc3(", "\\xc3("},        // a lead byte without its continuation
    {"\xc0\xaf", "\\xc0\\xaf"}, // an overlong slash
    {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // an encoded surrogate
    {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // past U+10FFFF
    {"\xe9t\xe9", "\\xe9t\\xe9"},                 // Windows-1252 "ete", never decoded
};

TEST(printable_text, controls_c1_and_bytes_that_are_not_utf8_are_written_as_hex_and_everything_else_stays)
{
    for (const Case& c : printable_cases)
        EXPECT_EQ(printable_text(c.text), c.printed) << c.text;
}

// What comes out has nothing left to escape, so a text escaped on its way
// in (an error report built of escaped pieces) prints unchanged.
TEST(printable_text, escaping_twice_is_escaping_once)
{
    for (const Case& c : printable_cases)
        EXPECT_EQ(printable_text(c.printed), c.printed) << c.text;
}

TEST(printable_text, printable_lines_keeps_line_breaks_and_ends_each_line)
{
    const Case cases[] = {
        {"first\nsecond", "first\nsecond\n"},
        {"first\n", "first\n"},
        {"a\x1b[31m\n\nb\x9b", "a\\x1b[31m\n\nb\\x9b\n"},
        {"carriage\r\nreturn", "carriage\\x0d\nreturn\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printable_lines(c.text), c.printed) << c.text;
}

} // namespace
