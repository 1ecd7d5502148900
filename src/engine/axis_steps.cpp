// The drawing steps the axis charts share, in the order they draw them.
#include "engine/axis_steps.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/format_value.h"
#include "model/graph.h"
#include "model/value_scale.h"

namespace {

constexpr COLORREF axis_blue = RGB(0, 0, 160);
constexpr COLORREF grid_grey = RGB(100, 100, 100);
constexpr int axis_pen_width = 5; // the axis frame, the zero line and the ticks

// The tick after column j: 2 units right of the column's right edge, in
// single precision as the columns are summed.
float tick_x(const AxisLayout& layout, int j)
{
    return layout.bands.plot_area.left + 2.0f +
           static_cast<float>(layout.column_width) * static_cast<float>(j + 1);
}

int extent_of(Surface& surface, const char* text)
{
    return surface.GetTextExtentPointA(text, static_cast<int>(std::strlen(text))).cx;
}

// Makes current the widest narrowing of the drawing's font in which `text` is
// at most `room` units long. Text grows with lfWidth in proportion, so one
// measurement at a known width gives the guess; a step or two down takes up
// what the device's rounding adds. One unit a letter is as narrow as it gets.
void select_font_narrowed_to_fit(Surface& surface, RenderObjects& objects, ChartDrawing& drawing,
                                 const char* text, int room)
{
    LOGFONT& font = drawing.font;
    font.lfWidth = std::max(font.lfHeight, 1);
    select_chart_font(objects, drawing);
    const int probe_width = font.lfWidth;
    const int probe_length = std::max(extent_of(surface, text), 1);
    font.lfWidth = std::max(1, probe_width * std::max(room, 0) / probe_length);
    select_chart_font(objects, drawing);
    while (font.lfWidth > 1 && extent_of(surface, text) > room) {
        --font.lfWidth;
        select_chart_font(objects, drawing);
    }
}

// Draws `text` into `cell` with `flags` in the font as it stands when it is at
// most `room` units long; a longer one alone gets narrower letters until it
// fits, and the font is put back for the next label.
void draw_label_in_room(Surface& surface, RenderObjects& objects, ChartDrawing& drawing, const char* text,
                        Rect cell, unsigned flags, int room)
{
    if (extent_of(surface, text) <= room) {
        surface.DrawTextA(text, -1, &cell, flags);
        return;
    }
    const int natural_width = drawing.font.lfWidth;
    select_font_narrowed_to_fit(surface, objects, drawing, text, room);
    surface.DrawTextA(text, -1, &cell, flags);
    drawing.font.lfWidth = natural_width;
    select_chart_font(objects, drawing);
}

// A label wider than its rectangle would run on to the left, past the edge of
// the image for a long one, and lose its leading digits: "-24,000,000" would
// read "4,000,000". Such a label is narrowed to the rectangle.
void draw_value_label(Surface& surface, RenderObjects& objects, ChartDrawing& drawing, const char* text,
                      Rect cell)
{
    draw_label_in_room(surface, objects, drawing, text, cell, DT_RIGHT_LINE, cell.right - cell.left);
}

// The row labels' cells: one column wide, on one line, or alternating
// between an upper and a lower line when ten or more values are shown.
struct RowLabelLines {
    bool two_lines = false;
    int pitch = 0; // from one label's centre to the next on the same line
};

RowLabelLines row_label_lines(const AxisLayout& layout)
{
    // Ten or more labels would collide on one line: they alternate between two.
    const bool two_lines = layout.values_shown >= 10;
    return {two_lines, two_lines ? 2 * layout.column_width : layout.column_width};
}

Rect row_label_cell(const AxisLayout& layout, const RowLabelLines& lines, int font_height, int i)
{
    const Rect& c = layout.bands.category_band;
    const Rect& e = layout.bands.plot_area;
    const int half_height = (c.bottom - c.top) / 2;
    Rect cell{e.left + i * layout.column_width, c.top + 5, e.left + (i + 1) * layout.column_width,
              c.top + font_height};
    if (lines.two_lines && i % 2 == 0)
        cell.bottom = c.top + half_height;
    if (lines.two_lines && i % 2 == 1) {
        cell.top = c.top + half_height + 5;
        cell.bottom = c.top + half_height + font_height;
    }
    return cell;
}

// Units kept free between two labels on one line, so that they never read as one.
constexpr int row_label_gap = 4;

// Units kept free between a label and the foot of a tick beside it.
constexpr double tick_gap = 2;

// The ticks stand on the bottom of the plot area (unless the axis reaches
// below zero and they stand on the zero line) and their feet reach 4.5 units
// below it, 2 and half the pen, while a single line of labels starts 2.5
// units below it: a label reaching under a tick touches it. A label on that
// line keeps clear of the ticks on either side of its column; because they
// stand 2 units right of the boundaries, a label as wide as its column would
// meet the tick on its left while leaving a gap on its right. A label on the
// upper of two lines is meant to reach across the ticks: alternating lines
// give it two columns.
double half_room_between_ticks(const AxisLayout& layout, const RowLabelLines& lines, TickMarks ticks, int i,
                               double centre)
{
    const double unbounded = 1e9;
    if (ticks == TickMarks::none || lines.two_lines || layout.baseline != layout.bands.plot_area.bottom)
        return unbounded;
    const double foot_half_width = axis_pen_width / 2.0;
    const double left = i > 0 ? centre - (tick_x(layout, i - 1) + foot_half_width) : unbounded;
    const double right = (tick_x(layout, i) - foot_half_width) - centre;
    return std::min(left, right) - tick_gap;
}

// How long the centred label of column i may be. Towards a neighbour on its
// line it may take all the pitch that neighbour's own half leaves, but never
// less than half the pitch: two labels that both need more than that share
// it equally, so no two ever meet, whichever of them is narrowed. Past the
// first and the last label the room ends at the ends of the axis: beyond the
// left one stand the value labels, and the labels name the columns above them.
int row_label_room(const AxisLayout& layout, const RowLabelLines& lines, int font_height, TickMarks ticks,
                   const std::vector<int>& natural, int i)
{
    const Rect& e = layout.bands.plot_area;
    const int step = lines.two_lines ? 2 : 1;
    const double pitch = lines.pitch - row_label_gap;
    const Rect cell = row_label_cell(layout, lines, font_height, i);
    const double centre = (cell.left + cell.right) / 2.0;
    const auto towards = [&](int neighbour, double axis_end_room) {
        if (neighbour < 0 || neighbour >= static_cast<int>(natural.size()))
            return axis_end_room;
        return std::max(pitch / 2, pitch - natural[neighbour] / 2.0);
    };
    const double half = std::min({towards(i - step, centre - e.left), towards(i + step, e.right - centre),
                                  half_room_between_ticks(layout, lines, ticks, i, centre)});
    return std::max(0, static_cast<int>(2 * half));
}

} // namespace

