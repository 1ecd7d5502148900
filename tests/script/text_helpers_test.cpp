// The text helpers of the script format and the error table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/graph.h"
#include "script/error_table.h"
#include "script/script_words.h"
#include "script/value_cleanup.h"

namespace {

// Checks the text helpers on literal strings and the error messages by their index, without
// reading a script or touching a chart. The two wrappers copy their text into a local buffer for
// the helper and return a std::string, so the result outlives the buffer. The copy is not
// measured, so a text may have at most 63 bytes before its terminator. The tests after them call
// their helpers directly.
std::string stripped(const char* text)
{
    char buffer[64];
    std::strcpy(buffer, text);
    return strip_token(buffer);
}

// The fix rewrites the buffer in place and runs for language 1; with another number the text comes
// back as it went in.
std::string visual_fixed(const std::string& text, int language)
{
    char buffer[64];
    std::strcpy(buffer, text.c_str());
    hebrew_visual_fix(buffer, language == 1);
    return buffer;
}

} // namespace

TEST(strip_token, trims_blanks_tabs_quotes_and_trailing_line_feeds)
{
    // Trimming works from both ends and stops at the first other character, so the quote before
    // 2024 stays while the one after it goes.
    EXPECT_EQ(stripped(" \t\"Sales \"2024\"\t\n"), "Sales \"2024");
    EXPECT_EQ(stripped("\n  x"), "\n  x"); // a line feed in front stays
    EXPECT_EQ(stripped("x\r"), "x\r");     // a carriage return is never trimmed
    EXPECT_EQ(stripped("  \"\" \t"), "");
    EXPECT_EQ(stripped(""), "");
}

TEST(hebrew_visual_fix, converts_dos_hebrew_and_reverses)
{
    // Each DOS letter moves up by 0x60 (0x80 to 0xE0, 0x9A to 0xFA), then the whole text is
    // reversed, Latin letters and digits included. The expected literal is split because 1ba would
    // otherwise be read as more digits of the \xfa escape.
    EXPECT_EQ(visual_fixed("\x80 ab1\x9a", 1), "\xfa"
                                               "1ba \xe0");
    EXPECT_EQ(visual_fixed("\x7f\x9b", 1), "\x7f\x9b");       // outside alef..tav: order kept
    EXPECT_EQ(visual_fixed("\xe0\xe1 12", 1), "\xe0\xe1 12"); // already 1255 Hebrew
    EXPECT_EQ(visual_fixed("\x80\x81", 0), "\x80\x81");       // only with Hebrew chosen
    EXPECT_EQ(visual_fixed("", 1), "");
}

TEST(bar_to_newline, every_bar_becomes_a_line_feed)
{
    // An array rather than a pointer to a literal, since the bars are overwritten in place.
    char text[] = "|a||b|";
    bar_to_newline(text);
    EXPECT_STREQ(text, "\na\n\nb\n");
}

TEST(equals_ignoring_case, folds_only_a_to_z)
{
    EXPECT_TRUE(equals_ignoring_case("Main_Title", "MAIN_title"));
    EXPECT_FALSE(equals_ignoring_case("Main_Title", "Main_Titl"));
    EXPECT_FALSE(equals_ignoring_case("\xe0", "\xc0")); // no locale folding of other letters
    // These two differ by 0x20, just as a capital and its small letter do, so folding by that bit
    // alone would wrongly match them.
    EXPECT_FALSE(equals_ignoring_case("[", "{"));
}

TEST(first_word, ends_at_a_blank_tab_or_line_feed)
{
    EXPECT_EQ(first_word("[DATA] more words"), "[DATA]");
    EXPECT_EQ(first_word("Rem\tcomment"), "Rem");
    // A comma does not end a word, so the arguments stay attached.
    EXPECT_EQ(first_word("Copy,1,2"), "Copy,1,2");
}

TEST(error_text, indexes_every_message)
{
    EXPECT_STREQ(error_text(0), "file error or file not found.");
    EXPECT_STREQ(error_text(3), "number of series does not agree\nwith previous declaration.");
    EXPECT_STREQ(error_text(22), "show-values error.\nshould specify \"on\" or \"off\".");
    EXPECT_STREQ(error_text(30), "too many values in series.\nno more than 50 values allowed.");
    EXPECT_STREQ(error_text(33),
                 "window size error.\nmust specify \"Normal\", \"Maximized\" or \"Minimized\"");
    EXPECT_STREQ(error_text(42), "Y-Axis title expected.");
    // error_text takes an index counted from 0, so error_base comes off a code first.
    EXPECT_STREQ(error_text(error_script_too_long - error_base),
                 "script too long.\nno more than 64 MiB are read.");
    EXPECT_STREQ(error_text(error_values_too_large - error_base),
                 "values too large to draw.\nthe axis would end past the largest number.");
    EXPECT_STREQ(
        error_text(error_not_in_code_page - error_base),
        "character not in the chart's code page.\nwindows-1255 with Language = Hebrew, else windows-1252.");
    EXPECT_STREQ(error_text(error_not_utf8 - error_base), "text is not valid UTF-8.");
    EXPECT_STREQ(error_text(error_message_count - 1),
                 "the first row names no series.\ncells are separated by commas, or by tabs in a .tsv file.");
    // One past the last message and one before the first both give an empty string, not a null
    // pointer.
    EXPECT_STREQ(error_text(error_message_count), "");
    EXPECT_STREQ(error_text(-1), "");
}
