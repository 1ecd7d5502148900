// "-" as the script and as the output: a report generator pipes a script in
// and takes the chart from standard output, whatever the streams are.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "cli/guarded_run.h"
#include "model/graph.h"
#include "support/scratch_dir.h"

namespace {

// The program is run with its standard input and output joined to pipes, files, a never-ending
// writer or a pseudo-terminal, and the tests look at the exit code, the messages and the bytes
// that came out. A RunPlace carries the streams into guarded_run, either as text to pipe in or as
// descriptors the test opened and closes itself. Images are judged by decoding them and comparing
// their size, scripts by feeding them back to --check. Most tests draw the one fixture script
// named here.
const std::string script_path = ORV_FIXTURES_DIR "/output_regions.orv";

// A file that cannot be opened gives an empty string, so a missing output fails the comparison
// that follows.
std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Qt works out the format from the bytes; bytes it cannot decode give a null image of size 0 by 0,
// which equals none of the expected sizes.
QImage image_of(const std::string& bytes)
{
    return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

RunPlace piped_in(std::string script)
{
    RunPlace place;
    place.standard_input = std::move(script);
    return place;
}

// Descriptors of the test's own as the streams; -1 leaves a stream as it was.
RunPlace streams(int input, int output)
{
    RunPlace place;
    place.input_descriptor = input;
    place.output_descriptor = output;
    return place;
}

TEST(standard_streams, scripts_come_in_and_outputs_go_out_through_them)
{
    ScratchDir folder;
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool script_piped_in;
        std::string written_file; // empty: standard output
        std::string head;         // the format's first bytes
        QSize size;
    };
    const std::string script = script_path;
    // Rows without --size expect 1150 by 600, the size this script draws at. In the JPEG row
    // 201x103 comes out as 200 by 100.
    const Case cases[] = {
        {"pipe in, file out",
         {"--export", "-", folder.path("in.png")},
         true,
         "in.png",
         "\x89PNG",
         {1150, 600}},
        {"file in, pipe out",
         {"--export", script, "-", "--format", "png", "--size", "320x200"},
         false,
         "",
         "\x89PNG",
         {320, 200}},
        {"both", {"--export", "-", "-", "--format", "bmp"}, true, "", "BM", {1150, 600}},
        {"a JPEG keeps its rounding",
         {"--export", script, "-", "--format", "JPG", "--size", "201x103"},
         false,
         "",
         "\xFF\xD8",
         {200, 100}},
        {"--format wins over the ending",
         {"--export", script, folder.path("named.orv"), "--format", "png"},
         false,
         "named.orv",
         "\x89PNG",
         {1150, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunPlace place = c.script_piped_in ? piped_in(file_text(script_path)) : RunPlace{};
        const GuardedRun run = guarded_run(c.arguments, without_display(), place);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string bytes = c.written_file.empty() ? run.out : file_text(folder.path(c.written_file));
        // With a file as the output, standard output has to stay empty, or a stray line would end
        // up in whatever the caller pipes it to.
        if (!c.written_file.empty()) {
            EXPECT_EQ(run.out, "");
        }
        // The decoder accepts any format it knows, so only the first bytes prove that the
        // requested one was written.
        EXPECT_TRUE(bytes.starts_with(c.head)) << bytes.substr(0, 16);
        EXPECT_EQ(image_of(bytes).size(), c.size);
    }
}

TEST(standard_streams, a_script_piped_through_comes_out_as_the_same_chart)
{
    const GuardedRun original =
        guarded_run({"--check", "-"}, without_display(), piped_in(file_text(script_path)));
    // --type line changes the type the chart opens with, which shows that the script was written
    // anew and not just copied through.
    const GuardedRun rewritten = guarded_run({"--export", "-", "-", "--format", "orv", "--type", "line"},
                                             without_display(), piped_in(file_text(script_path)));
    ASSERT_EQ(rewritten.exit_code, 0) << rewritten.err;
    const GuardedRun check = guarded_run({"--check", "-"}, without_display(), piped_in(rewritten.out));
    ASSERT_EQ(check.exit_code, 0) << check.err;
    // The same chart, but for the type it opens with.
    std::string expected = original.out;
    const std::string bar_line = "default_graph: " + std::to_string(chart_bar) + "\n";
    // Without this stop a missing line would give npos to replace, which throws.
    ASSERT_NE(expected.find(bar_line), std::string::npos) << expected;
    expected.replace(expected.find(bar_line), bar_line.size(),
                     "default_graph: " + std::to_string(chart_line) + "\n");
    EXPECT_EQ(check.out, expected);
}

TEST(standard_streams, standard_output_needs_a_format_it_has_no_ending_for)
{
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--export", script_path, "-"}, {"--export", script_path, "-", "--format", "gif"}}) {
        const GuardedRun run = guarded_run(arguments, without_display());
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("bmp, jpg, jpeg, png, svg, pdf or orv"), std::string::npos) << run.err;
    }
}

TEST(standard_streams, check_reads_standard_input_and_names_it_in_its_reports)
{
    const GuardedRun good =
        guarded_run({"--check", "-"}, without_display(), piped_in(file_text(script_path)));
    EXPECT_EQ(good.exit_code, 0) << good.err;
    EXPECT_NE(good.out.find("rows: 6\n"), std::string::npos) << good.out;

    const GuardedRun bad = guarded_run({"--check", "-"}, without_display(), piped_in("[Data]\nJan 4\n"));
    EXPECT_EQ(bad.exit_code, 1);
    EXPECT_TRUE(bad.err.starts_with("<stdin>:2: ")) << bad.err;

    ScratchDir folder;
    // Only a bare - means the stream; a file that really has this name can still be reached as
    // ./-.
    folder.write("-", file_text(script_path));
    const GuardedRun file_named_dash =
        guarded_run({"--check", "./-"}, without_display(), RunPlace{folder.path(""), std::nullopt});
    EXPECT_EQ(file_named_dash.exit_code, 0) << file_named_dash.err;
}

// Blank lines for ever, as "yes ''" writes them, until the reader goes away.
class EndlessInput {
public:
    EndlessInput()
    {
        // A write to a pipe nobody reads raises SIGPIPE, which would end the whole test process;
        // ignored, it makes write return -1 and the loop below stops.
        std::signal(SIGPIPE, SIG_IGN);
        if (::pipe2(ends, O_CLOEXEC) != 0)
            std::abort();
        // The writing needs its own thread because a pipe holds little: write blocks once it is
        // full, and the test has to go on to start the program that empties it.
        writer = std::thread([this] {
            const std::string lines(65536, '\n');
            while (::write(ends[1], lines.data(), lines.size()) > 0) {
            }
        });
    }
    // The order matters. The writer may be blocked on a full pipe, and closing the last read end
    // is what makes its write fail; joining first would wait for ever. The write end closes only
    // after the thread is done with it, and SIGPIPE gets its default back last, when no write can
    // raise it.
    ~EndlessInput()
    {
        ::close(ends[0]);
        writer.join();
        ::close(ends[1]);
        std::signal(SIGPIPE, SIG_DFL);
    }
    int read_end() const { return ends[0]; }

private:
    int ends[2] = {-1, -1};
    // The thread works on this object's own descriptors, so the object must stay where it is; the
    // thread member and the destructor keep it from being copied or moved.
    std::thread writer;
};

// 64 MiB take a while through a pipe, most of all under the sanitizers.
RunPlace endless_place(const EndlessInput& input)
{
    RunPlace place = streams(input.read_end(), -1);
    place.seconds = 120;
    return place;
}

TEST(standard_streams, an_endless_input_stops_at_the_size_limit)
{
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--check", "-"}, {"--export", "-", "-", "--format", "png"}}) {
        // Each run gets a new pipe and writer, so the second one starts with nothing consumed.
        EndlessInput input;
        const GuardedRun run = guarded_run(arguments, without_display(), endless_place(input));
        EXPECT_FALSE(run.hung);
        EXPECT_EQ(run.exit_code, 1) << run.err;
        EXPECT_EQ(run.out, "");
        // The input is nothing but line breaks, so one byte is one line and the line number equals
        // the limit in bytes: 64 * 1024 * 1024 = 67108864.
        EXPECT_TRUE(run.err.starts_with("<stdin>:67108864: script too long.")) << run.err;
    }
}