void draw_axis_frame(Surface& surface, const PlotBands& bands)
{
    RenderObjects objects(surface);
    const Rect& e = bands.plot_area;
    objects.select_pen(PS_SOLID, axis_pen_width, axis_blue);
    surface.MoveTo(e.left, e.top);
    surface.LineTo(e.left, e.bottom);
    surface.LineTo(e.right, e.bottom);
}

void draw_row_labels(Surface& surface, ChartDrawing& drawing, const AxisLayout& layout, TickMarks ticks)
{
    RenderObjects objects(surface);
    const CGraph& chart = drawing.chart;
    const Rect& c = layout.bands.category_band;
    LOGFONT& font = drawing.font;
    surface.SetTextColor(RGB(0, 0, 0));
    set_chart_face(font, chart.graph_font);
    font.lfHeight = to_unit((c.bottom - c.top) * 0.6f);
    font.lfWeight = FW_NORMAL;
    font.lfWidth = 0;
    font.lfEscapement = font.lfOrientation = 0;
    select_chart_font(objects, drawing);

    const RowLabelLines lines = row_label_lines(layout);
    const auto label_of = [&](int i) { return chart.rows[layout.window.first_row + i].label; };
    // Every label's natural length first: a label's room depends on its neighbours'.
    std::vector<int> natural(static_cast<std::size_t>(std::max(0, layout.window.count)));
    for (int i = 0; i < layout.window.count; ++i)
        natural[i] = extent_of(surface, label_of(i));
    // The narrowing of a long label leaves the height as it is.
    const int font_height = font.lfHeight;
    for (int i = 0; i < layout.window.count; ++i)
        draw_label_in_room(surface, objects, drawing, label_of(i),
                           row_label_cell(layout, lines, font_height, i), DT_CENTERED_LINE,
                           row_label_room(layout, lines, font_height, ticks, natural, i));
}

void draw_value_labels(Surface& surface, ChartDrawing& drawing, const AxisLayout& layout)
{
    RenderObjects objects(surface);
    const Rect& b = layout.bands.value_label_band;
    const Rect& e = layout.bands.plot_area;
    drawing.font.lfHeight = to_unit(layout.grid_spacing * 0.5f);
    const int half = drawing.font.lfHeight / 2;
    select_chart_font(objects, drawing);
    surface.SetTextColor(RGB(0, 0, 0));
    for (int i = 0; i <= 10; ++i) {
        const float y = e.bottom - i * layout.grid_spacing;
        const Rect cell{b.left, to_unit(y - half), b.right - 8, to_unit(y + half)};
        draw_value_label(surface, objects, drawing, format_value(grid_value(drawing.chart, i)).c_str(), cell);
    }
}

void draw_value_grid(Surface& surface, const AxisLayout& layout)
{
    RenderObjects objects(surface);
    const Rect& e = layout.bands.plot_area;
    objects.select_pen(PS_DOT, 1, grid_grey);
    for (int i = 1; i <= 10; ++i) {
        const int y = to_unit(e.bottom - i * layout.grid_spacing);
        surface.MoveTo(e.left + 5, y);
        surface.LineTo(e.right, y);
    }
}

void draw_baseline_and_ticks(Surface& surface, const CGraph& chart, const AxisLayout& layout)
{
    RenderObjects objects(surface);
    const Rect& e = layout.bands.plot_area;
    const int y0 = layout.baseline;
    objects.select_pen(PS_SOLID, axis_pen_width, axis_blue);
    if (chart.axis_min < 0) {
        surface.MoveTo(e.left, y0);
        surface.LineTo(e.right, y0);
    }
    for (int j = 0; j < layout.window.count; ++j) {
        const int x = to_unit(tick_x(layout, j));
        surface.MoveTo(x, y0 + 2);
        surface.LineTo(x, y0 - 2);
    }
}

void select_turned_value_font(RenderObjects& objects, Surface& surface, ChartDrawing& drawing, int height,
                              int lowest, int highest)
{
    LOGFONT& font = drawing.font;
    font.lfHeight = std::clamp(height, lowest, highest);
    font.lfWeight = FW_BOLD;
    font.lfEscapement = font.lfOrientation = 900;
    set_chart_face(font, drawing.chart.graph_font);
    select_chart_font(objects, drawing);
    surface.SetTextColor(RGB(0, 0, 0));
}
