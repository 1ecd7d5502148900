// Texts as the writer puts them, so the reader's trimming, cutting and
// Hebrew conversion give back what the chart holds.
#include <gtest/gtest.h>

#include <string>

#include "script/written_text.h"

namespace {

struct FieldCase {
    std::string stored;
    int field_size;
    std::string written;
};

const FieldCase field_cases[] = {
    {"Sales", 40, "Sales"},
    {"", 40, ""},
    // Filling the field and ending in what the reader trims: one more
    // character, which the reader's cut drops.
    {std::string(38, 'a') + " ", 40, std::string(38, 'a') + " ."},
    {std::string(38, 'a') + "\"", 40, std::string(38, 'a') + "\"."},
    {std::string(38, 'a') + "\t", 40, std::string(38, 'a') + "\t."},
    {std::string(39, 'a'), 40, std::string(39, 'a')},
    // Shorter than the field: no reader leaves such a text, and a filler
    // would stay in it.
    {"ends in a blank ", 40, "ends in a blank "},
};

TEST(written_text, a_cut_text_keeps_its_last_character)
{
    for (const FieldCase& c : field_cases)
        EXPECT_EQ(field_text(c.stored, c.field_size), c.written) << "[" << c.stored << "]";
}

TEST(written_text, error_message_line_breaks_become_bars)
{
    EXPECT_EQ(error_message_text("Call\nthe office\n"), "Call|the office|");
}

TEST(written_text, bytes_the_hebrew_reading_would_change)
{
    EXPECT_TRUE(changed_by_hebrew_reading("\xE0\x96\xE1")); // en dash of code page 1255
    EXPECT_TRUE(changed_by_hebrew_reading("\x80"));
    EXPECT_TRUE(changed_by_hebrew_reading("\x9A"));
    EXPECT_FALSE(changed_by_hebrew_reading("\x9B\x7F\xE0\xFA Sales"));
}

TEST(written_text, texts_the_reader_trims)
{
    EXPECT_TRUE(survives_trimming("North East"));
    EXPECT_TRUE(survives_trimming(""));
    EXPECT_FALSE(survives_trimming("North "));
    EXPECT_FALSE(survives_trimming("\"North"));
    EXPECT_FALSE(survives_trimming("North\t"));
}

} // namespace
