// A script named by bytes that are not UTF-8 opens in the window as it does
// for --check: the name is kept as the system gave it, and so are the
// working folder's and those of the files the batch writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/guarded_run.h"
#include "support/scratch_dir.h"

namespace {

TEST(file_names, the_window_opens_a_name_that_is_not_utf8)
{
    ScratchDir folder;
    const std::string good =
        folder.write("g\xff.orv", "[Data]\na = 1\n[Batch]\nGenerate_Bitmap out.bmp, 40, 30\nExit\n");
    const GuardedRun opened =
        guarded_run({good}, without_display(), RunPlace{folder.path(""), std::nullopt, 20});
    EXPECT_EQ(opened.exit_code, 0) << opened.err;
    EXPECT_EQ(opened.err, "");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"g\xff.orv", "out.bmp"}));

    const std::string bad = folder.write("b\xff.orv", "[Data]\nno equals\n");
    const GuardedRun refused = guarded_run({bad}, without_display());
    EXPECT_EQ(refused.exit_code, 1);
    // Printed, the byte that is not UTF-8 is escaped as every such byte is.
    EXPECT_EQ(refused.err, folder.path("b\\xff.orv") + ":2: '=' expected.\n");
}

// Names relative to a working folder whose own name is not UTF-8, or that
// are not UTF-8 themselves, and the image the batch names in the same way,
// written in the working folder; under every locale, as the name's bytes
// do not depend on one.
TEST(file_names, relative_names_and_working_folders_keep_their_bytes)
{
    struct Case {
        const char* folder;   // where the script lies and the program runs
        const char* script;   // its name there
        std::string argument; // how the command line names it; empty: by the full path
    };
    const Case cases[] = {
        {"", "caf\xe9\xff.orv", "caf\xe9\xff.orv"},
        {"dir\xff", "a.orv", "a.orv"},
        {"dir\xff", "a.orv", ""},
        {"dir\xff", "a.orv", "../dir\xff/./a.orv"},
        {"dir\xff", "caf\xe9.orv", "caf\xe9.orv"},
    };
    const std::string script = "[Data]\na = 1\n[Batch]\nGenerate_Bitmap out\xfe.bmp, 40, 30\nExit\n";
    for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8"}) {
        for (const Case& each : cases) {
            ScratchDir scratch;
            const std::filesystem::path folder = scratch.path() / each.folder;
            std::filesystem::create_directories(folder);
            const std::string folder_part = *each.folder ? std::string(each.folder) + "/" : "";
            const std::string path = scratch.write(folder_part + each.script, script);
            const std::string argument = each.argument.empty() ? path : each.argument;
            std::vector<RunSetting> settings = without_display();
            settings.push_back({"LC_ALL", locale});
            RunPlace place;
            place.directory = folder.string();
            const std::string seen = std::string(locale) + " " + folder.string() + " " + argument;

            const GuardedRun checked = guarded_run({"--check", argument}, settings, place);
            EXPECT_EQ(checked.exit_code, 0) << seen << ": " << checked.err;

            const GuardedRun opened = guarded_run({argument}, settings, place);
            EXPECT_EQ(opened.exit_code, 0) << seen;
            EXPECT_EQ(opened.err, "") << seen;
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / "out\xfe.bmp")) << seen;
        }
    }
}

} // namespace
