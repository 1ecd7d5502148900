// orvilo --export-list: each line of a list writes what --export of the
// same words writes, byte for byte, on one job or many; a line that fails
// says so in one line and the others go on; the status says the worst.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/guarded_run.h"
#include "output/output_test_support.h"

namespace {

using Words = std::vector<std::string>;

const std::string fixtures = ORV_FIXTURES_DIR;

// Each word in single quotes, as a program writing a list would quote it.
std::string quoted(const Words& words)
{
    std::string line;
    for (const std::string& word : words) {
        line += line.empty() ? "'" : " '";
        for (const char c : word)
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += "'";
    }
    return line;
}

GuardedRun run_in(const ScratchDir& folder, const Words& arguments, const std::string& input = {})
{
    RunPlace place{folder.path(""), std::nullopt};
    if (!input.empty())
        place.standard_input = input;
    place.seconds = 120;
    return guarded_run(arguments, without_display(), place);
}

std::vector<std::string> sorted_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Every format but PDF (which carries the time it was made, so no two
// exports of one match), every chart type and option, odd sizes, both
// languages, names that need quoting.
struct ListCase {
    Words words;
    std::string output() const { return words[1]; }
};

const ListCase byte_cases[] = {
    {{fixtures + "/export_bytes.orv", "bar.jpg", "--type", "bar", "--size", "400x300"}},
    {{fixtures + "/export_bytes.orv", "pie.png", "--type", "pie", "--size", "641x479", "--series", "south"}},
    {{fixtures + "/export_bytes_hebrew.orv", "hebrew.bmp", "--size", "97x61"}},
    {{fixtures + "/export_bytes.orv", "bar3d.svg", "--type", "bar3d", "--size", "800x600"}},
    {{fixtures + "/export_bytes_hebrew.orv", "line.svg", "--type", "line"}},
    {{fixtures + "/export_bytes.orv", "rewritten.orv", "--type", "pie3d", "--series", "West"}},
    // Large enough for the threads of --export, one thread in a list of several jobs.
    {{fixtures + "/export_bytes_pie_500.orv", "pie 500.jpg", "--size", "1150x600", "--type", "pie"}},
    {{fixtures + "/export_bytes.orv", "it's \"the\" $chart #1.jpeg", "--encoding", "cp1252"}},
    {{fixtures + "/export_bytes_hebrew.orv", "no ending", "--format", "jpg", "--size", "0x300"}},
    // Faces only the system's font rules find stand-ins for: the first line
    // chose the program's own configuration for the run, which would draw
    // these in other faces (font_configuration.h).
    {{fixtures + "/export_bytes_faces_not_installed.orv", "rules.png", "--size", "641x479"}},
    {{fixtures + "/export_bytes_faces_installed.orv", "installed.png", "--type", "pie"}},
    // The data from a spreadsheet's file beside a template script.
    {{fixtures + "/data_template.orv", "from data.png", "--data", fixtures + "/data_spreadsheet.csv",
      "--size", "400x300"}},
};

TEST(export_list, every_line_writes_the_bytes_of_its_own_export_on_one_job_or_many)
{
    ScratchDir alone, list_folder;
    std::string list;
    for (const ListCase& line : byte_cases) {
        Words arguments{"--export"};
        arguments.insert(arguments.end(), line.words.begin(), line.words.end());
        const GuardedRun run = run_in(alone, arguments);
        ASSERT_EQ(run.exit_code, 0) << quoted(line.words) << ": " << run.err;
        list += quoted(line.words) + "\n";
    }
    const std::string list_path = list_folder.write("charts.list", list);
    for (const char* jobs : {"1", "3"}) {
        ScratchDir folder;
        const GuardedRun run = run_in(folder, {"--export-list", list_path, "--jobs", jobs});
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, "");
        for (const ListCase& line : byte_cases) {
            const Bytes expected = read_bytes(alone.path(line.output()));
            ASSERT_FALSE(expected.empty()) << line.output();
            EXPECT_EQ(read_bytes(folder.path(line.output())), expected)
                << "--jobs " << jobs << ": " << line.output();
        }
    }
}

TEST(export_list, a_failed_line_says_so_in_one_line_and_the_status_tells_the_worst)
{
    ScratchDir folder;
    std::filesystem::copy_file(fixtures + "/export_bytes.orv", folder.path("good.orv"));
    std::filesystem::copy_file(fixtures + "/data_template.orv", folder.path("template.orv"));
    folder.write("data.csv", "Month,North\nJan,10\nFeb,1,200\n");
    const std::string bad = fixtures + "/export_list_bad_script.orv";
    struct Case {
        std::string list;
        int status;
        std::string errors; // in any order, as several jobs finish them
    };
    const Case cases[] = {
        {"good.orv a.png\n# good.orv missing/a.png\n\n   \ngood.orv b.bmp --size 97x61\n", 0, ""},
        {"good.orv a.png\ngood.orv missing/b.png\n", 2,
         "charts.list:2: cannot write missing/b.png: No such file or directory\n"},
        {"good.orv missing/b.png\ngood.orv a.png --type nope\n", 1,
         "charts.list:1: cannot write missing/b.png: No such file or directory\n"
         "charts.list:2: unknown chart type 'nope' (bar, pie, bar3d, pie3d or line)\n"},
        {"none.orv a.png\ngood.orv b.png\n", 1, "charts.list:1: none.orv:0: file error or file not found.\n"},
        // The script's own words for its reader stay out of the one line.
        {quoted({bad, "a.png"}) + "\n", 1, "charts.list:1: " + bad + ":7: '=' expected.\n"},
        {"good.orv a.png --series East\n", 1,
         "charts.list:1: --series East: batch command error - series does not exist\n"},
        {"good.orv 'a.png\n", 1, "charts.list:1: a single quote is not closed\n"},
        // The last line needs no line feed; a line too long for any list is
        // not held whole, and the next line is read after it.
        {"good.orv a.png", 0, ""},
        {"good.orv " + std::string(70000, 'a') + ".png\ngood.orv b.png\n", 1,
         "charts.list:1: a line longer than 65536 bytes\n"},
        // Told by the export of its own that a chart in other faces takes.
        {"good.orv a.png\n" + quoted({fixtures + "/export_bytes_faces_not_installed.orv", "missing/c.png"}) +
             "\n",
         2, "charts.list:2: cannot write missing/c.png: No such file or directory\n"},
        {"good.orv\n", 1,
         "charts.list:1: not an export: --export SCRIPT OUTPUT [--type TYPE] [--series NAME] [--size WxH] "
         "[--encoding ENCODING] [--format FORMAT] [--data FILE] [--data-format FORMAT]\n"},
        {"good.orv a.txt\n", 1,
         "charts.list:1: a.txt: the name must end in .bmp, .jpg, .jpeg, .png, .svg, .pdf or .orv, or "
         "--format "
         "must give the format\n"},
        {"good.orv a.png --size\n", 1, "charts.list:1: '--size' needs a value\n"},
        {"- a.png\n", 1,
         "charts.list:1: a script on standard input (-) is not taken in a list: name its file\n"},
        // A data file: its error at its row, the script's own data beside it,
        // standard input that several lines cannot share.
        {"template.orv a.png --data data.csv\n", 1,
         "charts.list:1: data.csv:3: number of series does not agree with previous declaration.\n"},
        {"good.orv a.png --data data.csv\n", 1,
         "charts.list:1: good.orv has data lines of its own, and --data data.csv would take their place; "
         "leave "
         "one of them out\n"},
        {"template.orv a.png --data -\n", 1,
         "charts.list:1: a data file on standard input (-) is not taken in a list: name its file\n"},
        {"good.orv good.png\ngood.orv good.orv.png\ngood.orv good.orv --size 10x10\n", 1,
         "charts.list:3: good.orv: --size has no meaning for a script, which has no size\n"},
    };
    for (const Case& c : cases) {
        const std::string list = folder.write("charts.list", c.list);
        const GuardedRun run = run_in(folder, {"--export-list", "charts.list", "--jobs", "4"});
        EXPECT_EQ(run.exit_code, c.status) << c.list << run.err;
        EXPECT_EQ(sorted_lines(run.err), sorted_lines(c.errors)) << c.list;
    }
    EXPECT_FALSE(read_bytes(folder.path("a.png")).empty());
    EXPECT_FALSE(read_bytes(folder.path("b.bmp")).empty());
}

TEST(export_list, a_list_that_cannot_be_read_or_a_wrong_command_line_is_a_usage_error)
{
    ScratchDir folder;
    folder.write("charts.list", "");
    struct Case {
        Words arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"--export-list", "none.list"},
         "orvilo: --export-list: cannot read none.list: No such file or directory\n"},
        {{"--export-list", "."}, "orvilo: --export-list: cannot read .: Is a directory\n"},
        {{"--export-list", "charts.list", "--jobs", "0"},
         "orvilo: --export-list: bad job count '0' (a whole number from 1)\n"},
        {{"--export-list", "charts.list", "--jobs", "2x"},
         "orvilo: --export-list: bad job count '2x' (a whole number from 1)\n"},
        {{"--export-list", "charts.list", "--type", "bar"},
         "orvilo: usage: orvilo --export-list LIST [--jobs N]\nTry 'orvilo --help'.\n"},
        {{"--export-list"}, "orvilo: usage: orvilo --export-list LIST [--jobs N]\nTry 'orvilo --help'.\n"},
    };
    for (const Case& c : cases) {
        const GuardedRun run = run_in(folder, c.arguments);
        EXPECT_EQ(run.exit_code, 2) << c.arguments[1];
        EXPECT_EQ(run.err, c.error);
    }
    // An empty list is no error: nothing to draw.
    const GuardedRun empty = run_in(folder, {"--export-list", "charts.list"});
    EXPECT_EQ(empty.exit_code, 0);
    EXPECT_EQ(empty.err, "");
}

