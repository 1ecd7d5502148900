// The chart written to a script file: the writer's bytes on the disk, and a
// save that fails leaving the file it was to replace as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "model/reset_model.h"
#include "output/output_test_support.h"
#include "output/script_file.h"
#include "script/read_script.h"
#include "support/test_chart.h"

namespace {

// Each test starts from a small chart read out of chart.orv in its own folder. That file is also
// the one the read-only test tries to replace.
class script_file : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string text = "[Declarations]\nMain_Title = Sales\nSeries_Names = North, South\n"
                                 "[Data]\nQ1 = 1234567, 0.0000005\nQ2 = 3, 4\n";
        const std::string script = folder.path("chart.orv");
        write_bytes(script, Bytes(text.begin(), text.end()));
        reset_model(graph);
        // The language switch is a global beside graph, so it is set here and not left as an
        // earlier test had it.
        hebrew = 0;
        run = read_script(graph, script.c_str());
        ASSERT_EQ(run.error, 0);
    }

    // The expected bytes come from script_text itself: the tests compare the file with the
    // writer's text and do not judge its format.
    Bytes written_text(int type) const
    {
        const std::string text = script_text(graph, run, type);
        return Bytes(text.begin(), text.end());
    }

    ScratchDir folder;
    ScriptRun run;
};

// The old file holds 20000 bytes, so a write that did not cut it off would leave x's behind the
// text. The list of names shows that no helper file stays in the folder.
TEST_F(script_file, replaces_a_longer_file_with_the_writers_bytes_alone)
{
    const std::string path = folder.path("saved.orv");
    write_bytes(path, Bytes(20000, 'x'));
    const OutputResult result = write_script_file(path.c_str(), graph, run, chart_pie);
    EXPECT_TRUE(result.ok()) << result.problem;
    EXPECT_EQ(result.code, script_file_written);
    EXPECT_EQ(read_bytes(path), written_text(chart_pie));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"chart.orv", "saved.orv"}));
}

TEST_F(script_file, a_missing_folder_is_not_written_and_named)
{
    const std::string path = folder.path("gone/saved.orv");
    const OutputResult result = write_script_file(path.c_str(), graph, run, chart_bar);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.code, script_file_not_written);
    EXPECT_EQ(result.problem, "cannot write " + path + ": No such file or directory");
}

// The rights are lowered only inside the inner block, and what the checks need is kept in
// variables outside it.
TEST_F(script_file, a_read_only_folder_keeps_the_old_file_as_it_was)
{
    const std::string path = folder.path("chart.orv");
    const Bytes old = read_bytes(path);
    const std::string directory = path.substr(0, path.rfind('/'));
    chmod(directory.c_str(), 0555);
    bool still_writable = false;
    OutputResult result;
    {
        OrdinaryUserRights rights;
        still_writable = may_write_into(directory);
        result = write_script_file(path.c_str(), graph, run, chart_line);
    }
    // Restored before the skip or a check can leave the test, so the folder is writable again on
    // every path.
    chmod(directory.c_str(), 0755);
    // Where mode 0555 does not stop the write, the save may succeed and the checks below would not
    // apply.
    if (still_writable)
        GTEST_SKIP() << "running with rights that write into any folder";
    EXPECT_FALSE(result.ok());
    // Only the start of the message is fixed; the system's reason after the colon is left open.
    EXPECT_NE(result.problem.find("cannot write " + path + ": "), std::string::npos) << result.problem;
    EXPECT_EQ(read_bytes(path), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"chart.orv"});
}

} // namespace
