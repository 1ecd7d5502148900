// The bar chart and the steps it shares with the other axis charts, on the
// recording surface, with the layout of both axis titles given (plot area
// 119..850 by 120..526).
#include <gtest/gtest.h>

#include "engine/axis_steps.h"
#include "engine/renderers.h"
#include "model/palettes.h"
#include "support/chart_fixture.h"

namespace {

constexpr PenRecord outline_pen{PS_SOLID, 2, RGB(0, 0, 40)};
constexpr PenRecord axis_pen{PS_SOLID, 5, RGB(0, 0, 160)};
constexpr PenRecord grid_pen{PS_DOT, 1, RGB(100, 100, 100)};

// Eight rows of three series on an axis from 0 to 150.
void bar_example()
{
    reset_chart();
    set_titles("Sales", "by region", "Year", "Units");
    set_rows({{150, 75, 30},
              {10, 20, 30},
              {40, 50, 60},
              {70, 80, 90},
              {15, 30, 45},
              {60, 75, 90},
              {105, 120, 135},
              {1, 2, 3}});
}

RecordingSurface render_bar_chart()
{
    RecordingSurface s;
    draw_bar_chart(s, graph, language_of_switch(hebrew), 1150, 600);
    return s;
}

// Value labels are the turned texts in the graph face (the Y title has its own face).
std::vector<RecordedOp> bar_value_labels(const RecordingSurface& s)
{
    std::vector<RecordedOp> labels;
    for (const RecordedOp& op : ops_of(s, OpKind::text_out))
        if (std::string(op.state.font.lfFaceName) == graph.graph_font)
            labels.push_back(op);
    return labels;
}

// Bars are outlined with their own pen (legend swatches share the colours).
std::vector<Rect> bars_of(const RecordingSurface& s, int series)
{
    std::vector<Rect> bars;
    for (const RecordedOp& op : ops_of(s, OpKind::rectangle))
        if (op.state.pen == outline_pen && op.state.brush.color == series_colors[series])
            bars.push_back(op.rect);
    return bars;
}

} // namespace

TEST(bar_chart, example_layout_has_the_given_widths_and_fonts)
{
    bar_example();
    const AxisLayout layout = layout_axis_chart(graph, graph.values_in_bar);
    EXPECT_EQ(layout.column_width, 91);
    EXPECT_FLOAT_EQ(layout.grid_spacing, 40.6f);
    EXPECT_EQ(layout.baseline, 526);
    const BarGroup group = bar_group(layout.column_width, 3);
    EXPECT_NEAR(group.slot, 30.33, 0.01);
    EXPECT_NEAR(group.group_gap, 15.17, 0.01);
    EXPECT_NEAR(group.bar_width, 25.28, 0.01);

    const RecordingSurface s = render_bar_chart();
    const RecordedOp* axis_label = find_text(s, "150");
    ASSERT_NE(axis_label, nullptr);
    EXPECT_EQ(axis_label->kind, OpKind::draw_text);
    EXPECT_EQ(axis_label->state.font.lfHeight, 20);
    const auto values = bar_value_labels(s);
    ASSERT_EQ(values.size(), 24u);
    EXPECT_EQ(values[0].state.font.lfHeight, 18);
    EXPECT_EQ(values[0].state.font.lfWeight, 700);
    EXPECT_EQ(values[0].state.font.lfEscapement, 900);
    EXPECT_EQ(values[0].state.bk_mode, TRANSPARENT);
}