TEST(export_list, standard_input_holds_the_list_and_standard_output_takes_charts_on_one_job)
{
    const std::string script = fixtures + "/export_bytes.orv";
    ScratchDir folder;
    const GuardedRun png = run_in(folder, {"--export", script, "-", "--format", "png", "--size", "200x100"});
    const GuardedRun bmp = run_in(folder, {"--export", script, "-", "--format", "bmp", "--type", "pie"});
    ASSERT_EQ(png.exit_code, 0);
    ASSERT_EQ(bmp.exit_code, 0);
    const std::string list = quoted({script, "-", "--format", "png", "--size", "200x100"}) + "\n" +
                             quoted({script, "-", "--format", "bmp", "--type", "pie"}) + "\n" +
                             quoted({script, "file.jpg"}) + "\n";
    const GuardedRun one_job = run_in(folder, {"--export-list", "-", "--jobs", "1"}, list);
    EXPECT_EQ(one_job.exit_code, 0) << one_job.err;
    EXPECT_EQ(one_job.out, png.out + bmp.out) << "the charts in the list's order";
    EXPECT_FALSE(read_bytes(folder.path("file.jpg")).empty());

    const GuardedRun jobs = run_in(folder, {"--export-list", "-", "--jobs", "2"}, list);
    EXPECT_EQ(jobs.exit_code, 1);
    EXPECT_EQ(jobs.out, "");
    const std::string refusal =
        ": standard output (-) as an output needs --jobs 1, so the charts come out in order";
    EXPECT_EQ(sorted_lines(jobs.err), sorted_lines("<stdin>:1" + refusal + "\n<stdin>:2" + refusal + "\n"));
}

TEST(export_list, lines_naming_the_same_output_write_it_in_the_lists_order)
{
    const std::string script = fixtures + "/export_bytes.orv";
    ScratchDir folder;
    ASSERT_EQ(
        run_in(folder, {"--export", script, "last.png", "--type", "line", "--size", "300x200"}).exit_code, 0);
    // Many slow lines before the last one, spelt in other ways, so that a
    // job drawing a later line would finish first if it did not wait.
    std::string list;
    for (int i = 0; i < 24; ++i) {
        const char* spelling = i % 3 == 0 ? "same.png" : i % 3 == 1 ? "./same.png" : "sub/../same.png";
        list += quoted({script, spelling, "--type", i % 2 ? "pie3d" : "bar3d", "--size", "2000x1200"}) + "\n";
    }
    list += quoted({script, "same.png", "--type", "line", "--size", "300x200"}) + "\n";
    const std::string path = folder.write("charts.list", list);
    std::filesystem::create_directory(folder.path("sub"));
    const GuardedRun run = run_in(folder, {"--export-list", path, "--jobs", "6"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(read_bytes(folder.path("same.png")), read_bytes(folder.path("last.png")));
}

} // namespace
