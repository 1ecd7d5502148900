// The settings sheet's values without any window: the Default button and
// the order in which OK applies the pages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/reset_model.h"
#include "model/settings_values.h"
#include "model/value_scale.h"
#include "support/test_chart.h"

namespace {

// A loaded chart's range with the automatic scale computed from it.
void load_range(double data_min, double data_max, int series_count = 1)
{
    // The reset has to come first, since it would wipe the range. The axis minimum starts at the
    // smallest value, and compute_axis_scale then settles minimum and step: 20 to 95 gives 0 and
    // 10.
    reset_model(graph);
    graph.row_count = 3;
    graph.series_count = series_count;
    graph.data_min = data_min;
    graph.data_max = data_max;
    graph.axis_min = data_min;
    compute_axis_scale(graph);
}

} // namespace

TEST(settings_default_button, finds_the_automatic_axis_on_the_page)
{
    struct Case {
        const char* what;
        double data_min, data_max, axis_min;
        // What the page showed before the button was pressed. It comes back in the result only
        // where the button leaves the minimum alone, as for -100 to 0; elsewhere it differs from
        // the expected minimum.
        float page_min;
        float min, step;
    };
    const Case cases[] = {
        {"95: a tenth is 9.5, the next table value 10", 20, 95, 0, 7, 0, 10},
        {"100: a tenth is exactly 10, strictly above it 15", 0, 100, 0, 7, 0, 15},
        {"the span is taken from the model's axis_min", 20, 95, -5, 7, 0, 15},
        {"-3..7: 2 qualifies, min -6, rounding moves the step to 3", -3, 7, -6, 7, -6, 3},
        {"-50..-10: ten steps below zero", -50, -10, -60, 7, -60, 8},
        {"negative data up to 0: no table value, min stays, step unrounded", -100, 0, -100, 7, 7, 10},
        {"-7..0: step -data_min / 10 stays unrounded", -7, 0, -7, 3, 3, 0.7f},
        {"all values equal and negative", -5, -5, -5, 1, -10, 2},
    };
    for (const Case& c : cases) {
        // Range and axis minimum are set by hand, without compute_axis_scale, so a case can pair
        // 20 to 95 with a minimum of -5. The span is then 100, a tenth is exactly 10, and the step
        // becomes 15.
        reset_model(graph);
        graph.data_min = c.data_min;
        graph.data_max = c.data_max;
        graph.axis_min = c.axis_min;
        LayoutValues page;
        page.min_value = c.page_min;
        const LayoutValues result = default_layout(graph, page);
        EXPECT_EQ(result.min_value, c.min) << c.what;
        EXPECT_EQ(result.step, c.step) << c.what;
    }
}

TEST(settings_default_button, sets_all_three_counts_from_the_series_count)
{
    // Pairs of series count and expected number of values in view: the more series share the
    // chart, the fewer values are shown, down to 4 for five and for six series.
    const int counts[][2] = {{1, 8}, {2, 8}, {3, 6}, {4, 5}, {5, 4}, {6, 4}};
    for (const auto& [series, count] : counts) {
        load_range(0, 10, series);
        // The page passed in is a blank one, so the counts can only come from the model.
        const LayoutValues result = default_layout(graph, LayoutValues{});
        EXPECT_EQ(result.bar_count, count) << series << " series";
        EXPECT_EQ(result.bar3d_count, count) << series << " series";
        EXPECT_EQ(result.line_count, count) << series << " series";
    }
}

TEST(settings_apply, unchanged_pages_leave_the_axis_as_it_was)
{
    load_range(20, 95);
    graph.axis_min = 1234567.125; // not a single-precision value
    // The page holds the step as a float, and 0.1 as a float widens to about 0.1000000015. Writing
    // an untouched page back would therefore change the axis.
    graph.axis_step = 0.1;
    const SettingsValues filled = settings_from_model(graph);
    // The same values serve as the filled and the edited page, so nothing counts as changed. That
    // is why neither value is refused, though this minimum is far above the smallest value, 20,
    // and a step of 0.1 is far too small.
    const SettingsRefusals refusals = apply_settings(graph, filled, filled);
    EXPECT_FALSE(refusals.min_value_above_data);
    EXPECT_FALSE(refusals.step_too_small);
    EXPECT_EQ(graph.axis_min, 1234567.125);
    EXPECT_EQ(graph.axis_step, 0.1);
    EXPECT_EQ(graph.min_value_given, 0);
}

