// The program run as a process: its options, the check of a script and the
// input-error report, and a plain script path.
#include <algorithm>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/run_program.h"
#include "support/scratch_dir.h"

namespace {

const std::string examples_dir = ORV_FIXTURES_DIR "/../../examples/";

const char* const script_with_error = "[Declarations]\n"
                                      "Error_Message = Ask Dana|extension 12\n"
                                      "Default_Graph = Donut\n"
                                      "[Data]\n"
                                      "a = 1\n";

// The summaries wrap at any word: text with every run of blanks and line
// breaks as one blank, to compare with.
std::string unwrapped(const std::string& text)
{
    std::string unbroken;
    // A line break is stored as a blank, so comparing the last stored character with ' ' is enough
    // to drop the rest of a run: "a\n   b" becomes "a b". A run at the very start still leaves one
    // blank.
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || unbroken.empty() || unbroken.back() != ' ')
            unbroken += blank ? ' ' : c;
    }
    return unbroken;
}

} // namespace

TEST(command_line, version_names_the_program)
{
    ProgramRun run = run_program({"--version"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "Orvilo 3.1\n");
    EXPECT_EQ(run.err, "");
}

TEST(command_line, help_lists_the_options)
{
    ProgramRun run = run_program({"--help"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.out.find("Usage: orvilo"), std::string::npos);
    EXPECT_NE(run.out.find("--check SCRIPT"), std::string::npos);
    EXPECT_NE(run.out.find("--version"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

// A nightly job that calls the window run needs to know what its status says.
TEST(command_line, help_states_the_exit_statuses_of_a_window_run)
{
    const std::string out = run_program({"--help"}).out;
    std::string unbroken = out;
    // Line breaks become blanks here, but the indent of a wrapped line stays, unlike with
    // unwrapped(). A phrase below that came to wrap onto an indented line would no longer be
    // found.
    std::replace(unbroken.begin(), unbroken.end(), '\n', ' ');
    for (const char* promise :
         {"0 every batch output was made", "the user ended the program", "1 the script could not be read",
          "a batch Series failed", "2 a batch output could not be made or written", "batch Exit",
          "by itself with no display"}) {
        EXPECT_NE(unbroken.find(promise), std::string::npos) << promise << " in:\n" << out;
    }
}

// A report generator piping scripts in and charts out learns how from --help.
TEST(command_line, help_names_the_standard_streams_and_the_formats)
{
    const std::string out = run_program({"--help"}).out;
    const std::string unbroken = unwrapped(out);
    for (const char* promise : {"read SCRIPT (- for standard input)", "[--format FORMAT]",
                                "FORMAT: bmp, jpg, jpeg, png, svg, pdf or orv", "SCRIPT - is standard input",
                                "standard output (with --format; no image to a terminal)"}) {
        EXPECT_NE(unbroken.find(promise), std::string::npos) << promise << " in:\n" << out;
    }
}

// Each option's synopsis, as its usage error gives it on one line, stands in
// --help whole, its lines within a terminal's 80 columns.
TEST(command_line, help_gives_each_synopsis_whole_within_the_width)
{
    const std::string out = run_program({"--help"}).out;
    const std::string unbroken = unwrapped(out);
    for (const char* option : {"--check", "--export", "--export-list"}) {
        SCOPED_TRACE(option);
        // Without an operand the option is a usage error, and its message supplies the synopsis to
        // look for, so the test needs no copy of it.
        const std::string err = run_program({option}).err;
        const std::string lead = "orvilo: usage: orvilo ";
        // rfind at position 0 tests for a prefix. It has to hold before the substr below, which
        // skips lead.size() characters and would throw on a shorter text.
        ASSERT_EQ(err.rfind(lead, 0), 0u) << err;
        const std::string synopsis = err.substr(lead.size(), err.find('\n') - lead.size());
        // The option word is searched together with the blank after it: for --export the text is
        // "\n  --export ", which the entry of --export-list cannot match.
        const auto at = out.find("\n  " + synopsis.substr(0, synopsis.find(' ') + 1));
        ASSERT_NE(at, std::string::npos) << out;
        EXPECT_NE(unbroken.find(synopsis), std::string::npos) << synopsis << " in:\n" << out;
        // The synopsis's lines: its first and those under its operand.
        std::size_t start = at + 1;
        // The first line is measured whatever follows it; the loop goes on while the next line,
        // after its indent, begins with '['. The line break is not counted, so a line of exactly
        // 80 passes.
        do {
            const std::size_t end = out.find('\n', start);
            EXPECT_LE(end - start, 80u) << out.substr(start, end - start);
            start = end + 1;
        } while (out[out.find_first_not_of(' ', start)] == '[');
    }
}

TEST(command_line, an_option_with_the_wrong_arguments_is_a_usage_error)
{
    // The option comes first in each list, since the loop looks for its usage line by
    // arguments[0]. --check is tried with no script and with two, the others with one argument too
    // many.
    const std::vector<std::string> command_lines[] = {
        {"--check"}, {"--check", "a.orv", "b.orv"}, {"--version", "now"}, {"--help", "me"}};
    for (const auto& arguments : command_lines) {
        ProgramRun run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 2) << arguments[0] << " with " << arguments.size() - 1 << " arguments";
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: orvilo " + arguments[0]), std::string::npos) << run.err;
    }
}

TEST(command_line, check_prints_what_each_example_describes)
{
    const struct {
        const char* script;
        const char* lines;
    } examples[] = {
        {"sales.orv", "rows: 6\nseries: 3\nseries_names: North, South, West\naxis_min: 0\naxis_step: 20\n"
                      "default_graph: 3\ncurrent_series: 0\npie_series: 3\nhebrew: 0\nencoding: cp1252\n"
                      "batch_commands: 0\n"
                      "main_title: Quarterly Sales\n"},
        {"temperatures.orv", "rows: 12\nseries: 2\nseries_names: Oslo, Troms\u00f8\naxis_min: -5\n"
                             "axis_step: 2.5\ndefault_graph: 5\ncurrent_series: 0\npie_series: 0\nhebrew: 0\n"
                             "encoding: cp1252\nbatch_commands: 0\nmain_title: Mean Temperatures\n"},
        {"hebrew_sales.orv",
         "rows: 4\nseries: 2\nseries_names: \u05e6\u05e4\u05d5\u05df, \u05d3\u05e8\u05d5\u05dd\n"
         "axis_min: 0\naxis_step: 20\ndefault_graph: 2\ncurrent_series: 1\npie_series: 2\n"
         "hebrew: 1\nencoding: cp1255\nbatch_commands: 0\n"
         "main_title: \u05de\u05db\u05d9\u05e8\u05d5\u05ea "
         "\u05e8\u05d1\u05e2\u05d5\u05e0\u05d9\u05d5\u05ea\n"},
    };
    for (const auto& example : examples) {
        ProgramRun run = run_program({"--check", examples_dir + example.script});
        EXPECT_EQ(run.exit_code, 0) << example.script << ": " << run.err;
        EXPECT_EQ(run.out, example.lines) << example.script;
        EXPECT_EQ(run.err, "") << example.script;
    }
}

TEST(command_line, check_counts_the_batch_commands)
{
    ScratchDir dir;
    // Pie3D, Generate_Jpeg and Exit make the 3 commands, so a chart type and Exit count like an
    // output. With two values in the row and no Series_Names, the series are called #1 and #2.
    std::string script =
        dir.write("batch.orv", "[Data]\nx = 1, 2\n[Batch]\nPie3D\nGenerate_Jpeg c.jpg, 400, 300\n"
                               "Exit\n");
    ProgramRun run = run_program({"--check", script});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("\nbatch_commands: 3\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nseries_names: #1, #2\n"), std::string::npos) << run.out;
}

TEST(command_line, check_reports_an_input_error_on_standard_error)
{
    ScratchDir dir;
    std::string script = dir.write("error.orv", script_with_error);
    ProgramRun run = run_program({"--check", script});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, script + ":3: default graph syntax error.\nAsk Dana\nextension 12\n");
}

TEST(command_line, the_report_writes_a_message_on_one_line)
{
    ScratchDir dir;
    std::string script = dir.write("count.orv", "[Data]\na = 1, 2\nb = 3\n");
    ProgramRun run = run_program({"--check", script});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, script + ":3: number of series does not agree with previous declaration.\n");
}

TEST(command_line, a_missing_script_is_reported_at_line_0)
{
    ScratchDir dir;
    // The path is built but no file is written there.
    std::string script = (dir.path() / "missing.orv").string();
    ProgramRun run = run_program({"--check", script});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, script + ":0: file error or file not found.\n");
}

