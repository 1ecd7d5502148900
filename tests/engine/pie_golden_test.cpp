// Whole renders of the pies and the 3-D bar compared with recorded dumps
// (see golden_test.cpp; tests/engine/update-golden rewrites them).
#include <gtest/gtest.h>

#include "engine/renderers.h"
#include "support/golden_dump.h"
#include "support/pie_fixture.h"

namespace {

void regional_pie()
{
    set_pie_values({40, 0, 25, -5, 40});
    set_titles("Sales", "by region", "", "");
    graph.series_count = 2;
    std::strcpy(graph.series_names[0], "North");
    graph.pie_legend = pie_legend_both;
}

// Reads the global graph and the hebrew switch at the moment of the call, so a test has to set
// both before it renders.
std::string render(Renderer renderer)
{
    RecordingSurface s;
    renderer(s, graph, language_of_switch(hebrew), 1150, 600);
    return dump_ops(s);
}

} // namespace

TEST(golden, pie_chart_with_labels_name_and_both_legend_texts)
{
    regional_pie();
    expect_matches_golden("pie_chart", render(draw_pie_chart));
}

TEST(golden, hebrew_pie3d_chart_with_labels)
{
    regional_pie();
    hebrew = 1;
    set_titles("\xEE\xEB\xE9\xF8\xE5\xFA", "", "", "");
    std::strcpy(graph.rows[0].label, "\xF6\xF4\xE5\xEF");
    // The dump is taken while the switch is on, and the switch goes back before the comparison, so
    // a mismatch cannot leave Hebrew on for later tests.
    const std::string dump = render(draw_pie3d_chart);
    hebrew = 0;
    expect_matches_golden("hebrew_pie3d_chart", dump);
}

TEST(golden, bar3d_chart_below_zero)
{
    reset_chart();
    set_titles("Profit", "by quarter", "Quarter", "Euro");
    set_series_names({"North", "South"});
    set_rows({{-20, 30}, {40, -10}, {15, 5}});
    // The values run from -20 to 40, so an axis that starts at -50 puts zero inside the chart,
    // with bars on both sides of it.
    graph.axis_min = -50;
    graph.axis_step = 10;
    expect_matches_golden("bar3d_chart", render(draw_bar3d_chart));
}
