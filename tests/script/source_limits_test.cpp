// The limits every script source meets: one that goes on past the size limit
// (an endless pipe, say) is cut there with an error of its own, and a
// UTF-16 script is named as such instead of failing on its first key.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "script/error_table.h"
#include "script/read_script.h"
#include "script/script_file.h"
#include "script/script_line_reader.h"
#include "support/test_chart.h"

namespace {

const std::string short_script = "[Data]\na = 1\n";

// A source that never ends: line feeds for ever, as a pipe of blank lines is.
std::FILE* endless_blank_lines()
{
    cookie_io_functions_t functions{};
    functions.read = [](void*, char* buffer, std::size_t size) -> ssize_t {
        std::memset(buffer, '\n', size);
        return static_cast<ssize_t>(size);
    };
    return fopencookie(nullptr, "r", functions);
}

TEST(source_limits, a_source_is_read_up_to_the_limit_and_refused_one_byte_past_it)
{
    struct Case {
        std::size_t blank_lines;
        int code;
    };
    const std::size_t to_the_limit = script_size_limit - short_script.size();
    for (const Case& c : {Case{to_the_limit, 0}, Case{to_the_limit + 1, error_script_too_long}}) {
        SCOPED_TRACE(c.blank_lines);
        const ReadResult result = read_script_text(short_script + std::string(c.blank_lines, '\n'));
        EXPECT_EQ(result.code, c.code);
        // Every line up to the limit is counted, and no further.
        EXPECT_EQ(result.line, static_cast<int>(2 + to_the_limit));
    }
}

TEST(source_limits, an_endless_source_ends_at_the_limit_with_a_line_number_that_did_not_overflow)
{
    std::FILE* source = endless_blank_lines();
    ASSERT_NE(source, nullptr);
    const ScriptRun run = load_script(graph, source);
    EXPECT_EQ(run.error, error_script_too_long);
    std::fclose(source);
    EXPECT_EQ(run.line, static_cast<int>(script_size_limit));
}

TEST(source_limits, a_utf16_script_is_named_as_such_at_its_first_line)
{
    const std::string marks[] = {"\xFF\xFE", "\xFE\xFF"};
    for (const std::string& mark : marks) {
        std::string script = mark;
        for (char c : short_script)
            script += mark[0] == '\xFF' ? std::string{c, '\0'} : std::string{'\0', c};
        const ReadResult result = read_script_text(script);
        EXPECT_EQ(result.code, error_utf16_script);
        EXPECT_EQ(result.line, 1);
    }
}

} // namespace
