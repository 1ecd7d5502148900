// The commands that need no window never load Qt Widgets, Qt's printing
// support or the window's module; the window itself loads the module. The
// dynamic loader's own account of what it opened (LD_DEBUG=libs) is read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "output/output_test_support.h"

namespace {

const std::vector<std::string> window_only_libraries = {"libQt6Widgets", "libQt6PrintSupport",
                                                        "orvilo-window.so"};

// What the loader said it opened while the program ran with these arguments.
std::string loader_account(const std::vector<std::string>& arguments, const std::string& directory = {})
{
    setenv("LD_DEBUG", "libs", 1);
    const ProgramRun run = run_program(arguments, directory);
    unsetenv("LD_DEBUG");
    return run.err;
}

TEST(loaded_libraries, the_commands_load_nothing_of_the_window)
{
    ScratchDir folder;
    const std::string script = ORV_FIXTURES_DIR "/export_bytes.orv";
    const std::vector<std::vector<std::string>> command_lines = {
        {"--version"},
        {"--help"},
        {"--check", script},
        {"--export", script, folder.path("chart.jpg")},
        {"--export", script, folder.path("chart.bmp"), "--type", "pie3d"},
    };
    for (const auto& arguments : command_lines) {
        const std::string account = loader_account(arguments);
        ASSERT_NE(account.find("libQt6Core"), std::string::npos) << arguments[0] << ": no loader account";
        for (const std::string& library : window_only_libraries)
            EXPECT_EQ(account.find(library), std::string::npos) << arguments[0] << " loaded " << library;
    }
}

TEST(loaded_libraries, the_window_loads_its_module)
{
    ScratchDir folder;
    // No display: the empty window's run ends by itself once it is idle.
    const std::string account = loader_account({}, folder.path(""));
    for (const std::string& library : window_only_libraries)
        EXPECT_NE(account.find(library), std::string::npos) << library;
}

} // namespace
