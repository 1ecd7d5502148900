// Values near the largest double: the chart is drawn right, every shape in
// the plane and every label a number, or the reader refuses the script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/format_value.h"
#include "engine/renderers.h"
#include "script/error_table.h"
#include "script/read_script.h"
#include "support/byte_stream.h"
#include "support/recording_surface.h"
#include "support/test_chart.h"

namespace {

constexpr int chart_types[] = {chart_bar, chart_pie, chart_bar3d, chart_pie3d, chart_line};

int read_text(const std::string& text)
{
    ByteStream stream(text);
    return load_script(graph, stream.get()).error;
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool in_plane(Point p)
{
    return p.x >= 0 && p.x <= 1150 && p.y >= 0 && p.y <= 600;
}

std::vector<Point> corners_of(const RecordedOp& op)
{
    std::vector<Point> corners = op.points;
    if (op.kind == OpKind::rectangle || op.kind == OpKind::pie) {
        corners.push_back({op.rect.left, op.rect.top});
        corners.push_back({op.rect.right, op.rect.bottom});
    }
    if (op.kind == OpKind::move_to || op.kind == OpKind::line_to)
        corners.push_back(op.to);
    return corners;
}

bool is_pie(int type)
{
    return type == chart_pie || type == chart_pie3d;
}

// The pies draw in a plane of their own around the pie's centre; the axis
// charts keep every shape inside the logical plane, off the titles' bands.
void expect_drawn_right(const RecordingSurface& s, int type)
{
    EXPECT_TRUE(s.faults().empty());
    for (const RecordedOp& op : s.ops()) {
        const std::string text = lower(op.text);
        EXPECT_EQ(text.find("inf"), std::string::npos) << op.text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << op.text;
        if (is_pie(type))
            continue;
        for (Point p : corners_of(op))
            EXPECT_TRUE(in_plane(p)) << p.x << ", " << p.y;
    }
}

int count_of(const RecordingSurface& s, OpKind kind)
{
    return static_cast<int>(std::count_if(s.ops().begin(), s.ops().end(),
                                          [kind](const RecordedOp& op) { return op.kind == kind; }));
}

bool shows_text(const RecordingSurface& s, const std::string& text)
{
    return std::any_of(s.ops().begin(), s.ops().end(), [&](const RecordedOp& op) { return op.text == text; });
}

// The shapes of a render, its texts left out.
std::vector<std::string> geometry_of(const RecordingSurface& s)
{
    std::vector<std::string> shapes;
    for (const RecordedOp& op : s.ops()) {
        std::string shape = std::to_string(static_cast<int>(op.kind));
        for (Point p : corners_of(op))
            shape += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        shape += " " + std::to_string(op.from.x) + "," + std::to_string(op.from.y);
        shapes.push_back(shape);
    }
    return shapes;
}

RecordingSurface rendered(const std::string& data, int type)
{
    RecordingSurface s;
    EXPECT_EQ(read_text("[Data]\n" + data), 0) << data;
    draw_chart_of_type(s, {graph, type, language_of_switch(hebrew)}, 1150, 600);
    return s;
}

TEST(huge_values, every_chart_of_values_near_the_largest_double_is_drawn_right)
{
    // The same data at 1e300, where no arithmetic overflows, draws the same shapes.
    struct Case {
        const char* data;
        const char* ordinary_data;
        const char* top_label; // the axis's top grid line
        int pie_slices;        // at least; a series with a negative value has no pie
    };
    const Case cases[] = {
        {"a = 1e308\nb = 1e308\n", "a = 1e300\nb = 1e300\n", "1e+308", 2},
        {"a = -1e308\nb = 1e308\n", "a = -1e300\nb = 1e300\n", "1e+308", 0},
        {"a = -1e308, 1e308\nb = 1e308, -1e308\nc = 0, 5e307\n",
         "a = -1e300, 1e300\nb = 1e300, -1e300\nc = 0, 5e299\n", "1e+308", 0},
        {"a = 1.7976931348623157e308\nb = 1.7976931348623157e308\nc = 1\n",
         "a = 1.7976931348623157e300\nb = 1.7976931348623157e300\nc = 1\n", "1.7977e+308", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        for (int type : chart_types) {
            SCOPED_TRACE(type);
            const RecordingSurface s = rendered(c.data, type);
            if (!is_pie(type) || c.pie_slices > 0) {
                EXPECT_FALSE(s.ops().empty());
            }
            expect_drawn_right(s, type);
            EXPECT_EQ(geometry_of(s), geometry_of(rendered(c.ordinary_data, type)));
            if (type == chart_pie) {
                EXPECT_GE(count_of(s, OpKind::pie), c.pie_slices) << "each of the large slices is drawn";
            }
            if (type == chart_bar || type == chart_line) {
                EXPECT_TRUE(shows_text(s, c.top_label));
            }
        }
    }
}

TEST(huge_values, a_step_whose_axis_ends_past_the_largest_double_is_refused)
{
    EXPECT_EQ(read_text("[Declarations]\nYStep = 1e308\n[Data]\na = 1e308\n"), error_values_too_large);
    EXPECT_EQ(read_text("[Declarations]\nYStep = 1e307\n[Data]\na = 1e308\n"), 0);
}

} // namespace
