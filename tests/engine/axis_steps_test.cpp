// The row labels of the axis charts on the recording surface, with both axis
// titles given (plot area 119..850 by 120..526, band C from 526 to 563): no
// label box meets another on its line, none reaches past either end of the
// axis or out of the picture, and labels with room enough keep their font.
// A letter here is lfWidth wide, or 11 units in the natural 22-unit font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/renderers.h"
#include "support/chart_fixture.h"

namespace {

using Chart = Renderer;

constexpr int axis_left = 119;
constexpr int axis_right = 850;

struct LabelBox {
    double left, right, top, bottom;
    int line_top; // the top of the rectangle it was drawn into: one per line
    int letter_width;
    std::string text;
};

// The box a centred one-line label covers: its rectangle's centre, its
// extent and its cell height, as the recording surface measures them.
LabelBox box_of(const RecordedOp& op)
{
    const double width = static_cast<double>(op.text.size()) * char_width(op.state.font);
    const double height = text_height(op.state.font);
    const double cx = (op.rect.left + op.rect.right) / 2.0;
    const double cy = (op.rect.top + op.rect.bottom) / 2.0;
    return {cx - width / 2, cx + width / 2,        cy - height / 2, cy + height / 2,
            op.rect.top,    op.state.font.lfWidth, op.text};
}

std::vector<std::string> numbered(const char* stem, int count)
{
    std::vector<std::string> labels;
    for (int i = 1; i <= count; ++i)
        labels.push_back(stem + std::to_string(i));
    return labels;
}

const std::vector<std::string> months = {"January 2026",   "February 2026", "March 2026",    "April 2026",
                                         "May 2026",       "June 2026",     "July 2026",     "August 2026",
                                         "September 2026", "October 2026",  "November 2026", "December 2026"};
const char* const hebrew_quarter = "\xf8\xe1\xf2\xe5\xef "; // "quarter " in code page 1255

std::vector<std::string> one_very_long()
{
    std::vector<std::string> labels = numbered("Q", 12);
    labels[4] = "A label of thirty-nine letters, no less"; // as long as a label is kept
    return labels;
}

void set_labelled_rows(const std::vector<std::string>& labels)
{
    reset_chart();
    set_titles("Sales", "", "Month", "Units");
    graph.row_count = 0;
    for (const std::string& label : labels) {
        DataRow& row = graph.rows[graph.row_count++];
        std::snprintf(row.label, name_size, "%s", label.c_str());
        row.values[0] = 10.0 * graph.row_count;
    }
    graph.series_count = 1;
}

std::vector<LabelBox> row_label_boxes(const RecordingSurface& s, const std::vector<std::string>& labels)
{
    std::vector<LabelBox> boxes;
    for (const RecordedOp& op : ops_of(s, OpKind::draw_text))
        if (op.flags == DT_CENTERED_LINE && std::find(labels.begin(), labels.end(), op.text) != labels.end())
            boxes.push_back(box_of(op));
    return boxes;
}

} // namespace

// The feet of the ticks on the bottom of the plot area: 5 units wide, 4 long.
std::vector<int> ticks_on_the_axis(const RecordingSurface& s)
{
    std::vector<int> xs;
    for (const RecordedOp& op : ops_of(s, OpKind::line_to))
        if (op.state.pen.width == 5 && op.from.x == op.to.x && op.from.y == 528 && op.to.y == 524)
            xs.push_back(op.to.x);
    return xs;
}

