// Named pipes, standard input and the script's own file met on the command
// line: nothing blocks, nothing is overwritten that the user did not mean.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "cli/guarded_run.h"
#include "support/scratch_dir.h"

namespace {

// Puts named pipes, piped standard input and the script's own file where the program expects an
// ordinary file, and checks that it answers in time and leaves the files as they were. guarded_run
// ends a run that blocks and marks it hung, so a blocked open fails one test and does not stall
// the rest. The tests share one fixture script, used by path or copied through script_text.
const std::string script_path = ORV_FIXTURES_DIR "/output_regions.orv";

std::string script_text()
{
    std::ifstream in(script_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(named_pipes, a_pipe_nobody_writes_to_reads_as_an_empty_script_at_once)
{
    ScratchDir folder;
    const std::string pipe_path = folder.path("script.orv");
    // A plain open of a named pipe for reading waits until somebody opens it for writing, and
    // nobody does here.
    ASSERT_EQ(mkfifo(pipe_path.c_str(), 0600), 0);
    const std::vector<std::vector<std::string>> commands = {
        {"--check", pipe_path},
        {"--export", pipe_path, folder.path("chart.png")},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        const GuardedRun run = guarded_run(command, without_display(), RunPlace{"", std::nullopt, 10});
        EXPECT_FALSE(run.hung);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(pipe_path + ":0: file has no data section."), std::string::npos) << run.err;
    }
    // Only the pipe itself is left: the refused export has created no chart.png.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"script.orv"});
}

TEST(named_pipes, standard_input_through_a_pipe_is_read_to_its_end)
{
    // guarded_run writes this text into the pipe before the program starts, so the fixture has to
    // stay small enough for a pipe to hold.
    const GuardedRun run =
        guarded_run({"--check", "/dev/stdin"}, without_display(), RunPlace{"", script_text(), 20});
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("rows: 6\n"), std::string::npos) << run.out;
}

TEST(named_pipes, an_output_pipe_nobody_reads_is_refused_at_once)
{
    ScratchDir folder;
    const std::string pipe_path = folder.path("out.png");
    // Opening a pipe for writing also waits by default, here for a reader that never comes.
    ASSERT_EQ(mkfifo(pipe_path.c_str(), 0600), 0);
    const GuardedRun run =
        guarded_run({"--export", script_path, pipe_path}, without_display(), RunPlace{"", std::nullopt, 10});
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "orvilo: cannot write " + pipe_path + ": it is a named pipe that nobody reads\n");
}

TEST(named_pipes, an_image_named_like_its_own_script_is_refused_and_the_script_kept)
{
    ScratchDir folder;
    const std::string script = folder.write("s.png", script_text());
    // The link's target is relative and so resolves inside the scratch folder. Both outputs below
    // reach the same file, which a comparison of the names alone would not show for the link.
    ASSERT_EQ(symlink("s.png", folder.path("link.png").c_str()), 0);
    for (const std::string& output : {script, folder.path("link.png")}) {
        SCOPED_TRACE(output);
        const GuardedRun run = guarded_run({"--export", script, output}, without_display());
        EXPECT_EQ(run.exit_code, 2);
        // The message gives the output as it was typed, so for the link it names the link and not
        // the script.
        EXPECT_EQ(run.err, "orvilo: cannot write " + output + ": it is the script the chart is drawn from\n");
    }
    std::ifstream kept(script, std::ios::binary);
    std::stringstream text;
    text << kept.rdbuf();
    EXPECT_EQ(text.str(), script_text());
}

TEST(named_pipes, a_batch_output_named_like_its_own_script_is_refused_and_the_run_says_so)
{
    ScratchDir folder;
    const std::string script =
        folder.write("s.jpg", script_text() + "[Batch]\nGenerate_Jpeg s.jpg, 200, 100\nExit\n");
    // The program runs in the script's folder, where the relative s.jpg of the batch command is
    // the script itself.
    const GuardedRun run =
        guarded_run({script}, without_display(), RunPlace{folder.path(""), std::nullopt, 20});
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find("cannot write s.jpg: it is the script the chart is drawn from"), std::string::npos)
        << run.err;
    std::ifstream kept(script, std::ios::binary);
    std::stringstream text;
    text << kept.rdbuf();
    // The file holds the fixture's text with a batch section added, so only the first 30 bytes are
    // compared.
    EXPECT_EQ(text.str().substr(0, 30), script_text().substr(0, 30));
}

} // namespace