TEST(bar_chart, bars_rise_from_the_baseline_in_their_series_colours)
{
    bar_example();
    const RecordingSurface s = render_bar_chart();
    // First column: 119 + 7.58 = 126.58, then a bar every 25.28 units.
    const Rect expected[] = {{126, 120, 151, 526}, {151, 323, 177, 526}, {177, 444, 202, 526}};
    for (int k = 0; k < 3; ++k) {
        const auto bars = bars_of(s, k);
        ASSERT_EQ(bars.size(), 8u) << "series " << k;
        EXPECT_EQ(bars[0], expected[k]) << "series " << k;
    }
    // The next column starts exactly one column width further.
    EXPECT_EQ(bars_of(s, 0)[1].left, 217);
    EXPECT_EQ(bars_of(s, 0).size() + bars_of(s, 1).size() + bars_of(s, 2).size(), 24u);

    // Values stand centred on their bars, 5 units above the top.
    const auto values = bar_value_labels(s);
    EXPECT_EQ(values[0].text, "150");
    EXPECT_EQ(values[0].to, (Point{130, 115}));
    EXPECT_EQ(values[1].to, (Point{155, 318}));
    EXPECT_EQ(values[2].to, (Point{180, 439}));
}

TEST(bar_chart, value_axis_has_eleven_labels_and_a_dotted_grid)
{
    bar_example();
    const RecordingSurface s = render_bar_chart();
    const auto grid = lines_drawn_with(s, grid_pen);
    const int grid_y[] = {485, 444, 404, 363, 323, 282, 241, 201, 160, 120};
    ASSERT_EQ(grid.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(grid[i].from, (Point{124, grid_y[i]}));
        EXPECT_EQ(grid[i].to, (Point{850, grid_y[i]}));
    }
    const RecordedOp* zero = find_text(s, "0");
    const RecordedOp* fifteen = find_text(s, "15");
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(fifteen, nullptr);
    EXPECT_EQ(zero->rect, (Rect{35, 516, 111, 536}));
    EXPECT_EQ(fifteen->rect, (Rect{35, 475, 111, 495}));
    EXPECT_EQ(fifteen->flags, DT_RIGHT_LINE);
    EXPECT_EQ(fifteen->state.bk_mode, OPAQUE); // the cells are painted white
}

TEST(bar_chart, frame_and_ticks_use_the_thick_axis_pen)
{
    bar_example();
    const RecordingSurface s = render_bar_chart();
    const auto lines = lines_drawn_with(s, axis_pen);
    ASSERT_EQ(lines.size(), 2u + 8u); // the frame's two sides, then one tick per column
    EXPECT_EQ(lines[0].from, (Point{119, 120}));
    EXPECT_EQ(lines[0].to, (Point{119, 526}));
    EXPECT_EQ(lines[1].to, (Point{850, 526}));
    for (int j = 0; j < 8; ++j) {
        const int x = 121 + (j + 1) * 91;
        EXPECT_EQ(lines[2 + j].from, (Point{x, 528}));
        EXPECT_EQ(lines[2 + j].to, (Point{x, 524}));
    }
}

TEST(bar_chart, negative_bars_hang_from_the_zero_line)
{
    bar_example();
    graph.axis_min = -60; // the axis runs from -60 to 20
    graph.axis_step = 8;
    set_rows({{-50, 10}});
    const RecordingSurface s = render_bar_chart();
    // y0 = 526 + 406 * -60 / 80 = 221.5
    const auto lines = lines_drawn_with(s, axis_pen);
    ASSERT_EQ(lines.size(), 2u + 1u + 1u);
    EXPECT_EQ(lines[2].from, (Point{119, 221}));
    EXPECT_EQ(lines[2].to, (Point{850, 221}));
    EXPECT_EQ(lines[3].from, (Point{212, 223}));

    // Two series: slot 45.5, gap 22.75, bar width 34.125.
    const auto negative = bars_of(s, 0);
    const auto positive = bars_of(s, 1);
    ASSERT_EQ(negative.size(), 1u);
    EXPECT_EQ(negative[0], (Rect{130, 475, 164, 221})); // down from the zero line to -50
    EXPECT_EQ(positive[0], (Rect{164, 170, 198, 221}));
    const auto values = bar_value_labels(s);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].text, "-50");
    EXPECT_EQ(values[0].to.y, 216); // above the zero line
    EXPECT_EQ(values[1].to.y, 165);
}

