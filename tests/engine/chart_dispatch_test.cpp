// The chart type number picks the renderer; an empty chart draws its frame
// and nothing behind the data.
#include <gtest/gtest.h>

#include "engine/renderers.h"
#include "support/chart_fixture.h"
#include "support/golden_dump.h"

namespace {

// Sends a chart type number through the dispatcher on a fresh surface and returns the recorded
// operations as text, so whole renders compare as strings.
std::string dump_of_type(int chart_type)
{
    RecordingSurface s;
    draw_chart_of_type(s, {graph, chart_type, language_of_switch(hebrew)}, 1150, 600);
    return dump_ops(s);
}

// Calls a renderer directly with the same model, language and target size as dump_of_type, so a
// difference between the two dumps can come only from which renderer was picked.
std::string dump_of(Renderer renderer)
{
    RecordingSurface s;
    renderer(s, graph, language_of_switch(hebrew), 1150, 600);
    return dump_ops(s);
}

} // namespace

TEST(draw_chart_of_type, runs_the_renderer_of_the_type_and_nothing_for_others)
{
    reset_chart();
    set_titles("Sales", "", "", "");
    set_rows({{10, 20}, {30, 40}});
    EXPECT_EQ(dump_of_type(chart_bar), dump_of(draw_bar_chart));
    EXPECT_EQ(dump_of_type(chart_line), dump_of(draw_line_chart));
    EXPECT_EQ(dump_of_type(chart_bar3d), dump_of(draw_bar3d_chart));
    // Without this check the equalities above would also hold if every renderer recorded the same
    // operations.
    EXPECT_NE(dump_of_type(chart_bar), dump_of_type(chart_line));
    EXPECT_EQ(dump_of_type(0), "");
    EXPECT_EQ(dump_of_type(6), "");
}

TEST(draw_chart_of_type, returns_the_largest_first_row_the_chart_type_allows)
{
    reset_chart();
    set_rows({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}});
    graph.values_in_bar = 8;
    graph.values_in_bar3d = 5;
    graph.values_in_line = 12;
    // The limit is rows less the window of that chart type: 12 - 8 = 4 for bars, 12 - 5 = 7 for
    // 3-D bars, 12 - 12 = 0 for lines. The three windows differ so that reading the wrong one
    // shows up. Pies and the unknown type 0 give 0.
    const struct {
        int chart_type;
        int largest_first_row;
    } cases[] = {{chart_bar, 4}, {chart_bar3d, 7}, {chart_line, 0}, {chart_pie, 0}, {chart_pie3d, 0}, {0, 0}};
    for (const auto& c : cases) {
        RecordingSurface s;
        const DrawingResult result =
            draw_chart_of_type(s, {graph, c.chart_type, Language::english}, 1150, 600);
        EXPECT_EQ(result.largest_first_row, c.largest_first_row) << c.chart_type;
    }
}

TEST(axis_charts, an_empty_model_draws_the_frame_and_no_rows)
{
    for (auto render : {draw_bar_chart, draw_line_chart}) {
        reset_model(graph); // no rows, no series, no window size, no scale yet
        RecordingSurface s;
        render(s, graph, language_of_switch(hebrew), 1150, 600);
        EXPECT_TRUE(s.faults().empty());
        EXPECT_EQ(s.live_objects(), 0);
        EXPECT_EQ(ops_of(s, OpKind::draw_text).size(), 11u + 1u + 2u); // axis labels, x title, titles
        // Bars, the legend frame and its swatches are all rectangles, so none may appear without
        // series.
        EXPECT_TRUE(ops_of(s, OpKind::rectangle).empty());
    }
}
