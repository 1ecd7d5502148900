// The lists of output formats a user reads (--help, the manual page, the
// completion) name exactly the endings the formats' table holds.
#include <gtest/gtest.h>

#include <string>

#include "cli/document_lists.h"
#include "cli/run_program.h"
#include "output/output_formats.h"

namespace {

// Compares the set of endings in output_formats() with the sets that regular expressions pick out
// of the help text, the manual page and the completion script. Each test first cuts out the
// passage around one list with between(), so the fixed phrases given there must stay in the
// documents when these are reworded. Equality works both ways: an ending left out of a list fails,
// and so does one the table lacks.
Words table_endings()
{
    Words endings;
    for (const OutputFormatRow& row : output_formats())
        endings.insert(row.endings.begin(), row.endings.end());
    return endings;
}

TEST(format_lists, help_names_every_ending_and_every_word_for_format)
{
    const ProgramRun run = run_program({"--help"});
    ASSERT_EQ(run.exit_code, 0);
    const std::string entry = between(run.out, "  --export ", "Exit status");
    EXPECT_EQ(captured(entry, R"([ (]\.([a-z]+)\b)"), table_endings());
    // This pattern takes every lower-case word of the passage, so the "or" that joins the list is
    // captured too and has to be expected.
    EXPECT_EQ(captured(between(entry, "FORMAT:", "instead"), R"(\b([a-z]+)\b)"), []() {
        Words words = table_endings();
        words.insert("or");
        return words;
    }());
}

TEST(format_lists, the_manual_page_names_every_ending_and_every_word_for_format)
{
    const std::string page = file_text(ORV_DOCS_DIR "/man/orvilo.1");
    ASSERT_FALSE(page.empty());
    const std::string endings = between(page, "chooses the format:", "chooses instead.");
    EXPECT_EQ(captured(endings, R"(\n\.BR? \.([a-z]+))"), table_endings());
    const std::string format_entry = between(page, ".BI \\-\\-format \" format\"", "\n.SH");
    EXPECT_EQ(captured(format_entry, R"(\n\.BR? ([a-z]+))"), table_endings());
}

TEST(format_lists, the_completion_offers_every_ending_and_every_word_for_format)
{
    const std::string script = file_text(ORV_DOCS_DIR "/completion/orvilo");
    ASSERT_FALSE(script.empty());
    const std::string file_endings = between(script, "_orvilo_files \"$cur\" '", "'; return");
    // Alternatives are separated by | here, and by spaces in the word list below, so each pattern
    // accepts its separator or the start of the passage.
    EXPECT_EQ(captured(file_endings, R"((?:^|\|)([a-z]+))"), table_endings());
    const std::string format_words = between(script, "--format) COMPREPLY=($(compgen -W '", "' --");
    EXPECT_EQ(captured(format_words, R"((?:^| )([a-z]+))"), table_endings());
}

} // namespace
