// Start-up on a display that cannot be opened: Qt would abort before the
// script is read; the program falls back to running without a display.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "cli/guarded_run.h"
#include "support/scratch_dir.h"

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

std::vector<UnusableDisplay> unusable_displays()
{
    return {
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

} // namespace