TEST(command_line, a_plain_command_line_is_one_script_path)
{
    ScratchDir dir;
    dir.write("my chart.orv", "[Data]\na = 1\n");
    dir.write("bad chart.orv", script_with_error);
    const std::string directory = dir.path().string();

    // Blanks in the path need no quotes; a leading quote goes and the path ends at the last one.
    ProgramRun plain = run_program({"my", "chart.orv"}, directory);
    // Status 0 tells that the two arguments were joined with a blank and the file was found; a
    // path that cannot be opened gives 1.
    EXPECT_EQ(plain.exit_code, 0) << plain.err;
    ProgramRun quoted = run_program({"\"my", "chart.orv\""}, directory);
    EXPECT_EQ(quoted.exit_code, 0) << quoted.err;

    // The report names the full path, made from the directory the program runs in.
    ProgramRun failed = run_program({"\"bad", "chart.orv\""}, directory);
    EXPECT_EQ(failed.exit_code, 1);
    // canonical() resolves symbolic links in the scratch directory's path, as the system does when
    // a program asks for its working directory. Without it the names could differ where the
    // temporary directory is a link.
    std::string full_path = (std::filesystem::canonical(dir.path()) / "bad chart.orv").string();
    EXPECT_EQ(failed.err.rfind(full_path + ":3: default graph syntax error.\n", 0), 0u) << failed.err;
}

TEST(command_line, no_script_or_an_empty_one_opens_no_document)
{
    ScratchDir dir;
    // A file of no bytes is not a fault here: it ends with status 0, just as no argument at all
    // does.
    std::string empty = dir.write("empty.orv", "");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{empty}}) {
        ProgramRun run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(command_line, an_unknown_option_is_read_as_a_script_path)
{
    ScratchDir dir;
    // The scratch directory holds no file of that name, and the slash before --chek in the message
    // shows that the name was completed with a directory like a relative path.
    ProgramRun run = run_program({"--chek"}, dir.path().string());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("/--chek: No such file or directory"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.rfind("cannot open ", 0), 0u) << run.err;
}

TEST(command_line, output_that_cannot_be_written_is_a_failure)
{
    // A shell is needed for the redirections. On Linux a write to /dev/full fails as on a full
    // disk, and the quotes keep a program path with blanks in one piece.
    std::string command = std::string("'") + ORV_PROGRAM + "' --version > /dev/full 2> /dev/null";
    int status = std::system(command.c_str());
    // system() returns a wait status, from which WEXITSTATUS has a meaning only if the process
    // exited normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}
