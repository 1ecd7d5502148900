// A line of a list is taken apart as a shell takes a command line apart, so
// any file name but one holding a line break can be written in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/shell_words.h"

namespace {

using Words = std::vector<std::string>;

TEST(shell_words, splits_as_a_shell_does)
{
    struct Case {
        std::string line;
        Words words;
    };
    const Case cases[] = {
        {"a.orv a.png", {"a.orv", "a.png"}},
        {"  a.orv\t\ta.png  --size 400x300 ", {"a.orv", "a.png", "--size", "400x300"}},
        {"'my chart.orv' \"my chart.png\"", {"my chart.orv", "my chart.png"}},
        {R"(my\ chart.orv it\'s.png)", {"my chart.orv", "it's.png"}},
        {R"('it'\''s.orv' "say \"hi\".png")", {"it's.orv", "say \"hi\".png"}},
        // Inside double quotes a backslash stands for itself but before $ ` " \.
        {R"("a\b\\c\$d\`e.png")", {R"(a\b\c$d`e.png)"}},
        // Inside single quotes nothing is special, a backslash included.
        {R"('a\b "c".png')", {R"(a\b "c".png)"}},
        {"pre'fix'\"ed\"word", {"prefixedword"}},
        {"a.orv '' --series ''", {"a.orv", "", "--series", ""}},
        // Nothing is expanded: a list holds names, not commands.
        {"$HOME/a.orv ~/b.png *.jpg a;b>c|d&e", {"$HOME/a.orv", "~/b.png", "*.jpg", "a;b>c|d&e"}},
        // A # starts a comment only where a word starts.
        {"a.orv chart#1.png # the first", {"a.orv", "chart#1.png"}},
        {"a.orv '#1.png' \\#2.png", {"a.orv", "#1.png", "#2.png"}},
        {"# a comment", {}},
        {"   ", {}},
        {"", {}},
        {"caf\xc3\xa9.orv \xe9t\xe9.png", {"caf\xc3\xa9.orv", "\xe9t\xe9.png"}},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto words = split_shell_words(c.line, &problem);
        ASSERT_TRUE(words) << c.line << ": " << problem;
        EXPECT_EQ(*words, c.words) << c.line;
    }
}

TEST(shell_words, a_line_that_cannot_be_taken_apart_says_why)
{
    struct Case {
        std::string line;
        std::string problem;
    };
    const Case cases[] = {
        {"a.orv 'b.png", "a single quote is not closed"},
        {"a.orv \"b.png", "a double quote is not closed"},
        {"a.orv \"b\\\"", "a double quote is not closed"},
        {"a.orv b.png\\", "a backslash ends the line (a line of the list cannot go on to the next)"},
        {std::string("a.orv b\0c.png", 13), "a NUL byte, which no file name or option can hold"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(split_shell_words(c.line, &problem)) << c.line;
        EXPECT_EQ(problem, c.problem) << c.line;
    }
}

} // namespace