TEST(settings_apply, a_new_minimum_and_step_follow_the_order_of_the_steps)
{
    struct Case {
        const char* what;
        float min, step;
        bool min_refused, step_refused;
        int min_value_given;
        double axis_min, axis_step;
    };
    // Data 20..95, automatic axis 0 step 10.
    const Case cases[] = {
        {"min 10: the scale is computed again from it", 10, 10, false, false, 1, 10, 10},
        {"min 30 is above the data: refused, the axis stays", 30, 10, true, false, 0, 0, 10},
        {"min 20 equals the smallest value", 20, 10, false, false, 1, 20, 8},
        {"step 20 fits", 0, 20, false, false, 0, 0, 20},
        {"step 9 is too small", 0, 9, false, true, 0, 0, 10},
        {"step 9.5 reaches 95 exactly", 0, 9.5f, false, false, 0, 0, 9.5},
        {"step 0 is never taken", 0, 0, false, true, 0, 0, 10},
        {"a negative step is never taken", 0, -5, false, true, 0, 0, 10},
        {"min 10 with a step too small: the automatic step", 10, 1, false, false, 1, 10, 10},
        {"min 10 with a step that fits it", 10, 40, false, false, 1, 10, 40},
        {"min 30 refused, the step still applied", 30, 25, true, false, 0, 0, 25},
    };
    for (const Case& c : cases) {
        // apply_settings changes the model, so each case needs the chart loaded again.
        load_range(20, 95);
        // The cases count on an automatic step of 10; with any other, their expected results would
        // mean nothing.
        ASSERT_EQ(graph.axis_step, 10);
        const SettingsValues filled = settings_from_model(graph);
        // Starting from the filled values leaves the minimum and the step as the only possible
        // differences.
        SettingsValues page = filled;
        page.layout.min_value = c.min;
        page.layout.step = c.step;
        const SettingsRefusals refusals = apply_settings(graph, filled, page);
        EXPECT_EQ(refusals.min_value_above_data, c.min_refused) << c.what;
        EXPECT_EQ(refusals.step_too_small, c.step_refused) << c.what;
        EXPECT_EQ(graph.min_value_given, c.min_value_given) << c.what;
        EXPECT_EQ(graph.axis_min, c.axis_min) << c.what;
        EXPECT_EQ(graph.axis_step, c.axis_step) << c.what;
    }
}

TEST(settings_apply, counts_switches_titles_and_faces_are_applied_even_when_the_axis_is_refused)
{
    load_range(20, 95);
    const SettingsValues filled = settings_from_model(graph);
    SettingsValues page = filled;
    page.layout.min_value = 50;
    // In order: minimum, step, and the counts for bar, 3-D bar and line. The minimum of 50 is
    // above the smallest value, 20, so it is refused, and the rest must still arrive.
    page.layout = {50, 10, 3, 4, 20};
    // In order: the pie legend, then the value switches of bar, 3-D bar, line, pie and 3-D pie.
    // Neighbouring switches alternate, so a mix-up between two of them would show.
    page.legend = {2, 1, 0, 1, 0, 1};
    // A title longer than its field is cut: of 100 letters 99 stay. The face names below are cut
    // in the same way, 40 letters to 31.
    page.titles.titles = {std::string(100, 'm'), "Sub", "X", "Y"};
    page.fonts.faces = {"DejaVu Serif", "Liberation Mono", "David CLM", std::string(40, 'f')};
    const SettingsRefusals refusals = apply_settings(graph, filled, page);
    EXPECT_TRUE(refusals.min_value_above_data);
    EXPECT_EQ(graph.values_in_bar, 3);
    EXPECT_EQ(graph.values_in_bar3d, 4);
    EXPECT_EQ(graph.values_in_line, 20);
    EXPECT_EQ(graph.pie_legend, 2);
    EXPECT_EQ(graph.bar_values, 1);
    EXPECT_EQ(graph.bar3d_values, 0);
    EXPECT_EQ(graph.line_values, 1);
    EXPECT_EQ(graph.pie_values, 0);
    EXPECT_EQ(graph.pie3d_values, 1);
    EXPECT_EQ(std::string(graph.main_title), std::string(99, 'm'));
    EXPECT_STREQ(graph.sub_title, "Sub");
    EXPECT_STREQ(graph.y_title, "Y");
    EXPECT_STREQ(graph.main_title_font, "DejaVu Serif");
    EXPECT_STREQ(graph.legend_font, "David CLM");
    EXPECT_EQ(std::string(graph.graph_font), std::string(31, 'f'));
}

