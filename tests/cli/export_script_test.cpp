// --export to a .orv name: the chart written back as a script, with no
// display, the chart type and series of the command line in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "cli/run_program.h"
#include "output/output_test_support.h"

namespace {

// Runs the built program with --export to .orv names and judges the outcome by the --check report
// of the script it wrote, by exact bytes, or by the status and error line. The fixture clears the
// display variables before each test and hands it a scratch folder of its own. Options may change
// the chart type and series, so those report lines are filtered out before two reports are
// compared, and are looked for separately.
const std::string examples = ORV_FIXTURES_DIR "/../../examples/";

class export_script : public testing::Test {
protected:
    // As on a server: no display of any kind.
    void SetUp() override
    {
        // Acts on the environment of the test process itself, which a program started from it
        // inherits by default.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
    }

    std::string check(const std::string& script) { return run_program({"--check", script}).out; }

    ScratchDir folder;
};

// The --check report with the lines that name the chart type and the series left out.
std::string without_type_and_series(const std::string& report)
{
    std::string kept;
    std::size_t at = 0;
    while (at < report.size()) {
        // The newline stays with its line: in "a\nb\n" the first turn finds end 1 and takes 2
        // characters, and the next starts at 2.
        const std::size_t end = report.find('\n', at);
        const std::string line = report.substr(at, end - at + 1);
        if (!line.starts_with("default_graph:") && !line.starts_with("current_series:"))
            kept += line;
        // With no newline left the position must jump to the end of the report, as npos + 1 would
        // wrap to 0 and start the loop over.
        at = end == std::string::npos ? report.size() : end + 1;
    }
    return kept;
}

} // namespace

TEST_F(export_script, writes_the_chart_read_with_the_type_and_series_asked_for_in_both_languages)
{
    // The two expected lines are searched for as one string, so they must stand next to each other
    // in the report. The second case passes no options: its 3 and 0 are what the script alone
    // gives.
    const struct {
        const char* example;
        std::vector<std::string> options;
        const char* type_and_series;
    } cases[] = {
        {"sales.orv", {"--type", "pie", "--series", "west"}, "default_graph: 2\ncurrent_series: 2\n"},
        {"sales.orv", {}, "default_graph: 3\ncurrent_series: 0\n"},
        {"hebrew_sales.orv", {"--type", "LINE"}, "default_graph: 5\ncurrent_series: 1\n"},
    };
    for (const auto& c : cases) {
        const std::string script = examples + c.example;
        // The same two output names serve every case, so from the second case on each export
        // replaces a file the previous one left.
        const std::string output = folder.path("out.orv");
        std::vector<std::string> arguments{"--export", script, output};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProgramRun run = run_program(arguments);
        ASSERT_EQ(run.exit_code, 0) << c.example << ": " << run.err;
        EXPECT_EQ(run.err, "");
        const std::string report = check(output);
        // The written script need not repeat the wording of the one read, only give the same
        // report.
        EXPECT_EQ(without_type_and_series(report), without_type_and_series(check(script))) << c.example;
        EXPECT_NE(report.find(c.type_and_series), std::string::npos) << report;

        // Written again, a written script gives the same bytes.
        ASSERT_EQ(run_program({"--export", output, folder.path("again.orv")}).exit_code, 0);
        EXPECT_EQ(read_bytes(folder.path("again.orv")), read_bytes(output)) << c.example;
    }
}

TEST_F(export_script, a_script_that_forbids_saving_is_rewritten_forbidding_it)
{
    const std::string script = folder.path("locked.orv");
    const std::string text = "[Declarations]\nAllow_Save_File = No\n[Data]\na = 1\nb = 2\n";
    write_bytes(script, Bytes(text.begin(), text.end()));
    // The ending in capitals must still choose the script format, or the setting looked for below
    // would not be in the output.
    ASSERT_EQ(run_program({"--export", script, folder.path("out.ORV")}).exit_code, 0);
    const Bytes written = read_bytes(folder.path("out.ORV"));
    const std::string written_text(written.begin(), written.end());
    // The script read ends its lines with \n alone, while the match wants \r\n on both sides: the
    // setting must be written on a line of its own, after another line, with CR LF endings.
    EXPECT_NE(written_text.find("\r\nAllow_Save_File = No\r\n"), std::string::npos) << written_text;
}

TEST_F(export_script, a_size_or_a_file_that_cannot_be_written_is_status_2_with_one_line)
{
    const std::string script = examples + "sales.orv";
    // Stands in the way of two cases: as an output that a refused command must leave alone, and as
    // a plain file that "old.orv/" names as if it were a folder.
    const std::string old_file = folder.path("old.orv");
    write_bytes(old_file, Bytes{'o', 'l', 'd'});
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"--export", script, old_file, "--size", "400x300"}, "--size has no meaning for a script"},
        {{"--export", script, folder.path("gone/out.orv")}, "gone/out.orv: No such file or directory"},
        {{"--export", script, folder.path("old.orv/")}, "old.orv/: "},
    };
    for (const auto& c : cases) {
        const ProgramRun run = run_program(c.arguments);
        EXPECT_EQ(run.exit_code, 2) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
    // Checked after all the cases: the old file keeps its three bytes, and no partial or temporary
    // file is left beside it.
    EXPECT_EQ(read_bytes(old_file), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"old.orv"});
}

TEST_F(export_script, help_names_the_script_output)
{
    const ProgramRun run = run_program({"--help"});
    EXPECT_NE(run.out.find("or a .orv script of the chart"), std::string::npos) << run.out;
}
