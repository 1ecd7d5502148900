// The program started with standard streams closed (orvilo chart.orv 2>&-),
// on an X display of the test's own: the number of a closed stream must not
// go to the X server's socket or a file, or a line meant for standard error
// lands in the X protocol stream and the program waits for good.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "cli/guarded_run.h"
#include "output/output_test_support.h"
#include "output/x_display.h"
#include "support/scratch_dir.h"

namespace {

constexpr int run_seconds = 20;
constexpr int xdotool_timeout_ms = 5000;

const std::string batch_script =
    "[Declarations]\nMain_Title = Nightly\n[Data]\nQ1 = 120, 85\nQ2 = 135, 90\n"
    "[Batch]\nGenerate_Bitmap good.bmp 40 30\nGenerate_Bitmap nowhere/x.bmp 40 30\n"
    "Exit\n";
const std::string bad_script = "[Declarations]\nError_Message = Ask Dana\n[Data]\nno equals here\n";

// Standard error closed, alone or with the others; and the other two, with
// standard error left to tell what it should.
const std::vector<std::vector<int>> closed_sets = {{2}, {1, 2}, {0, 1, 2}, {0, 1}};

std::string named(const std::vector<int>& closed)
{
    std::string text = "closed:";
    for (int descriptor : closed)
        text += " " + std::to_string(descriptor);
    return text;
}

bool is_closed(const std::vector<int>& closed, int descriptor)
{
    return std::find(closed.begin(), closed.end(), descriptor) != closed.end();
}

class closed_streams : public testing::Test {
protected:
    static void SetUpTestSuite() { display_ = new PrivateXDisplay; }
    static void TearDownTestSuite()
    {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(display_->ready()) << display_->problem().toStdString(); }

    std::vector<RunSetting> on_the_display() const
    {
        return {{"DISPLAY", display_->name().toStdString()},
                {"QT_QPA_PLATFORM", "xcb"},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"XDG_CONFIG_HOME", config_.path("")}};
    }
    GuardedRun run(const std::string& script, const std::vector<int>& closed) const
    {
        RunPlace place;
        place.directory = folder_.path("");
        place.seconds = run_seconds;
        place.closed_descriptors = closed;
        return guarded_run({script}, on_the_display(), place);
    }

    static PrivateXDisplay* display_;
    ScratchDir folder_;
    ScratchDir config_;
};

PrivateXDisplay* closed_streams::display_ = nullptr;

TEST_F(closed_streams, a_batch_run_whose_output_fails_ends_with_status_2_in_time)
{
    const std::string script = folder_.write("nightly.orv", batch_script);
    for (const std::vector<int>& closed : closed_sets) {
        SCOPED_TRACE(named(closed));
        const GuardedRun batch = run(script, closed);
        EXPECT_FALSE(batch.hung) << "the line for the output that failed went to the X server";
        EXPECT_EQ(batch.exit_code, 2) << batch.err;
        // Only what was meant for each stream, or nothing where it was closed.
        EXPECT_EQ(batch.out, "");
        if (!is_closed(closed, 2)) {
            EXPECT_EQ(batch.err, "orvilo: cannot write nowhere/x.bmp: No such file or directory\n");
        }
        const Bytes written = read_bytes(folder_.path("good.bmp"));
        EXPECT_TRUE(written.size() > 2 && written[0] == 'B' && written[1] == 'M')
            << "the image has its own bytes";
        std::remove(folder_.path("good.bmp").c_str());
    }
}

// Someone at the display who closes the input-error box whenever one is up,
// until told to go.
class BoxCloser {
public:
    explicit BoxCloser(QProcessEnvironment environment)
        : thread_([this, environment] {
              while (!done_) {
                  QProcess xdotool;
                  xdotool.setProcessEnvironment(environment);
                  xdotool.start(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral("^Orvilo - ERROR$"),
                                 QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                 QStringLiteral("key"), QStringLiteral("Escape")});
                  if (!xdotool.waitForFinished(xdotool_timeout_ms))
                      xdotool.kill();
                  xdotool.waitForFinished();
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
          })
    {
    }
    ~BoxCloser()
    {
        done_ = true;
        thread_.join();
    }
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// The script's error report goes to standard error before the box shows,
// which a person closes; the run then ends with status 1.
TEST_F(closed_streams, a_script_that_cannot_be_read_shows_its_box_and_ends_with_status_1)
{
    const std::string script = folder_.write("bad.orv", bad_script);
    for (const std::vector<int>& closed : closed_sets) {
        SCOPED_TRACE(named(closed));
        GuardedRun opened;
        {
            const BoxCloser person(display_->environment());
            opened = run(script, closed);
        }
        EXPECT_FALSE(opened.hung) << "the report went to the X server, and the box never came";
        EXPECT_EQ(opened.exit_code, 1) << opened.err;
        EXPECT_EQ(opened.out, "");
        if (!is_closed(closed, 2)) {
            EXPECT_EQ(opened.err, script + ":4: '=' expected.\nAsk Dana\n");
        }
    }
}

} // namespace
