// A script's texts reach the terminal as text, never as commands to it.
#include <gtest/gtest.h>

#include <string>

#include "cli/guarded_run.h"
#include "support/scratch_dir.h"

namespace {

bool has_control_characters(const std::string& text)
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F)
            return true;
    }
    return false;
}

TEST(printed_texts, a_title_that_would_retitle_the_terminal_is_printed_escaped)
{
    ScratchDir folder;
    const std::string script =
        folder.write("t.orv", "[Declarations]\nMain_Title = \x1b]0;pwned\x07\n[Data]\na = 1\n");
    const GuardedRun run = guarded_run({"--check", script}, without_display());
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("main_title: \\x1b]0;pwned\\x07\n"), std::string::npos) << run.out;
    EXPECT_FALSE(has_control_characters(run.out));
}

TEST(printed_texts, an_error_report_keeps_its_line_breaks_and_escapes_the_rest)
{
    ScratchDir folder;
    const std::string script = folder.write(
        "e\x1b[2J.orv", "[Declarations]\nError_Message = first\x1b[31m|second\x07\n[Data]\nNo equals here\n");
    for (const auto& command :
         {std::vector<std::string>{"--check", script}, std::vector<std::string>{script}}) {
        SCOPED_TRACE(command[0]);
        const GuardedRun run = guarded_run(command, without_display());
        EXPECT_EQ(run.exit_code, 1);
        const std::string shown_path = folder.path("e\\x1b[2J.orv");
        EXPECT_NE(run.err.find(shown_path + ":4: '=' expected.\nfirst\\x1b[31m\nsecond\\x07\n"),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(has_control_characters(run.err)) << run.err;
    }
}

TEST(printed_texts, a_file_name_in_an_output_problem_is_printed_escaped)
{
    ScratchDir folder;
    const std::string output = folder.path("missing\x1b]2;x\x07/chart.png");
    const GuardedRun run =
        guarded_run({"--export", ORV_FIXTURES_DIR "/output_regions.orv", output}, without_display());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find("missing\\x1b]2;x\\x07/chart.png"), std::string::npos) << run.err;
    EXPECT_FALSE(has_control_characters(run.err)) << run.err;
}

} // namespace
