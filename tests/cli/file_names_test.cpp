// A script named by bytes that are not UTF-8 opens in the window as it does
// for --check: the name is kept as the system gave it.
#include <gtest/gtest.h>

#include <string>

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

} // namespace
