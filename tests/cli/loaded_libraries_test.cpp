// The commands that need no window never load Qt Widgets, Qt's printing
// support or the window's module; the window itself loads the module, and
// Qt's printing support, libcups and the printing module only once it
// prints. The dynamic loader's own account of what it opened
// (LD_DEBUG=libs) is read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "output/output_test_support.h"

namespace {

const std::vector<std::string> window_only_libraries = {"libQt6Widgets", "orvilo-window.so"};
const std::vector<std::string> printing_only_libraries = {"libQt6PrintSupport", "libcups",
                                                          "orvilo-printing.so"};

// What the loader said it opened while the program ran with these arguments.
std::string loader_account(const std::vector<std::string>& arguments, const std::string& directory = {})
{
    setenv("LD_DEBUG", "libs", 1);
    const ProgramRun run = run_program(arguments, directory);
    unsetenv("LD_DEBUG");
    return run.err;
}

void expect_none_loaded(const std::string& account, const std::vector<std::string>& libraries,
                        const std::string& run)
{
    for (const std::string& library : libraries)
        EXPECT_EQ(account.find(library), std::string::npos) << run << " loaded " << library;
}

void expect_all_loaded(const std::string& account, const std::vector<std::string>& libraries,
                       const std::string& run)
{
    for (const std::string& library : libraries)
        EXPECT_NE(account.find(library), std::string::npos) << run << " did not load " << library;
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
        expect_none_loaded(account, window_only_libraries, arguments[0]);
        expect_none_loaded(account, printing_only_libraries, arguments[0]);
    }
}

TEST(loaded_libraries, the_window_loads_its_module_and_printing_only_for_a_print)
{
    ScratchDir folder;
    // No display: the empty window's run ends by itself once it is idle.
    const std::string window = loader_account({}, folder.path(""));
    expect_all_loaded(window, window_only_libraries, "the window");
    expect_none_loaded(window, printing_only_libraries, "the window");

    // A spooler that is not there: the print fails, but only once the
    // printing module has tried it.
    const std::string script =
        folder.write("print.orv", "[Declarations]\n[Data]\nA = 1\n[Batch]\nPrint\nExit\n");
    setenv("CUPS_SERVER", folder.path("no-spooler.sock").c_str(), 1);
    const std::string printing = loader_account({script}, folder.path(""));
    unsetenv("CUPS_SERVER");
    expect_all_loaded(printing, window_only_libraries, "a print");
    expect_all_loaded(printing, printing_only_libraries, "a print");
}

} // namespace