TEST(settings_apply, a_later_scale_keeps_the_minimum_the_sheet_gave)
{
    load_range(20, 95);
    const SettingsValues filled = settings_from_model(graph);
    SettingsValues page = filled;
    // Below the data, so it is accepted and marked as given in the model.
    page.layout.min_value = -20;
    (void)apply_settings(graph, filled, page);
    // A step that is plainly wrong, so the 15 below can only come from the new computation: from
    // -20 to 95 the span is 115, a tenth is 11.5, and the next step is 15.
    graph.axis_step = 1;
    compute_axis_scale(graph);
    // Without the mark, the scale would choose the minimum itself, as it chose 0 for this data
    // when it was loaded.
    EXPECT_EQ(graph.axis_min, -20);
    EXPECT_EQ(graph.axis_step, 15);
}

// Each refusal is told at its own step: the minimum's before the step is
// tried, both while the titles and faces are still the chart's own.
TEST(settings_apply, refusals_are_told_at_their_steps_before_the_titles_and_faces_change)
{
    load_range(20, 95);
    // Set before the pages are filled, so the old title and face are both on the filled page and
    // in the model.
    std::strcpy(graph.main_title, "Old");
    std::strcpy(graph.graph_font, "Old Face");
    const SettingsValues filled = settings_from_model(graph);
    SettingsValues page = filled;
    // After the refused minimum the axis still starts at 0, and ten steps of 0.5 reach only 5, so
    // the step is refused as well.
    page.layout = {50, 0.5f, 3, 4, 5}; // above the smallest value; ten steps stay below 95
    page.titles.titles[0] = "New";
    page.fonts.faces[3] = "New Face";
    // A copy of the model as it stood when a refusal was told. The strings have to be copies,
    // since apply_settings goes on to change the titles and faces.
    struct Seen {
        SettingsRefusal refusal;
        int values_in_bar;
        double axis_step;
        std::string main_title, graph_font;
    };
    std::vector<Seen> seen;
    const double step_before = graph.axis_step;
    (void)apply_settings(graph, filled, page, [&seen](SettingsRefusal refusal) {
        // Called from inside apply_settings, so it sees the model half changed, which is the point
        // of the test.
        seen.push_back({refusal, graph.values_in_bar, graph.axis_step, graph.main_title, graph.graph_font});
    });
    // An ASSERT, since the lines below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].refusal, SettingsRefusal::min_value_above_data);
    EXPECT_EQ(seen[1].refusal, SettingsRefusal::step_too_small);
    for (const Seen& s : seen) {
        // The new count is already in the model at the first refusal, so the counts are applied
        // before the minimum and the step are tried.
        EXPECT_EQ(s.values_in_bar, 3);
        EXPECT_EQ(s.axis_step, step_before);
        EXPECT_EQ(s.main_title, "Old");
        EXPECT_EQ(s.graph_font, "Old Face");
    }
    // The refusals do not stop the run: title and face are applied after both of them.
    EXPECT_STREQ(graph.main_title, "New");
    EXPECT_STREQ(graph.graph_font, "New Face");
}
