/*
 * Runs the built program as a child process and judges --export by what a user would see: the exit
 * status, the standard error and the files left behind. Each test makes its own scratch folder and
 * hands it to run_orvilo, which keeps the child's standard error there for the length of the run.
 * Status 0 is a chart written, 1 a fault in the script or the series, and 2 a wrong command line
 * or an output that cannot be made. Pictures are read back and measured instead of compared with
 * stored ones.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "output/output_test_support.h"

namespace {

struct ProgramRun {
    // The exit code, or 128 plus the signal's number when a signal ended the program.
    int status = -1;
    std::string standard_error;
};

// Runs the built program with no display at all, as on a server.
ProgramRun run_orvilo(const std::vector<std::string>& arguments, const ScratchDir& folder)
{
    const std::string error_path = folder.path(".stderr");
    const pid_t child = fork();
    if (child == 0) {
        // Opened in the child and put in place of descriptor 2, which stays open through execv, so
        // the program's messages land in the file.
        const int error_file = open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(error_file, 2);
        // Unset after the fork, so only the child loses these variables. With QT_QPA_PLATFORM gone
        // too, the program has to manage without a display by its own choice.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        // execv wants pointers to non-const characters but does not write through them. The
        // strings belong to the caller's arguments and outlive the call.
        std::vector<char*> argv{const_cast<char*>(ORV_PROGRAM)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(ORV_PROGRAM, argv.data());
        // Reached only when execv fails. _exit leaves at once, without running the exit handlers
        // or flushing the output buffers that the child copied from the test process.
        _exit(127);
    }
    int status = 0;
    // The error file is complete only once the child has ended, so it is read after this.
    waitpid(child, &status, 0);
    ProgramRun run;
    // A crash cannot pass for an expected status: a segmentation fault, signal 11, gives 139,
    // while the tests expect 0, 1 or 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const Bytes error = read_bytes(error_path);
    run.standard_error.assign(error.begin(), error.end());
    // Removed so that the folder is left with only what the test and the program put there, which
    // one test checks by name.
    unlink(error_path.c_str());
    return run;
}

const std::string script = ORV_FIXTURES_DIR "/output_regions.orv";

int line_count(const std::string& text)
{
    // Counts line feeds, so a message without one at its end counts as no line.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(export_command, writes_each_format_by_the_ending_in_any_case)
{
    ScratchDir folder;
    struct Case {
        std::string name;
        std::vector<std::string> options;
        QSize size;
    };
    // Without --size the chart is 1150x600, and the X between the numbers may be a capital. The
    // JPEG asked for at 201x103 is expected to come out at 200x100.
    const Case cases[] = {
        {"chart.bmp", {}, {1150, 600}},
        {"chart.PNG", {"--size", "320x200"}, {320, 200}},
        {"chart.Jpg", {"--size", "201x103"}, {200, 100}},
        {"chart.jpeg", {"--type", "pie3d", "--size", "400X300"}, {400, 300}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--export", script, folder.path(c.name)};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProgramRun run = run_orvilo(arguments, folder);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.standard_error;
        EXPECT_EQ(run.standard_error, "");
        // The reader guesses the format from the contents, not the ending.
        EXPECT_EQ(QImage(QString::fromStdString(folder.path(c.name))).size(), c.size) << c.name;
    }
    const Bytes jpeg = read_bytes(folder.path("chart.Jpg"));
    // Decodes the file as a JPEG, so a picture of another format under that name would not do.
    EXPECT_EQ(decode_jpeg(jpeg).width, 200);
}

TEST(export_command, writes_svg_and_pdf_drawings_of_the_size_asked)
{
    ScratchDir folder;
    // Both texts give the same paper size at 96 pixels to the inch: 960x480 is 10 by 5 inches,
    // which is 254 by 127 mm in the SVG and 720 by 360 points in the PDF.
    const struct {
        const char* name;
        const char* opening;
        const char* size_text;
    } cases[] = {
        {"chart.svg", "<?xml", "width=\"254mm\" height=\"127mm\""},
        {"chart.PDF", "%PDF-", "/MediaBox [0 0 720.000000 360.000000]"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = run_orvilo(
            {"--export", script, folder.path(c.name), "--type", "pie", "--size", "960x480"}, folder);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.standard_error;
        const Bytes bytes = read_bytes(folder.path(c.name));
        const std::string text(bytes.begin(), bytes.end());
        // With 0 as its last argument rfind looks at the start of the text alone, so this asks
        // whether the file begins with the opening.
        EXPECT_EQ(text.rfind(c.opening, 0), 0u) << c.name;
        EXPECT_NE(text.find(c.size_text), std::string::npos) << c.name;
    }
}

TEST(export_command, every_chart_type_and_a_chosen_series)
{
    ScratchDir folder;
    // "LINE" shows that the type is taken in capitals as well.
    for (const char* type : {"bar", "pie", "bar3d", "pie3d", "LINE"}) {
        const ProgramRun run = run_orvilo(
            {"--export", script, folder.path("t.png"), "--type", type, "--size", "300x150"}, folder);
        EXPECT_EQ(run.status, 0) << type << ": " << run.standard_error;
    }
    const std::string west = folder.path("west.png");
    const std::string south = folder.path("south.png");
    EXPECT_EQ(run_orvilo({"--export", script, west, "--type", "pie", "--series", "WEST"}, folder).status, 0);
    EXPECT_EQ(run_orvilo({"--export", script, south, "--type", "pie"}, folder).status, 0);
    // Without --series another series must be drawn. Images that fail to load are null and compare
    // equal, so this also fails when neither file can be read.
    EXPECT_NE(QImage(QString::fromStdString(west)), QImage(QString::fromStdString(south)));
}

TEST(export_command, a_series_is_named_as_the_chart_shows_it_in_any_code_page)
{
    ScratchDir folder;
    const std::string hebrew = ORV_FIXTURES_DIR "/../../examples/hebrew_sales.orv";
    const ProgramRun run = run_orvilo(
        {"--export", hebrew, folder.path("south.png"), "--series", "\xD7\x93\xD7\xA8\xD7\x95\xD7\x9D"},
        folder); // "darom" in UTF-8
    EXPECT_EQ(run.status, 0) << run.standard_error;
    // The name in Latin letters is no series of this chart, so it is refused with status 1.
    EXPECT_EQ(run_orvilo({"--export", hebrew, folder.path("x.png"), "--series", "Darom"}, folder).status, 1);
}

// The script written is one the program reads back: the step of an axis
// that ends a rounding below the largest value is left for the reader to
// compute again, since as a YStep line it would refuse it.
TEST(export_command, a_script_written_reads_back_without_error)
{
    ScratchDir folder;
    // The first value is beyond 2^53, about 9.007e15. Doubles of its size are 8 apart, so
    // roundings there are of whole units.
    const std::string source =
        folder.write("short_step.orv", "[Data]\na = -51005162456068576, 5685180662474875\n");
    const std::string written = folder.path("written.orv");
    const ProgramRun exported = run_orvilo({"--export", source, written}, folder);
    ASSERT_EQ(exported.status, 0) << exported.standard_error;
    const Bytes bytes = read_bytes(written);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("YStep"), std::string::npos);
    const ProgramRun checked = run_orvilo({"--check", written}, folder);
    EXPECT_EQ(checked.status, 0) << checked.standard_error;
}

TEST(export_command, script_and_series_errors_are_reported_as_the_reader_reports_them)
{
    ScratchDir folder;
    const std::string output = folder.path("chart.bmp");
    const std::string no_pie = folder.path("no_pie.orv");
    const std::string no_pie_data = "[Data]\na = -1, 0\nb = 3, 0\n";
    write_bytes(no_pie, Bytes(no_pie_data.begin(), no_pie_data.end()));
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--export", no_pie, output, "--type", "pie"}, "no_pie.orv:3: can not display this series as a pie"},
        {{"--export", no_pie, output, "--type", "pie3d"}, "can not display this series as a pie"},
        {{"--export", folder.path("missing.orv"), output}, "missing.orv:0: file error"},
        {{"--export", script, output, "--series", "East"}, "batch command error - series does not exist"},
        {{"--export", script, output, "--series", "north"},
         "batch command error - can not display this series as a pie chart"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_orvilo(c.arguments, folder);
        EXPECT_EQ(run.status, 1) << run.standard_error;
        EXPECT_NE(run.standard_error.find(c.message), std::string::npos) << run.standard_error;
        // The cases share one output name, and none of them may leave a file under it.
        EXPECT_FALSE(file_exists(output));
    }
}

TEST(export_command, an_output_that_cannot_be_made_or_written_is_status_2_with_one_line)
{
    ScratchDir folder;
    write_bytes(folder.path("plain"), Bytes{1});
    // Every write to /dev/full fails for lack of space, so this link stands for a full disk. The
    // file "plain" used as a folder gives "Not a directory".
    ASSERT_EQ(symlink("/dev/full", folder.path("full.jpg").c_str()), 0);
    struct Case {
        std::vector<std::string> arguments;
        // Both are looked for in the single line printed: what the message must name, and why it
        // failed.
        std::string named, reason;
    };
    const Case cases[] = {
        {{"--export", script, folder.path("chart.gif")}, "chart.gif", "must end in"},
        {{"--export", script, folder.path("chart.png"), "--format", "gif"}, "gif", "unknown format"},
        {{"--export", script, folder.path("chart.bmp"), "--type", "radar"}, "radar", "chart type"},
        {{"--export", script, folder.path("chart.bmp"), "--size", "12x"}, "12x", "size"},
        {{"--export", script, folder.path("chart.bmp"), "--size"}, "--size", "needs a value"},
        {{"--export", script, folder.path("chart.bmp"), "--colour", "red"}, "--colour", "unknown option"},
        {{"--export", script, folder.path("chart.bmp"), "--size", "20000x20000"},
         "chart.bmp",
         "cannot be made"},
        {{"--export", script, folder.path("no/chart.bmp")}, "no/chart.bmp", "No such file or directory"},
        {{"--export", script, folder.path("plain/chart.png")}, "plain/chart.png", "Not a directory"},
        {{"--export", script, folder.path("full.jpg")}, "full.jpg", "No space left on device"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_orvilo(c.arguments, folder);
        EXPECT_EQ(run.status, 2) << c.named;
        EXPECT_EQ(line_count(run.standard_error), 1) << run.standard_error;
        EXPECT_NE(run.standard_error.find(c.named), std::string::npos) << run.standard_error;
        EXPECT_NE(run.standard_error.find(c.reason), std::string::npos) << run.standard_error;
    }
    // Only the two entries the test made may remain: no part of a chart, and the link itself still
    // in place after the failed write.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"full.jpg", "plain"}));
}

TEST(export_command, without_its_two_paths_it_shows_its_usage)
{
    ScratchDir folder;
    // The output path is left out.
    const ProgramRun run = run_orvilo({"--export", script}, folder);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.standard_error.find("--export SCRIPT OUTPUT"), std::string::npos) << run.standard_error;
}

} // namespace
