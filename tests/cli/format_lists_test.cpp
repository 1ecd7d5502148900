// The lists of output formats a user reads (--help, the manual page, the
// completion) name exactly the endings the formats' table holds.
// GCC 12 with the sanitizers warns that std::regex's own automaton states
// may be used uninitialized: a false -Wmaybe-uninitialized inside the
// library's headers, which would stop the sanitizer test build.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cli/run_program.h"
#include "output/output_formats.h"

namespace {

using Words = std::set<std::string>;

Words table_endings()
{
    Words endings;
    for (const OutputFormatRow& row : output_formats())
        endings.insert(row.endings.begin(), row.endings.end());
    return endings;
}

std::string file_text(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text between the first from and the first until after it.
std::string between(const std::string& text, const std::string& from, const std::string& until)
{
    const auto start = text.find(from);
    if (start == std::string::npos)
        return {};
    const auto end = text.find(until, start + from.size());
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Every first capture of pattern in text.
Words captured(const std::string& text, const std::string& pattern)
{
    Words words;
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression);
         match != std::sregex_iterator(); ++match)
        words.insert((*match)[1]);
    return words;
}

TEST(format_lists, help_names_every_ending_and_every_word_for_format)
{
    const ProgramRun run = run_program({"--help"});
    ASSERT_EQ(run.exit_code, 0);
    const std::string entry = between(run.out, "  --export ", "Exit status");
    EXPECT_EQ(captured(entry, R"([ (]\.([a-z]+)\b)"), table_endings());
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
    EXPECT_EQ(captured(file_endings, R"([|']([a-z]+))"), table_endings());
    const std::string format_words = between(script, "--format) COMPREPLY=($(compgen -W '", "' --");
    EXPECT_EQ(captured(format_words, R"([ ']([a-z]+))"), table_endings());
}

} // namespace
