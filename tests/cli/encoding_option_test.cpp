// UTF-8 scripts on the command line: what --check reports, --encoding
// forcing the reading, and --export writing a script back in its encoding.
#include <gtest/gtest.h>

#include "cli/run_program.h"
#include "output/output_test_support.h"

namespace {

// Spelt as bytes, so the text does not depend on the encoding the compiler assumes for this
// source.
const std::string bom = "\xEF\xBB\xBF";
// This script names no language, yet its one character outside ASCII, C3 A9, is also in
// windows-1252. The Hebrew title below needs its Language line, since windows-1255 holds those
// letters and windows-1252 does not.
const std::string english_utf8 = "[Declarations]\nMain_Title = Caf\xC3\xA9\n[Data]\na = 1\n";
const std::string hebrew_utf8 =
    "[Declarations]\nLanguage = Hebrew\nMain_Title = \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\n"
    "[Data]\na = 1\n";

// Looks for the name only after a line feed, so the report's very first line is never found. A
// missing line gives "(none)", which a line with an empty value does not.
std::string report_line(const std::string& report, const std::string& name)
{
    const auto at = report.find("\n" + name + ": ");
    if (at == std::string::npos)
        return "(none)";
    // Skips the line feed, the name, the colon and the space: for "encoding" that is 8 + 3 = 11
    // characters. On a last line with no line feed the length is larger than what is left, and
    // substr stops at the end.
    const auto start = at + name.size() + 3;
    return report.substr(start, report.find('\n', start) - start);
}

} // namespace

TEST(encoding_option, check_reports_the_encoding_and_the_texts_read)
{
    ScratchDir folder;
    // The same bytes are read in two ways here: C3 A9 is one letter as UTF-8, but two characters
    // as cp1252, which --check then shows as C3 83 C2 A9. A script all in ASCII counts as cp1252
    // unless --encoding says otherwise.
    const struct {
        std::string script;
        std::vector<std::string> options;
        const char* encoding;
        const char* main_title; // as --check shows it, in UTF-8
    } cases[] = {
        {english_utf8, {}, "utf-8", "Caf\xC3\xA9"},
        {bom + hebrew_utf8, {}, "utf-8", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
        {"[Data]\na = 1\n", {}, "cp1252", ""},
        {english_utf8, {"--encoding", "cp1252"}, "cp1252", "Caf\xC3\x83\xC2\xA9"},
        {"[Data]\na = 1\n", {"--encoding", "utf-8"}, "utf-8", ""},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write("chart.orv", c.script);
        std::vector<std::string> arguments{"--check", path};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProgramRun run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(report_line(run.out, "encoding"), c.encoding) << c.script;
        EXPECT_EQ(report_line(run.out, "main_title"), c.main_title) << c.script;
    }
}

TEST(encoding_option, a_character_the_chart_cannot_hold_is_reported_at_its_line)
{
    ScratchDir folder;
    // The letter is valid UTF-8, but with no Language line the chart is in windows-1252, which
    // lacks it. The title is on the second line, hence the ":2:" expected.
    const std::string path =
        folder.write("chart.orv", "[Declarations]\nMain_Title = \xD7\xA9\n[Data]\na = 1\n");
    const ProgramRun run = run_program({"--check", path});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, path +
                           ":2: character not in the chart's code page. windows-1255 with Language = Hebrew, "
                           "else windows-1252.\n");
}

TEST(encoding_option, an_unknown_encoding_is_a_wrong_command_line)
{
    ScratchDir folder;
    const std::string path = folder.write("chart.orv", english_utf8);
    // A name not known, an option not known, and "utf8" without its hyphen. All end with status 2,
    // where a fault in the script gives 1.
    const std::vector<std::string> command_lines[] = {
        {"--check", path, "--encoding", "latin1"},
        {"--check", path, "--coding", "utf-8"},
        {"--export", path, folder.path("out.png"), "--encoding", "utf8"},
    };
    for (const auto& arguments : command_lines) {
        const ProgramRun run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 2) << arguments[2];
        EXPECT_NE(run.err, "");
        EXPECT_FALSE(file_exists(folder.path("out.png")));
    }
}

TEST(encoding_option, export_writes_a_script_back_in_the_encoding_it_was_read_in)
{
    ScratchDir folder;
    const struct {
        std::string script;
        std::vector<std::string> options;
        const char* encoding;
        bool byte_order_mark;
    } cases[] = {
        {bom + hebrew_utf8, {}, "utf-8", true},
        {english_utf8, {}, "utf-8", false},
        {english_utf8, {"--encoding", "cp1252"}, "cp1252", false},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write("chart.orv", c.script);
        const std::string out = folder.path("again.orv");
        std::vector<std::string> arguments{"--export", path, out};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProgramRun run = run_program(arguments);
        // Stops the test here, since again.orv may still be there from the case before and would
        // be compared in its place.
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const Bytes written = read_bytes(out);
        const std::string text(written.begin(), written.end());
        EXPECT_EQ(text.starts_with(bom), c.byte_order_mark) << text;
        // Read back as the original was read, it is the same chart.
        std::vector<std::string> check_original{"--check", path};
        std::vector<std::string> check_again{"--check", out};
        // The options are needed for both readings: without them the cp1252 case, whose bytes are
        // also valid UTF-8, would be read as UTF-8.
        check_original.insert(check_original.end(), c.options.begin(), c.options.end());
        check_again.insert(check_again.end(), c.options.begin(), c.options.end());
        const std::string before = run_program(check_original).out;
        const std::string after = run_program(check_again).out;
        EXPECT_EQ(report_line(after, "encoding"), c.encoding) << text;
        // Compares the whole reports, so --check must print nothing that depends on the script's
        // path. Two empty reports would be equal too, but the encoding line above would then be
        // "(none)" and fail.
        EXPECT_EQ(after, before) << text;
    }
}