// A pseudo-terminal, as a person's shell would give the program.
class Terminal {
public:
    Terminal()
    {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process. If a step fails, device stays -1, which the test checks before using it.
        controller = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
            return;
        device = ::open(::ptsname(controller), O_RDWR | O_NOCTTY);
    }
    ~Terminal()
    {
        if (device >= 0)
            ::close(device);
        if (controller >= 0)
            ::close(controller);
    }
    int device = -1;
    // Whether anything reached the screen.
    bool shows_something() const
    {
        // With a timeout of 0 this only sees what has already arrived, so ask after the run has
        // ended. The device end is still open here, so poll cannot answer because of a hang-up.
        pollfd waiting{controller, POLLIN, 0};
        return ::poll(&waiting, 1, 0) == 1;
    }

private:
    int controller = -1;
};

TEST(standard_streams, a_terminal_gives_no_script_and_takes_no_image)
{
    Terminal terminal;
    ASSERT_GE(terminal.device, 0);
    const GuardedRun check = guarded_run({"--check", "-"}, without_display(), streams(terminal.device, -1));
    EXPECT_EQ(check.exit_code, 2);
    EXPECT_EQ(check.err,
              "orvilo: --check: standard input is a terminal; pipe a script in or name its file\n");
    // The script comes from a file this time, so the terminal is refused as the source of the
    // data, and the message has to say so.
    const GuardedRun data =
        guarded_run({"--check", script_path, "--data", "-"}, without_display(), streams(terminal.device, -1));
    EXPECT_EQ(data.exit_code, 2);
    EXPECT_EQ(data.err, "orvilo: --check: standard input is a terminal; pipe the data in or name its file\n");

    const GuardedRun image = guarded_run({"--export", script_path, "-", "--format", "png"}, without_display(),
                                         streams(-1, terminal.device));
    EXPECT_EQ(image.exit_code, 2);
    EXPECT_NE(image.err.find("standard output is a terminal"), std::string::npos) << image.err;
    // This has to come before the export below, whose text does reach the terminal and is never
    // read off it.
    EXPECT_FALSE(terminal.shows_something());

    // A script is text, fit to be read where it lands.
    const GuardedRun script = guarded_run({"--export", script_path, "-", "--format", "orv"},
                                          without_display(), streams(-1, terminal.device));
    EXPECT_EQ(script.exit_code, 0) << script.err;
    EXPECT_TRUE(terminal.shows_something());
}

