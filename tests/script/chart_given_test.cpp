// The reader fills the chart it is handed and returns what the script set
// for the run; the chart shown and the language it is drawn in stay as they
// were.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/reset_model.h"
#include "script/read_script.h"
#include "support/byte_stream.h"
#include "support/test_chart.h"

namespace {

const std::string hebrew_script = "[Declarations]\nLanguage = Hebrew\nMain_Title = \x80\x81\n"
                                  "Allow_Open_File = No\nAllow_Save_File = No\nAllow_Settings = No\n"
                                  "Window_Size = Minimized\nDefault_Graph = Line\n"
                                  "[Data]\na = 4, 2\nb = 1, 3\n[Batch]\nPie\nExit\n";

ScriptRun read_into(CGraph& chart, const std::string& text)
{
    ByteStream stream(text);
    return load_script(chart, stream.get());
}

} // namespace

TEST(chart_given, the_script_fills_the_chart_handed_to_the_reader_and_no_other)
{
    reset_model(graph);
    hebrew = 0;
    std::strcpy(graph.main_title, "Shown");
    const auto chart = std::make_unique<CGraph>();
    const ScriptRun run = read_into(*chart, hebrew_script);
    ASSERT_EQ(run.error, 0);
    EXPECT_STREQ(chart->main_title, "\xE1\xE0"); // read as DOS Hebrew, for the script chose Hebrew
    EXPECT_EQ(chart->row_count, 2);
    EXPECT_EQ(chart->batch_count, 2);
    EXPECT_STREQ(chart->main_title_font, "Narkisim");
    EXPECT_EQ(chart->axis_step, 0.5); // ten steps up to 4, on the chart read
    EXPECT_STREQ(graph.main_title, "Shown");
    EXPECT_EQ(graph.row_count, 0);
    EXPECT_EQ(hebrew, 0);
}

TEST(chart_given, the_run_holds_what_the_script_set_for_the_program)
{
    const auto chart = std::make_unique<CGraph>();
    const ScriptRun run = read_into(*chart, hebrew_script);
    ASSERT_EQ(run.error, 0);
    EXPECT_EQ(run.line, 14);
    EXPECT_EQ(run.settings.hebrew, 1);
    EXPECT_EQ(run.settings.allow_open_file, 0);
    EXPECT_EQ(run.settings.allow_save_file, 0);
    EXPECT_EQ(run.settings.allow_settings, 0);
    EXPECT_EQ(run.settings.window_size, SW_SHOWMINIMIZED);
    EXPECT_EQ(run.settings.default_graph, chart_line);
    EXPECT_FALSE(run.encoding.utf8);
    EXPECT_TRUE(run.texts_are_hebrew());
}

// Each read starts from the settings a run starts from: nothing of the
// script read before carries over.
TEST(chart_given, a_second_script_starts_from_the_defaults)
{
    const auto chart = std::make_unique<CGraph>();
    ASSERT_EQ(read_into(*chart, hebrew_script).error, 0);
    const ScriptRun plain = read_into(*chart, "[Declarations]\nMain_Title = \x80\x81\n[Data]\na = 1\n");
    ASSERT_EQ(plain.error, 0);
    EXPECT_STREQ(chart->main_title, "\x80\x81");
    EXPECT_EQ(plain.settings.hebrew, 0);
    EXPECT_EQ(plain.settings.allow_open_file, 1);
    EXPECT_EQ(plain.settings.window_size, SW_SHOWNORMAL);
    EXPECT_EQ(plain.settings.default_graph, chart_bar3d);
    EXPECT_STREQ(plain.encoding_name(), "cp1252");
}
