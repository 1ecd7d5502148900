// The jobs of a list draw at once in one process, each with a chart of its
// own, and write what one job drawing the lines in turn writes. Run under
// ThreadSanitizer by scripts/test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/export_list_jobs.h"
#include "output/output_test_support.h"

namespace {

const std::string fixtures = ORV_FIXTURES_DIR;

// Lines of every kind a job meets: small JPEG files on its own thread, a
// large one, the other formats, both languages, a series, a line that
// fails, two lines with one output.
std::string list_into(const ScratchDir& folder)
{
    const std::string english = "'" + fixtures + "/export_bytes.orv' ";
    const std::string hebrew = "'" + fixtures + "/export_bytes_hebrew.orv' ";
    const char* types[] = {"bar", "pie", "bar3d", "pie3d", "line"};
    std::string list;
    for (int i = 0; i < 10; ++i)
        list += (i % 2 ? hebrew : english) + "'" + folder.path("small " + std::to_string(i) + ".jpg") +
                "' --size 400x300 --type " + types[i % 5] + "\n";
    list += english + folder.path("large.jpg") + " --size 1600x1000 --series west --type pie\n";
    list += hebrew + folder.path("chart.png") + " --size 641x479\n";
    list += english + folder.path("chart.svg") + " --type line\n";
    list += hebrew + folder.path("chart.bmp") + " --type pie3d\n";
    list += english + folder.path("chart.orv") + " --type pie\n";
    list += english + folder.path("twice.jpg") + " --type bar\n";
    list += english + folder.path("missing/chart.png") + "\n";
    list += english + folder.path("twice.jpg") + " --type pie\n";
    return list;
}

struct ListRun {
    ListOutcome outcome;
    std::vector<std::string> names;
};

ListRun run_list(const ScratchDir& folder, int jobs)
{
    const std::string list = folder.write("charts.list", list_into(folder));
    ExportListReader reader;
    std::string problem;
    EXPECT_TRUE(reader.open(list.c_str(), &problem)) << problem;
    std::FILE* errors = std::tmpfile();
    ListProgress progress(errors, false);
    ListRun run{run_export_list(reader, jobs, progress), {}};
    std::fclose(errors);
    run.names = folder.names();
    return run;
}

TEST(export_list_jobs, several_jobs_write_what_one_job_writes)
{
    ScratchDir one_folder, four_folder;
    const ListRun one = run_list(one_folder, 1);
    const ListRun four = run_list(four_folder, 4);
    EXPECT_TRUE(one.outcome.output_missing);
    EXPECT_FALSE(one.outcome.wrong_line);
    EXPECT_TRUE(four.outcome.output_missing);
    EXPECT_FALSE(four.outcome.wrong_line);
    ASSERT_EQ(four.names, one.names);
    ASSERT_EQ(one.names.size(), 17u) << "the list's sixteen outputs and the list";
    for (const std::string& name : one.names) {
        // The list names the folder it is in.
        if (name != "charts.list") {
            EXPECT_EQ(read_bytes(four_folder.path(name)), read_bytes(one_folder.path(name))) << name;
        }
    }
}

} // namespace