// ">> file" appends after what the file held, and ">> script" would append
// the image to its own script, which is refused as naming it would be.
TEST(standard_streams, standard_output_is_written_where_it_stands_and_never_into_the_script)
{
    ScratchDir folder;
    const std::string log = folder.write("log", "head\n");
    const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(appending, 0);
    const GuardedRun run = guarded_run({"--export", script_path, "-", "--format", "png"}, without_display(),
                                       streams(-1, appending));
    ::close(appending);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const std::string written = file_text(log);
    ASSERT_TRUE(written.starts_with("head\n"));
    // The image starts after the five bytes of "head\n".
    EXPECT_EQ(image_of(written.substr(5)).size(), QSize(1150, 600));

    const std::string script_text = file_text(script_path);
    const std::string own = folder.write("own.orv", script_text);
    const int into_script = ::open(own.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(into_script, 0);
    // The script is once named on the command line and once only piped in; in the second case no
    // path is given, so the refusal has to come from both streams being the same file.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--export", own, "-", "--format", "bmp"}, {"--export", "-", "-", "--format", "bmp"}}) {
        // Opened anew for each run, because the child shares the read position and would leave it
        // at the end of the script for the next one.
        const int from_script = ::open(own.c_str(), O_RDONLY | O_CLOEXEC);
        const GuardedRun refused =
            guarded_run(arguments, without_display(), streams(from_script, into_script));
        ::close(from_script);
        EXPECT_EQ(refused.exit_code, 2);
        EXPECT_EQ(refused.err, "orvilo: cannot write <stdout>: it is the script the chart is drawn from\n");
    }
    ::close(into_script);
    // Refusing is not enough: not one byte may have been appended before the program noticed.
    EXPECT_EQ(file_text(own), script_text);
}

} // namespace
