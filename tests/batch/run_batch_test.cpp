// The batch runner against a frame that records what it is asked to do: the
// outputs in their order with the chart type and series each one drew, the
// prints and the end of the run, and where a failing Series stops the run.
// How the frame waits for a print before the end is the window's
// (tests/shell/frame_alone_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_outputs.h"
#include "batch/run_batch.h"
#include "script/read_script.h"
#include "support/byte_stream.h"
#include "support/test_chart.h"

namespace {

// Turns each request of the run into a line of text, so a test can compare a whole run with a list
// of strings.
class RecordingFrame : public BatchOutputs {
public:
    // Outputs, prints and the end of the run share one list, so their order among each other is
    // checked too.
    std::vector<std::string> calls;
    std::vector<std::string> failures;
    // Outputs whose file name is this come back as not written.
    std::string failing_name;

    OutputResult copy_chart_to_clipboard(int width, int height) override
    {
        return output("copy", "", width, height);
    }
    OutputResult generate_file(OutputFormat format, const char* name, int width, int height) override
    {
        return output(format == OutputFormat::bitmap ? "bitmap"
                      : format == OutputFormat::jpeg ? "jpeg"
                                                     : "another format",
                      name, width, height);
    }
    void print_directly() override { calls.push_back("print"); }
    void note_failed_output(const OutputResult& result) override { failures.push_back(result.problem); }
    void end_run() override { calls.push_back("end of run"); }

private:
    // Reads the globals graph_type and graph.current_series at the moment of the call, which is
    // how the effect of an earlier Pie or Series command becomes visible. A bitmap b.bmp of width
    // 320 and height 0, drawn as type 2 with series 0, gives "bitmap b.bmp 320x0 type 2 series 0".
    OutputResult output(const char* what, const std::string& name, int width, int height)
    {
        std::string call = std::string(what) + (name.empty() ? "" : " " + name) + " " +
                           std::to_string(width) + "x" + std::to_string(height) + " type " +
                           std::to_string(graph_type) + " series " + std::to_string(graph.current_series);
        // Recorded before the failure check, so an output that fails is in calls as well.
        calls.push_back(call);
        // A copy has an empty name, which would match failing_name while that is unset; hence the
        // first test.
        if (!failing_name.empty() && name == failing_name)
            return output_not_written(1, "cannot write " + name + ": Permission denied");
        return output_written(1);
    }
};

// The default chart is the 3-D bar (type 3) until a command changes it.
const char* const two_series_data = "[Declarations]\nSeries_Names = North, South\n"
                                    "[Data]\nJan = 10, 20\nFeb = 30, -5\n[Batch]\n";

// Loads the two-series script with batch_lines as its [Batch] section. It returns void because
// ASSERT_EQ needs that, and a failed assertion leaves only this helper, not the test that called
// it.
void load(const std::string& batch_lines)
{
    const std::string script = std::string(two_series_data) + batch_lines;
    ByteStream stream(script);
    const ScriptRun run = load_script(graph, stream.get());
    ASSERT_EQ(run.error, 0);
    // The chart type lives outside graph, so it is set from the script's settings; this also
    // undoes the type an earlier run left behind.
    graph_type = run.settings.default_graph;
}

struct RunCase {
    const char* what;
    const char* batch;
    // 0 when the run reaches its end, otherwise the number of the error that stopped it.
    int result;
    std::vector<std::string> calls;
    int current_series_after;
};

// A size left out is recorded as 0, so "b.bmp, 320" gives 320x0 and a bare Copy 0x0, and a
// Generate_Jpeg without a name arrives as orv_graph.bmp. South has -5 in Feb, which is why
// choosing it gives 940. A refused Series leaves the current series at 0.
const RunCase run_cases[] = {
    {"each output draws the chart type set before it",
     "Bar\nGenerate_Bitmap a.bmp\nPie\nGenerate_Bitmap b.bmp, 320\nPie3D\nGenerate_Jpeg c.jpg, 401, 303\n"
     "Line\nCopy 400, 300\nBar3D\nCopy\n",
     0,
     {"bitmap a.bmp 0x0 type 1 series 0", "bitmap b.bmp 320x0 type 2 series 0",
      "jpeg c.jpg 401x303 type 4 series 0", "copy 400x300 type 5 series 0", "copy 0x0 type 3 series 0"},
     0},
    {"Series chooses by name ignoring case and the outputs after it draw that series",
     "Series NORTH\nPie\nGenerate_Jpeg\n",
     0,
     {"jpeg orv_graph.bmp 0x0 type 2 series 0"},
     0},
    {"a name that matches no series stops the run with 939 before the next output",
     "Generate_Bitmap a.bmp\nSeries West\nGenerate_Bitmap b.bmp\n",
     939,
     {"bitmap a.bmp 0x0 type 3 series 0"},
     0},
    {"a series that cannot be a pie is 940 even for a bar chart",
     "Bar\nSeries south\nGenerate_Bitmap b.bmp\n",
     940,
     {},
     0},
    {"Print asks the frame for the direct print", "Print\n", 0, {"print"}, 0},
    {"Exit ends the run and the commands after it still run",
     "Exit\nGenerate_Bitmap after.bmp\n",
     0,
     {"end of run", "bitmap after.bmp 0x0 type 3 series 0"},
     0},
    {"Exit after Print ends the run after the print was asked for",
     "Print\nExit\n",
     0,
     {"print", "end of run"},
     0},
};

TEST(run_batch, runs_each_command_in_order_through_the_frame)
{
    for (const RunCase& c : run_cases) {
        SCOPED_TRACE(c.what);
        // graph and graph_type are globals that the previous case changed. The second case ends on
        // type 2, for instance, and the third expects type 3 again.
        load(c.batch);
        RecordingFrame frame;
        EXPECT_EQ(run_batch(frame, graph, graph_type), c.result);
        EXPECT_EQ(frame.calls, c.calls);
        EXPECT_EQ(graph.current_series, c.current_series_after);
        // No case sets failing_name, so no failure may be noted.
        EXPECT_TRUE(frame.failures.empty());
    }
}

TEST(run_batch, a_second_series_is_chosen_by_its_index)
{
    // Has its own data because South must have no negative value here: with Feb at 5 and not -5 it
    // can be a pie, and the run gets as far as the copy. North is index 0, South 1.
    const std::string script = "[Declarations]\nSeries_Names = North, South\n"
                               "[Data]\nJan = 10, 20\nFeb = 30, 5\n[Batch]\nSeries South\nPie\nCopy 10, 10\n";
    ByteStream stream(script);
    ASSERT_EQ(load_script(graph, stream.get()).error, 0);
    RecordingFrame frame;
    EXPECT_EQ(run_batch(frame, graph, graph_type), 0);
    EXPECT_EQ(frame.calls, std::vector<std::string>{"copy 10x10 type 2 series 1"});
}

TEST(run_batch, an_output_that_fails_is_told_and_the_run_goes_on)
{
    load("Generate_Bitmap a.bmp\nGenerate_Bitmap locked.bmp\nGenerate_Jpeg c.jpg\nExit\n");
    RecordingFrame frame;
    frame.failing_name = "locked.bmp";
    // The result stays 0: a failed output is told only through note_failed_output, unlike a failed
    // Series, which stops the run.
    EXPECT_EQ(run_batch(frame, graph, graph_type), 0);
    EXPECT_EQ(frame.failures, std::vector<std::string>{"cannot write locked.bmp: Permission denied"});
    EXPECT_EQ(frame.calls.size(), 4u); // three outputs, the end of the run
    EXPECT_EQ(frame.calls.back(), "end of run");
}

TEST(run_batch, a_damaged_program_runs_its_whole_commands)
{
    load("Bar\nGenerate_Bitmap a.bmp\n");
    // Set after loading, so the count no longer agrees with the two commands stored, Bar and
    // Generate_Bitmap. The run must carry out those two, stop where the bytes end and still return
    // 0.
    graph.batch_count = 7; // more than the bytes hold
    RecordingFrame frame;
    EXPECT_EQ(run_batch(frame, graph, graph_type), 0);
    EXPECT_EQ(frame.calls, std::vector<std::string>{"bitmap a.bmp 0x0 type 1 series 0"});
}

} // namespace
