// Start-up on a display that cannot be opened: Qt would abort before the
// script is read, or wait for good on a display that never answers; the
// program falls back to running without a display.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "cli/guarded_run.h"
#include "support/scratch_dir.h"
#include "support/silent_listener.h"

namespace {

const std::string bad_script = "[Declarations]\nNo_Such_Key=1\n";
const std::string exported_script = ORV_FIXTURES_DIR "/output_regions.orv";
const std::string fallback_note = "running without one";

// A display number with no X server behind it on this machine.
std::string display_nobody_serves()
{
    for (int number = 917;; ++number) {
        if (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) != 0)
            return ":" + std::to_string(number);
    }
}

std::vector<RunSetting> with(std::vector<RunSetting> settings)
{
    std::vector<RunSetting> all = without_display();
    all.insert(all.end(), settings.begin(), settings.end());
    return all;
}

int count_of(const std::string& text, const std::string& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct UnusableDisplay {
    const char* what;
    std::vector<RunSetting> settings;
    bool says_it_fell_back;
};

// A stale forwarded X display: it takes the connection and never answers.
const SilentListener& silent_display()
{
    static const SilentListener listener(SilentListener::On::x_display_port);
    return listener;
}

std::vector<UnusableDisplay> unusable_displays()
{
    const std::string silent = silent_display().display();
    const RunSetting short_wait{"ORVILO_DISPLAY_TIMEOUT", "1"};
    return {
        {"a DISPLAY that never answers", with({{"DISPLAY", silent}, short_wait}), true},
        {"xcb named on a DISPLAY that never answers",
         with({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", silent}, short_wait}), true},
        {"a DISPLAY with no server", with({{"DISPLAY", display_nobody_serves()}}), true},
        {"an empty QT_QPA_PLATFORM", with({{"QT_QPA_PLATFORM", ""}}), false},
        {"Wayland where there is none", with({{"QT_QPA_PLATFORM", "wayland"}}), true},
        {"Wayland named beside a dead DISPLAY",
         with({{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", display_nobody_serves()}}), true},
    };
}

TEST(start_up, a_bad_script_is_reported_whatever_display_cannot_be_opened)
{
    ScratchDir folder;
    const std::string script = folder.write("bad.orv", bad_script);
    for (const UnusableDisplay& display : unusable_displays()) {
        SCOPED_TRACE(display.what);
        const GuardedRun run = guarded_run({script}, display.settings);
        EXPECT_FALSE(run.hung);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(script + ":2: syntax error."), std::string::npos) << run.err;
        EXPECT_EQ(count_of(run.err, fallback_note), display.says_it_fell_back ? 1 : 0) << run.err;
        EXPECT_EQ(count_of(run.err, "qt.qpa"), 0) << run.err;
    }
}

TEST(start_up, an_export_is_written_whatever_display_cannot_be_opened)
{
    ScratchDir folder;
    for (const UnusableDisplay& display : unusable_displays()) {
        SCOPED_TRACE(display.what);
        const std::string image = folder.path("chart.png");
        const GuardedRun run = guarded_run({"--export", exported_script, image}, display.settings);
        EXPECT_FALSE(run.hung);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(QImage(QString::fromStdString(image)).size(), QSize(1150, 600));
        std::remove(image.c_str());
    }
}

// The window's road and the batch's, on a display that never answers: the
// display is given up in the set time with one line, and the batch writes
// its file as with no display at all.
TEST(start_up, a_display_that_never_answers_is_given_up_and_the_batch_writes_its_file)
{
    ASSERT_TRUE(silent_display().listening());
    ScratchDir folder;
    const std::string script =
        folder.write("nightly.orv", "[Declarations]\nMain_Title = Nightly\n[Data]\nQ1 = 4\nQ2 = 6\n[Batch]\n"
                                    "Generate_Bitmap " +
                                        folder.path("chart.bmp") + " 64 48\nExit\n");
    const GuardedRun run = guarded_run(
        {script}, with({{"DISPLAY", silent_display().display()}, {"ORVILO_DISPLAY_TIMEOUT", "1"}}));
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "orvilo: cannot open the display " + silent_display().display() +
                           " (platform xcb): it did not answer within 1 second; running without one\n");
    EXPECT_EQ(QImage(QString::fromStdString(folder.path("chart.bmp"))).size(), QSize(64, 48));
    EXPECT_GT(silent_display().connections(), 0);
}

} // namespace
