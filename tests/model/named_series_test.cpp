// Choosing the pie series by name on a model set by hand: four series, the
// third of which cannot be a pie.
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "model/named_series.h"
#include "model/reset_model.h"
#include "support/test_chart.h"

namespace {

bool same_bytes(std::string_view a, std::string_view b)
{
    return a == b;
}

class named_series : public testing::Test {
protected:
    void SetUp() override
    {
        reset_model(graph);
        graph.series_count = 4;
        const char* names[] = {"North", "South", "West", "South"};
        for (int i = 0; i < graph.series_count; ++i) {
            std::strcpy(graph.series_names[i], names[i]);
            graph.pie_ok[i] = 1;
        }
        graph.pie_ok[2] = 0;
        graph.current_series = 3;
    }
};

} // namespace

TEST_F(named_series, chooses_the_first_series_of_that_name)
{
    struct Case {
        const char* name;
        SeriesChoice choice;
        int current_series;
    };
    const Case cases[] = {
        {"North", SeriesChoice::chosen, 0},         {"South", SeriesChoice::chosen, 1}, // the first of two
        {"West", SeriesChoice::not_a_pie, 0},       {"East", SeriesChoice::no_such_series, 0},
        {"north", SeriesChoice::no_such_series, 0}, // the comparison passed in decides
        {"", SeriesChoice::no_such_series, 0},
    };
    for (const Case& c : cases) {
        graph.current_series = 3;
        EXPECT_EQ(choose_named_series(graph, c.name, same_bytes), c.choice) << c.name;
        EXPECT_EQ(graph.current_series, c.current_series) << c.name;
    }
}

TEST_F(named_series, looks_only_at_the_series_the_data_has)
{
    // A name beyond series_count is left over from an earlier chart.
    std::strcpy(graph.series_names[4], "Old");
    graph.pie_ok[4] = 1;
    EXPECT_EQ(choose_named_series(graph, "Old", same_bytes), SeriesChoice::no_such_series);
    EXPECT_EQ(graph.current_series, 0);
}

TEST_F(named_series, uses_the_given_comparison_for_every_name)
{
    const auto first_letter = [](std::string_view a, std::string_view b) {
        return !a.empty() && !b.empty() && a.front() == b.front();
    };
    EXPECT_EQ(choose_named_series(graph, "Sx", first_letter), SeriesChoice::chosen);
    EXPECT_EQ(graph.current_series, 1);
    EXPECT_EQ(choose_named_series(graph, "Wx", first_letter), SeriesChoice::not_a_pie);
    EXPECT_EQ(graph.current_series, 0);
}
