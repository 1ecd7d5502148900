// Messages that say what happened, not a neighbouring failure's words.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "cli/guarded_run.h"
#include "support/scratch_dir.h"

namespace {

// Provokes failures that could easily be reported in another failure's words and compares the
// whole error text and the exit status with what is expected. The runs go through guarded_run
// without a display, some of them under a resource limit that run_with_limit sets on this process
// so that the child inherits it. Scripts come from one fixture or are written into a scratch
// folder.
const std::string regions = ORV_FIXTURES_DIR "/output_regions.orv";

// The limit holds for the program started meanwhile; this process writes
// and allocates nothing then.
GuardedRun run_with_limit(int resource, rlim_t limit, const std::vector<std::string>& arguments,
                          const RunPlace& place = {})
{
    rlimit saved{};
    getrlimit(resource, &saved);
    rlimit limited = saved;
    // Lowers only the soft limit. The hard limit stays as it was, so an unprivileged process may
    // raise the soft one again afterwards.
    limited.rlim_cur = limit;
    setrlimit(resource, &limited);
    const GuardedRun run = guarded_run(arguments, without_display(), place);
    // Has to happen before anything is checked, or the limit would also bind the rest of the
    // suite.
    setrlimit(resource, &saved);
    return run;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_space_is_the_sanitizer_s = true; // it reserves far more than any limit
#else
constexpr bool address_space_is_the_sanitizer_s = false;
#endif

TEST(messages, a_series_named_on_the_command_line_is_blamed_not_the_script)
{
    const GuardedRun run =
        guarded_run({"--export", regions, "unwritten.png", "--series", "East"}, without_display());
    EXPECT_EQ(run.exit_code, 1);
    // The message names the option and its value, with no script path or line number.
    EXPECT_EQ(run.err, "orvilo: --export: --series East: batch command error - series does not exist\n");
}

TEST(messages, a_file_size_limit_is_not_a_full_disk)
{
    ScratchDir folder;
    const GuardedRun run = run_with_limit(RLIMIT_FSIZE, 4096, {"--export", regions, folder.path("big.bmp")});
    // By default SIGXFSZ ends a process that writes past the limit, so signal 0 shows that the
    // write failed with an error the program could report.
    EXPECT_EQ(run.signal, 0) << "SIGXFSZ must not end the run before it can say why";
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "orvilo: cannot write " + folder.path("big.bmp") + ": File too large\n");
    // The part of the image written before the limit was met must be removed again.
    EXPECT_TRUE(folder.names().empty());
}

// Standard output sent to a file (orvilo --export s.orv - > so.bmp) meets
// the limit as a named file does: a line and the command's own status.
TEST(messages, a_file_size_limit_on_standard_output_is_told_as_for_a_file)
{
    // The status depends on the command: the failed write is 2 for --export and 1 for --check. The
    // limit of 16 bytes is less than the check prints.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        rlim_t limit;
        int status;
        std::string line;
    } cases[] = {
        {"an image",
         {"--export", regions, "-", "--format", "bmp"},
         4096,
         2,
         "orvilo: cannot write <stdout>: File too large\n"},
        {"the check's lines", {"--check", regions}, 16, 1, "orvilo: cannot write to standard output\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir folder;
        const int output = open(folder.path("so").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(output, 0);
        RunPlace place;
        place.output_descriptor = output;
        const GuardedRun run = run_with_limit(RLIMIT_FSIZE, c.limit, c.arguments, place);
        // guarded_run leaves the caller's descriptor open, so it is closed here, once for each
        // case.
        close(output);
        EXPECT_EQ(run.signal, 0) << "SIGXFSZ must not end the run before it can say why";
        EXPECT_EQ(run.exit_code, c.status);
        EXPECT_EQ(run.err, c.line);
    }
}

TEST(messages, an_image_memory_cannot_hold_is_not_one_of_a_wrong_size)
{
    if (address_space_is_the_sanitizer_s)
        GTEST_SKIP() << "the sanitizer cannot run under an address-space limit";
    ScratchDir folder;
    // Room for the program and a small chart, not for 128 MB of pixels (the
    // export loads no window code, so it needs well under 100 MiB itself).
    constexpr rlim_t address_space = rlim_t{120} << 20;
    const std::string image = folder.path("chart.png");
    // A trial under the same limit with a small image. The two runs differ only in --size, so when
    // this one succeeds, a failure of the next is due to the image.
    if (run_with_limit(RLIMIT_AS, address_space, {"--export", regions, image, "--size", "100x100"})
            .exit_code != 0)
        GTEST_SKIP() << "the program needs more address space than the limit leaves here";
    // 16000 x 2000 is 32,000,000 pixels, at 4 bytes each 128,000,000 bytes, more than the whole
    // limit of 120 x 1,048,576 = 125,829,120.
    const GuardedRun run =
        run_with_limit(RLIMIT_AS, address_space, {"--export", regions, image, "--size", "16000x2000"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "orvilo: cannot write " + image +
                           ": there is not enough memory for an image of 16000 x 2000 pixels\n");
}

TEST(messages, script_problems_have_messages_of_their_own_with_their_line)
{
    std::string long_batch = "[Data]\na = 1\n[Batch]\n";
    for (int i = 0; i < 21; ++i)
        long_batch += "Generate_Bitmap abcdefghij.bmp\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::string report;
    };
    // The UTF-16 bytes contain zeros, at which a string built from the bare literal would stop, so
    // the length is given: 2 bytes of byte order mark and 6 characters of 2 bytes make 14.
    const Case cases[] = {
        {"a batch section over 500 bytes", long_batch,
         ":24: batch section too long. no more than 500 bytes of batch commands.\n"},
        {"a UTF-16 script", std::string("\xFF\xFE[\0D\0a\0t\0a\0]\0", 14),
         ":1: script is UTF-16 text. save it as ANSI text.\n"},
    };
    ScratchDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string script = folder.write("s.orv", c.bytes);
        const GuardedRun run = guarded_run({"--check", script}, without_display());
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, script + c.report);
    }
}

} // namespace
