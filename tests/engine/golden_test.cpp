// Whole renders compared with recorded dumps, so that a change anywhere in
// a chart's calls is seen. Rewrite them with tests/engine/update-golden
// when a change is meant, and read the difference before committing it.
#include <gtest/gtest.h>

#include "engine/renderers.h"
#include "support/chart_fixture.h"
#include "support/golden_dump.h"

namespace {

void three_series_chart()
{
    reset_chart();
    set_titles("Sales", "by region", "Year", "Units");
    set_series_names({"North", "South", "West"});
    set_rows({{150, 75, 30}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}});
}

std::string render(Renderer renderer)
{
    RecordingSurface s;
    renderer(s, graph, language_of_switch(hebrew), 1150, 600);
    return dump_ops(s);
}

} // namespace

TEST(golden, bar_chart_with_titles_and_legend)
{
    three_series_chart();
    expect_matches_golden("bar_chart", render(draw_bar_chart));
}

TEST(golden, line_chart_scrolled)
{
    three_series_chart();
    graph.values_in_line = 3;
    graph.first_row = 1;
    expect_matches_golden("line_chart", render(draw_line_chart));
}

TEST(golden, hebrew_bar_chart_below_zero)
{
    three_series_chart();
    hebrew = 1;
    set_titles("\xEE\xEB\xE9\xF8\xE5\xFA", "", "", "\xE9\xE7\xE9\xE3\xE5\xFA");
    set_series_names({"\xF6\xF4\xE5\xEF", "\xE3\xF8\xE5\xED"});
    set_rows({{-20, 35}, {12, -8}});
    graph.axis_min = -30;
    graph.axis_step = 8;
    const std::string dump = render(draw_bar_chart);
    hebrew = 0;
    expect_matches_golden("hebrew_bar_chart", dump);
}
