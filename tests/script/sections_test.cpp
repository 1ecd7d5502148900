// Section headers and comment lines.
#include <gtest/gtest.h>

#include "script/error_table.h"
#include "script/script_file.h"
#include "support/test_chart.h"

// Reads short scripts through read_script_text and checks the returned code and line number
// together with what the global graph then holds, covering section headers, Rem lines and words
// that merely begin like either.
TEST(sections, headers_in_any_case_with_words_after_them)
{
    ReadResult result =
        read_script_text("[DECLARATIONS] the options\nMain_Title = T\n[data] 1997 onwards\na = 1\n"
                         "[Colors]\nRed = 255, 0, 0\n[batch]\nExit\n[Data]\nb = 2\n");
    EXPECT_EQ(result.code, 0);
    EXPECT_STREQ(graph.main_title, "T");
    EXPECT_EQ(graph.row_count, 2); // sections may come back
    EXPECT_EQ(graph.batch_count, 1);
}

TEST(sections, rem_lines_are_skipped_everywhere)
{
    ReadResult result = read_script_text("REM top\n[Declarations]\nrem Main_Title =\n[Data]\nRem = 5\na = 1\n"
                                         "[Batch]\n  Rem Show\n[colors]\nrEm no equals sign\n");
    EXPECT_EQ(result.code, 0);
    // Skipped lines still count: the text has ten line feeds, so the reader ends at 10 although it
    // stores one row.
    EXPECT_EQ(result.line, 10);
    EXPECT_EQ(graph.row_count, 1);
    EXPECT_EQ(graph.batch_count, 0);
}

TEST(sections, a_word_that_only_begins_like_a_keyword_is_none)
{
    EXPECT_EQ(read_script_text("[Declarations]\nRemarks = none\n").code, error_syntax);
    // With x joined to the bracket the line is no header but ordinary text, and lacks an equals
    // sign.
    EXPECT_EQ(read_script_text("[Data]x\na = 1\n").code, error_equals_expected);
}
