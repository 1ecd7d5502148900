#include <gtest/gtest.h>

#include <string>

#include "script/printable_text.h"

namespace {

TEST(printable_text, control_characters_are_written_as_hex_and_everything_else_stays)
{
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"Sales 1997", "Sales 1997"},
        {"\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07"},
        {"a\tb", "a\tb"},
        {"line\nbreak\r", "line\\x0abreak\\x0d"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\x9b31m"},                                             // C1 CSI as UTF-8
        {"\xc2\xa0\xc3\xa9\xd7\x90", "\xc2\xa0\xc3\xa9\xd7\x90"}, // no-break space, e acute, alef
        {"b\xff.orv", "b\xff.orv"},                               // a file name's bytes that are not UTF-8
        {"\xc2", "\xc2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printable_text(c.text), c.printed);
}

} // namespace
