// A drawing keeps its working state to itself: it starts from the same
// state every time, leaves the chart it is given as it was, and two drawings
// of two charts run side by side without touching each other.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/chart_drawing.h"
#include "engine/renderers.h"
#include "model/palettes.h"
#include "support/chart_fixture.h"
#include "support/golden_dump.h"

namespace {

constexpr int every_chart_type[] = {chart_bar, chart_pie, chart_bar3d, chart_pie3d, chart_line};

// Three series with titles, names and every value written, and a window
// scrolled into the rows: every step of every renderer has work to do.
CGraph three_series_chart()
{
    reset_chart();
    set_titles("Sales", "By region", "Quarter", "Units");
    set_rows({{10, 20, 30},
              {40, 50, 60},
              {70, 80, 90},
              {15, 25, 35},
              {45, 55, 65},
              {75, 85, 95},
              {5, 15, 25},
              {35, 45, 55},
              {65, 75, 85},
              {95, 105, 115}});
    set_series_names({"North", "South", "West"});
    graph.values_in_bar = graph.values_in_bar3d = graph.values_in_line = 4;
    graph.first_row = 3;
    graph.current_series = 1;
    graph.pie_legend = pie_legend_both;
    return graph;
}

// Another chart altogether: one series reaching below zero, its labels in another face.
CGraph one_series_below_zero_chart()
{
    reset_chart();
    set_titles("Profit", "", "", "");
    set_rows({{-30}, {60}, {90}, {-15}, {120}, {45}});
    graph.axis_min = -45;
    std::strcpy(graph.graph_font, "Courier New");
    return graph;
}

std::string drawn_alone(const CGraph& chart, int chart_type, Language language)
{
    RecordingSurface s;
    draw_chart_of_type(s, {chart, chart_type, language}, 1150, 600);
    return dump_ops(s);
}

} // namespace

TEST(chart_drawing, starts_from_the_font_of_an_empty_chart_and_the_palettes_shades)
{
    const CGraph chart = three_series_chart();
    const ChartDrawing drawing(chart, Language::english);
    EXPECT_EQ(drawing.font.lfWeight, 400);
    EXPECT_EQ(drawing.font.lfEscapement, 0);
    EXPECT_EQ(drawing.font.lfCharSet, 1);
    EXPECT_EQ(drawing.font.lfQuality, 1);
    // Each component times seven tenths, rounded down.
    EXPECT_EQ(drawing.series_shades[3], RGB(178, 88, 133));
    EXPECT_EQ(drawing.pie_shades[9], RGB(133, 156, 133));
    EXPECT_EQ(drawing.pie_shades[26], RGB(114, 140, 168));
    EXPECT_EQ(drawing.pie_shades[31], RGB(0, 44, 44));
}

TEST(chart_drawing, leaves_the_chart_it_draws_as_it_was)
{
    for (Language language : {Language::english, Language::hebrew}) {
        for (int chart_type : every_chart_type) {
            const CGraph chart = three_series_chart();
            const CGraph before = chart;
            RecordingSurface s;
            draw_chart_of_type(s, {chart, chart_type, language}, 1150, 600);
            EXPECT_FALSE(s.ops().empty()) << chart_type;
            EXPECT_TRUE(chart == before) << chart_type;
        }
    }
}

TEST(chart_drawing, carries_nothing_from_one_drawing_to_the_next)
{
    const CGraph chart = three_series_chart();
    const CGraph other = one_series_below_zero_chart();
    for (int chart_type : every_chart_type) {
        const std::string first = drawn_alone(chart, chart_type, Language::english);
        for (int other_type : every_chart_type)
            drawn_alone(other, other_type, Language::hebrew);
        EXPECT_EQ(drawn_alone(chart, chart_type, Language::english), first) << chart_type;
    }
}

TEST(chart_drawing, two_charts_drawn_at_once_on_two_threads_draw_as_each_alone)
{
    const CGraph first_chart = three_series_chart();
    const CGraph second_chart = one_series_below_zero_chart();
    for (int chart_type : every_chart_type) {
        const std::string first_alone = drawn_alone(first_chart, chart_type, Language::english);
        const std::string second_alone = drawn_alone(second_chart, chart_type, Language::hebrew);
        ASSERT_NE(first_alone, second_alone) << chart_type;

        // Many rounds each, so the two drawings overlap step for step.
        constexpr int rounds = 20;
        std::string first_drawn[rounds], second_drawn[rounds];
        std::thread first([&] {
            for (std::string& dump : first_drawn)
                dump = drawn_alone(first_chart, chart_type, Language::english);
        });
        std::thread second([&] {
            for (std::string& dump : second_drawn)
                dump = drawn_alone(second_chart, chart_type, Language::hebrew);
        });
        first.join();
        second.join();
        for (int i = 0; i < rounds; ++i) {
            EXPECT_EQ(first_drawn[i], first_alone) << chart_type << ", round " << i;
            EXPECT_EQ(second_drawn[i], second_alone) << chart_type << ", round " << i;
        }
    }
}
