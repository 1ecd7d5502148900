// What the user chose stays when the script is read again, where the new
// chart allows it; where the user chose nothing, the new script's defaults.
#include <gtest/gtest.h>

#include "document/reread_choices.h"
#include "model/graph.h"
#include "model/reset_model.h"

namespace {

struct ChoicesCase {
    const char* what;
    ChartChoices shown;
    ChartChoices read_before;
    int pie_series;           // the new chart's first so many series can be pies
    std::int32_t new_default; // the new script's Default_Graph
    std::int32_t new_series;  // the series the new script starts with
    ChartChoices expected;
};

const ChoicesCase cases[] = {
    {"nothing chosen: the new defaults",
     {chart_bar3d, 0},
     {chart_bar3d, 0},
     3,
     chart_line,
     2,
     {chart_line, 2}},
    {"a choice stays", {chart_pie, 1}, {chart_bar3d, 0}, 3, chart_line, 2, {chart_pie, 1}},
    {"a pie the new chart cannot draw gives way",
     {chart_pie3d, 1},
     {chart_bar, 0},
     0,
     chart_line,
     0,
     {chart_line, 0}},
    {"a series no longer a pie gives way", {chart_bar, 2}, {chart_line, 0}, 2, chart_line, 1, {chart_bar, 1}},
    {"a series no longer there gives way", {chart_bar, 5}, {chart_bar, 0}, 3, chart_bar, 0, {chart_bar, 0}},
    {"an axis chart stays without pies", {chart_line, 0}, {chart_bar, 0}, 0, chart_pie, 0, {chart_line, 0}},
};

} // namespace

TEST(reread_choices, keep_what_the_user_chose_where_the_new_chart_allows_it)
{
    for (const ChoicesCase& c : cases) {
        CGraph chart{};
        reset_model(chart);
        chart.series_count = 3;
        chart.row_count = 4;
        chart.current_series = c.new_series;
        for (int s = 0; s < chart.series_count; ++s)
            chart.pie_ok[s] = s < c.pie_series ? 1 : 0;
        chart.pie_series_count = c.pie_series;
        const ChartChoices kept = choices_after_reread(c.shown, c.read_before, chart, c.new_default);
        EXPECT_EQ(kept.chart_type, c.expected.chart_type) << c.what;
        EXPECT_EQ(kept.series, c.expected.series) << c.what;
    }
}