TEST(bar_chart, positive_axis_minimum_measures_bars_from_it)
{
    bar_example();
    graph.axis_min = 20; // 20 to 120
    graph.axis_step = 10;
    set_rows({{70}});
    const RecordingSurface s = render_bar_chart();
    const auto lines = lines_drawn_with(s, axis_pen);
    ASSERT_EQ(lines.size(), 3u); // frame and one tick: no zero line
    EXPECT_EQ(lines[2].from, (Point{212, 528}));
    // One series: the bar is half a column wide and centred in it.
    const auto bars = bars_of(s, 0);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0], (Rect{141, 323, 187, 526})); // 119 + 22.75 to + 45.5
}

TEST(bar_chart, value_font_stays_between_12_and_40)
{
    struct Case {
        int values_in_bar, series, height;
    } cases[] = {
        {20, 6, 12}, // bar width 5.5
        {8, 3, 18},
        {1, 1, 40}, // bar width 365.5
    };
    for (const Case& c : cases) {
        bar_example();
        graph.values_in_bar = c.values_in_bar;
        set_rows({{1, 2, 3, 4, 5, 6}});
        graph.series_count = c.series;
        const RecordingSurface s = render_bar_chart();
        const auto values = bar_value_labels(s);
        ASSERT_EQ(values.size(), static_cast<size_t>(c.series));
        EXPECT_EQ(values[0].state.font.lfHeight, c.height) << c.values_in_bar << " values, " << c.series;
    }
}

TEST(bar_chart, without_values_draws_no_value_labels)
{
    bar_example();
    graph.bar_values = 0;
    const RecordingSurface s = render_bar_chart();
    EXPECT_TRUE(bar_value_labels(s).empty());
    EXPECT_EQ(bars_of(s, 2).size(), 8u);
}

TEST(row_labels, alternate_between_two_lines_from_ten_values)
{
    struct Case {
        int values_shown;
        Rect first, second;
    } cases[] = {
        {8, {119, 531, 210, 548}, {210, 531, 301, 548}},
        {10, {119, 531, 192, 544}, {192, 549, 265, 566}}, // ch 37, ch / 2 = 18, font 22
    };
    for (const Case& c : cases) {
        bar_example();
        graph.values_in_bar = c.values_shown;
        const RecordingSurface s = render_bar_chart();
        const RecordedOp* r1 = find_text(s, "R1");
        const RecordedOp* r2 = find_text(s, "R2");
        ASSERT_NE(r1, nullptr);
        ASSERT_NE(r2, nullptr);
        EXPECT_EQ(r1->rect, c.first) << c.values_shown;
        EXPECT_EQ(r2->rect, c.second) << c.values_shown;
        EXPECT_EQ(r1->flags, DT_CENTERED_LINE);
        EXPECT_EQ(r1->state.font.lfHeight, 22);
        EXPECT_EQ(r1->state.text_color, RGB(0, 0, 0));
    }
}

TEST(value_window, keeps_the_shown_rows_inside_the_data)
{
    bar_example();
    set_rows({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}});
    graph.first_row = 7; // not clamped by a view: two rows would lie behind the data
    RecordingSurface s;
    draw_bar_chart(s, graph, language_of_switch(hebrew), 1150, 600);
    EXPECT_EQ(graph.first_row, 7); // the model is not changed
    EXPECT_EQ(find_text(s, "R2"), nullptr);
    EXPECT_NE(find_text(s, "R3"), nullptr);
    EXPECT_NE(find_text(s, "R10"), nullptr);

    set_rows({{1}, {2}, {3}}); // fewer rows than values_in_bar
    graph.first_row = 0;
    RecordingSurface few;
    draw_bar_chart(few, graph, language_of_switch(hebrew), 1150, 600);
    EXPECT_EQ(lines_drawn_with(few, axis_pen).size(), 2u + 3u); // frame and three ticks
    const auto bars = bars_of(few, 0);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[2].left, 141 + 2 * 91); // columns keep their width
}

