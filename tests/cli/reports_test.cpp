// The two text reports on a model set by hand: what a check prints and the
// input-error report.
#include <gtest/gtest.h>

#include <cstring>

#include "cli/check_report.h"
#include "model/reset_model.h"
#include "script/error_table.h"
#include "script/input_error_report.h"
#include "script/script_run.h"
#include "support/test_chart.h"

namespace {

// Both reports are compared as whole strings, so a changed word, order or line break shows up. The
// check report is built from the global graph and a ScriptRun, so its test first calls start_empty
// to drop what an earlier test left in the globals; the input-error report gets its file name and
// error as arguments.
void start_empty()
{
    reset_model(graph);
    hebrew = 0;
}

} // namespace

TEST(input_error_report, puts_the_author_text_under_the_message)
{
    EXPECT_EQ(
        input_error_report("a b.orv", {error_bad_show_values, 17, false, "Call the office\n\nor write"}),
        "a b.orv:17: show-values error. should specify \"on\" or \"off\".\n"
        "Call the office\n\nor write\n");
}

TEST(input_error_report, is_one_line_without_an_author_text)
{
    EXPECT_EQ(input_error_report("x.orv", {error_file, 0, false, ""}),
              "x.orv:0: file error or file not found.\n");
}

TEST(input_error_report, decodes_the_author_text_from_the_script_code_page)
{
    // The same bytes are read as Hebrew letters or as accented Latin ones, depending on the flag
    // in the error; b0 is the degree sign in both code pages.
    const std::string author_text = "\xf9\xec\xe5\xed\n\xb0";
    EXPECT_EQ(input_error_report("h.orv", {error_no_data, 4, true, author_text}),
              "h.orv:4: file has no data section.\n\u05e9\u05dc\u05d5\u05dd\n\u00b0\n");
    EXPECT_EQ(input_error_report("h.orv", {error_no_data, 4, false, author_text}),
              "h.orv:4: file has no data section.\n\u00f9\u00ec\u00e5\u00ed\n\u00b0\n");
}

TEST(check_report, names_only_the_series_the_data_has_and_prints_numbers_as_g)
{
    start_empty();
    graph.row_count = 2;
    graph.series_count = 2;
    // Only the first of the two series gets a name, so the second is reported by its number, #2.
    std::strcpy(graph.series_names[0], "\xe0\xe1");
    graph.axis_min = -1.5e10;
    // 0.0001 is the smallest power of ten that %g writes without an exponent; 0.00001 would come
    // out as 1e-05.
    graph.axis_step = 0.0001;
    graph.current_series = 1;
    graph.pie_series_count = 1;
    graph.batch_count = 4;
    ScriptRun run;
    run.settings.default_graph = 5;
    run.settings.hebrew = 1;
    std::strcpy(graph.main_title, "\xf9\xec\xe5\xed 2026");
    EXPECT_EQ(check_report(graph, run),
              "rows: 2\nseries: 2\nseries_names: \u05d0\u05d1, #2\naxis_min: -1.5e+10\n"
              "axis_step: 0.0001\ndefault_graph: 5\ncurrent_series: 1\npie_series: 1\n"
              "hebrew: 1\nencoding: cp1255\nbatch_commands: 4\nmain_title: \u05e9\u05dc\u05d5\u05dd 2026\n");
}
