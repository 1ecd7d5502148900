/*
 * Turns the current series into running sums and draws from them what both pies have in common. A
 * caller builds the sums once, checks has_total, and passes them to the wedge, percentage and
 * label helpers, which divide by the total without checking it again. Labels are drawn in the
 * pie's y-up plane, the series name once the standard mapping is back.
 */
#include "engine/pie_common.h"

#include <algorithm>
#include <cmath>

#include "engine/chart_face.h"
#include "engine/format_value.h"
#include "engine/frame.h"
#include "engine/render_objects.h"
#include "model/palettes.h"

int pie_series(const CGraph& chart)
{
    return std::clamp(chart.current_series, 0, max_series - 1);
}

namespace {

// 2^-16 of every value: 500 values near the largest double then sum to a
// finite total, and a power of two scales without losing a bit.
constexpr int pie_scale_exponent = -16;

bool sums_are_finite(const RunningSums& s)
{
    for (int i = 1; i <= s.count; ++i) {
        if (!std::isfinite(s.sums[i]))
            return false;
    }
    return true;
}

} // namespace

// The pies use only the sums' ratios to the total, so when the plain sums
// overflow, sums of the values scaled down draw the very same pie.
RunningSums running_sums_of_current_series(const CGraph& chart)
{
    RunningSums s{};
    s.count = std::clamp(chart.row_count, 0, max_rows);
    const int series = pie_series(chart);
    for (int i = 0; i < s.count; ++i)
        s.sums[i + 1] = s.sums[i] + chart.rows[i].values[series];
    if (sums_are_finite(s))
        return s;
    // Starts again from sums[0], still 0, and overwrites every later entry. A value that is itself
    // infinite or NaN survives the scaling, and has_total then turns the pie away.
    for (int i = 0; i < s.count; ++i)
        s.sums[i + 1] = s.sums[i] + std::ldexp(chart.rows[i].values[series], pie_scale_exponent);
    return s;
}

COLORREF slice_color(int line)
{
    return pie_colors[line % pie_color_count];
}

COLORREF slice_shade(const ChartDrawing& drawing, int line)
{
    return drawing.pie_shades[line % pie_color_count];
}

bool draws_wedge(const RunningSums& sums, int line, Point start, Point end)
{
    // With values 7 and -14 the total is -7 and the first share is -1 of it: a full turn the other
    // way, which only the absolute value recognises as the whole disc.
    return start != end || std::fabs(sums.share(line) / sums.total()) > 0.5;
}

Point point_on_circle(double radius, double angle)
{
    return Point{to_unit(radius * std::cos(angle)), to_unit(radius * std::sin(angle))};
}

std::string cut_percentage(const RunningSums& sums, int line)
{
    std::string text = format_value(sums.share(line) * 100 / sums.total());
    // Cuts without rounding: a text of 66.67 becomes 66.6.
    if (text.size() > 4)
        text.resize(4);
    return text;
}

void draw_slice_label(Surface& surface, const RunningSums& sums, int line, double radius, double drop,
                      int half_height)
{
    const double mid = sums.mid_angle(line);

    double rim_x = radius * std::cos(mid);
    double rim_y = radius * std::sin(mid);
    if (rim_y < 0)
        rim_y -= drop;
    surface.MoveTo(to_unit(rim_x), to_unit(rim_y));

    const float leader_x = static_cast<float>((radius + 30) * std::cos(mid));
    float leader_y = static_cast<float>((radius + 30) * std::sin(mid));
    if (leader_y < 0)
        leader_y -= static_cast<float>(drop);
    surface.LineTo(to_unit(leader_x), to_unit(leader_y));

    // Leader and text go to the side the slice is on. At radius 166.175 and a mid angle of half a
    // turn, the leader ends at x -196, the elbow at -206, and the text spans -256 to -211; there
    // the far edge is the smaller one, hence min and max below.
    const int outwards = leader_x < 0 ? -1 : 1;
    const float elbow_x = leader_x + 10 * outwards;
    surface.LineTo(to_unit(elbow_x), to_unit(leader_y));

    const std::string text = cut_percentage(sums, line) + "%";
    const int near_edge = to_unit(elbow_x + 5 * outwards);
    const int far_edge = to_unit(elbow_x + 50 * outwards);
    Rect box{std::min(near_edge, far_edge), to_unit(leader_y - half_height), std::max(near_edge, far_edge),
             to_unit(leader_y + half_height)};
    surface.DrawTextA(text.c_str(), -1, &box, DT_CENTERED_LINE);
}

void draw_pie_series_name(Surface& surface, ChartDrawing& drawing, Rect pie_box)
{
    const CGraph& chart = drawing.chart;
    if (chart.series_count <= 1)
        return;
    const float name_height = (pie_box.bottom - pie_box.top) * 0.07f;
    LOGFONT& font = drawing.font;
    font.lfHeight = static_cast<int>(name_height);
    font.lfWidth = 0;
    font.lfWeight = FW_BOLD;
    set_chart_face(font, chart.sub_title_font);
    surface.SetTextColor(RGB(0, 0, 100));

    RenderObjects name_font(surface);
    name_font.select_font(font);
    Rect strip{pie_box.left, static_cast<int>(pie_box.bottom - name_height), pie_box.right, pie_box.bottom};
    surface.DrawTextA(chart.series_names[pie_series(chart)], -1, &strip, DT_CENTERED_LINE);
    // The legend, drawn next with the same font record, sets no weight of its own and would come
    // out bold.
    font.lfWeight = FW_DONTCARE;
}