TEST(axis_charts, restore_the_pen_and_font_and_release_what_they_made)
{
    for (auto render : {draw_bar_chart, draw_line_chart}) {
        bar_example();
        set_series_names({"North", "South", "West"});
        RecordingSurface s;
        // The caller's own pen must survive the render.
        HGDIOBJ callers_pen = s.CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
        HGDIOBJ initial_pen = s.SelectObject(callers_pen);
        HGDIOBJ initial_font = s.current_font();
        render(s, graph, language_of_switch(hebrew), 2300, 600);
        EXPECT_EQ(s.current_pen(), callers_pen);
        s.SelectObject(initial_pen);
        s.DeleteObject(callers_pen);
        expect_surface_left_clean(s, initial_pen, initial_font);
        EXPECT_EQ(s.viewport_ext(), (Size{1150, 600}));
    }
}

// A value-axis label too long for its rectangle (band B less the 8-unit gap
// before the axis) is drawn in the widest narrowing of its font that fits;
// labels that fit keep the font as it was. A letter on the recording surface
// is lfWidth wide, or half the 20-unit height when lfWidth is 0, so the
// 76 units of band B hold 7 letters of the natural font.
TEST(axis_steps, a_value_label_too_wide_for_its_band_is_narrowed_until_it_fits)
{
    using Chart = Renderer;
    struct Case {
        const char* name;
        Chart draw;
        const char* y_title;
        double axis_min, axis_step;
        int narrowed; // labels of more than 7 characters
    };
    const Case cases[] = {
        {"bar", draw_bar_chart, "Units", -24e6, 4e6, 10},
        {"bar without a y title", draw_bar_chart, "", -24e6, 4e6, 10},
        {"line", draw_line_chart, "Units", -24e6, 4e6, 10},
        {"3-D bar", draw_bar3d_chart, "", -24e6, 4e6, 10},
        {"bar up to a million", draw_bar_chart, "Units", 0, 1e5, 1}, // 0 to 900,000 fit, 1,000,000 does not
        {"bar of small numbers", draw_bar_chart, "Units", 0, 15, 0},
    };
    for (const Case& c : cases) {
        reset_chart();
        set_titles("Loss", "", "Year", c.y_title);
        set_rows({{-20e6}, {12e6}});
        graph.axis_min = c.axis_min;
        graph.axis_step = c.axis_step;
        graph.bar_values = graph.line_values = graph.bar3d_values = 1;
        RecordingSurface s;
        c.draw(s, graph, language_of_switch(hebrew), 1150, 600);

        std::vector<RecordedOp> labels;
        for (const RecordedOp& op : ops_of(s, OpKind::draw_text))
            if (op.flags == DT_RIGHT_LINE)
                labels.push_back(op);
        ASSERT_EQ(labels.size(), 11u) << c.name;
        int narrowed = 0;
        for (const RecordedOp& label : labels) {
            const int room = label.rect.right - label.rect.left;
            const int letters = static_cast<int>(label.text.size());
            EXPECT_EQ(room, 76) << c.name;
            EXPECT_EQ(label.state.font.lfHeight, 20) << c.name;
            if (letters * 10 <= room) {
                EXPECT_EQ(label.state.font.lfWidth, 0) << c.name << ": " << label.text;
                continue;
            }
            ++narrowed;
            EXPECT_LE(letters * label.state.font.lfWidth, room) << c.name << ": " << label.text;
            EXPECT_GT(letters * (label.state.font.lfWidth + 1), room) << c.name << ": " << label.text;
        }
        EXPECT_EQ(narrowed, c.narrowed) << c.name;
        // The values written on the bars and points keep the natural width.
        for (const RecordedOp& op : ops_of(s, OpKind::text_out)) {
            if (std::string(op.state.font.lfFaceName) == graph.graph_font) {
                EXPECT_EQ(op.state.font.lfWidth, 0) << c.name << ": " << op.text;
            }
        }
    }
}