TEST(row_labels, never_meet_on_their_line_nor_leave_the_axis_and_labels_with_room_keep_their_font)
{
    struct Case {
        const char* name;
        std::vector<std::string> labels;
        int values_shown;
        double lowest; // below zero the ticks stand on the zero line, far above the labels
        int narrowed_by_ticks, narrowed_without; // labels drawn with narrower letters, with and without ticks
    };
    const Case cases[] = {
        {"months on two lines", months, 12, 0, 7, 7},
        // January and February; beside ticks March and April too: 110 units in 121-unit columns
        // where the ticks leave 121 - 2 x (2 + 2.5 + 2) = 108.
        {"months on one line", months, 6, 0, 4, 2},
        {"months on one line, ticks up on the zero line", months, 6, -50, 2, 2},
        {"short", numbered("Q", 12), 12, 0, 0, 0},
        {"short on one line", numbered("Q", 12), 6, 0, 0, 0},
        // The first and the last stand at the ends of the axis.
        {"hebrew on two lines", numbered(hebrew_quarter, 12), 12, 0, 2, 2},
        {"hebrew on one line", numbered(hebrew_quarter, 12), 8, 0, 0, 0},
        {"one very long among short ones", one_very_long(), 12, 0, 1, 1},
        {"one very long on one line", one_very_long(), 6, 0, 1, 1},
    };
    struct ChartKind {
        Chart draw;
        bool has_ticks;
    };
    const ChartKind charts[] = {{draw_bar_chart, true}, {draw_line_chart, true}, {draw_bar3d_chart, false}};
    for (const Case& c : cases) {
        for (const ChartKind& chart : charts) {
            set_labelled_rows(c.labels);
            hebrew = c.labels[0].rfind(hebrew_quarter, 0) == 0;
            graph.values_in_bar = graph.values_in_line = graph.values_in_bar3d = c.values_shown;
            graph.rows[1].values[0] = c.lowest;
            if (c.lowest < 0)
                graph.axis_min = -60;
            RecordingSurface s;
            chart.draw(s, graph, language_of_switch(hebrew), 1150, 600);
            const std::vector<LabelBox> boxes = row_label_boxes(s, c.labels);
            const std::vector<int> ticks = ticks_on_the_axis(s);
            hebrew = 0;

            ASSERT_EQ(boxes.size(), static_cast<std::size_t>(c.values_shown)) << c.name;
            EXPECT_EQ(ticks.size(), chart.has_ticks && c.lowest >= 0 ? boxes.size() : 0u) << c.name;
            const bool one_line = c.values_shown < 10;
            int narrowed = 0;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const LabelBox& a = boxes[i];
                EXPECT_GE(a.left, axis_left) << c.name << ": " << a.text;
                EXPECT_LE(a.right, axis_right) << c.name << ": " << a.text;
                EXPECT_GE(a.top, 0) << c.name << ": " << a.text;
                EXPECT_LE(a.bottom, 600) << c.name << ": " << a.text;
                narrowed += a.letter_width != 0;
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    const LabelBox& b = boxes[j];
                    if (a.line_top == b.line_top) {
                        EXPECT_TRUE(a.right <= b.left || b.right <= a.left)
                            << c.name << ": " << a.text << " meets " << b.text;
                    }
                }
                // One line of labels starts under the feet of the ticks: it keeps 2 units from them.
                for (const int x : one_line ? ticks : std::vector<int>{}) {
                    EXPECT_TRUE(a.right <= x - 4.5 || a.left >= x + 4.5)
                        << c.name << ": " << a.text << " under the tick at " << x;
                }
            }
            EXPECT_EQ(narrowed, chart.has_ticks ? c.narrowed_by_ticks : c.narrowed_without) << c.name;
        }
    }
}

// A narrowed label takes the widest letters its room allows. On two lines of
// 60-unit columns the pitch less the gap is 116 units; beside "November 2026"
// (143 units) "September 2026" may take half of it on either side, 116 units
// in all, so its 14 letters get 8 units each (112), where 9 would need 126.
TEST(row_labels, a_narrowed_label_keeps_the_widest_letters_that_fit)
{
    set_labelled_rows(months);
    graph.values_in_bar = 12;
    RecordingSurface s;
    draw_bar_chart(s, graph, language_of_switch(hebrew), 1150, 600);
    const RecordedOp* september = find_text(s, "September 2026");
    ASSERT_NE(september, nullptr);
    EXPECT_EQ(september->state.font.lfHeight, 22);
    EXPECT_EQ(september->state.font.lfWidth, 8);
    EXPECT_EQ(september->rect, (Rect{599, 531, 659, 544})); // the cell stays the column's
}
