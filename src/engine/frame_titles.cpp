// The titles above every chart and the axis titles of the axis charts.
#include <algorithm>
#include <cstring>

#include "engine/frame.h"
#include "model/graph.h"

void select_chart_font(RenderObjects& objects, const ChartDrawing& drawing)
{
    objects.select_font(drawing.font);
}

namespace {

// A long title gets narrower letters so that it fits 70 % of the box; a
// short one keeps letters as wide as they are high. An empty title has no
// width limit.
int title_letter_width(int height, const Rect& box, const char* title)
{
    const std::size_t length = std::strlen(title);
    if (length == 0)
        return height;
    const float limit = (box.right - box.left) * 0.7f / static_cast<float>(length);
    return std::min(height, to_unit(limit));
}

void draw_title(RenderObjects& objects, Surface& surface, ChartDrawing& drawing, Rect box, const char* title,
                const char* face, COLORREF color)
{
    LOGFONT& font = drawing.font;
    font.lfHeight = box.bottom - box.top;
    font.lfWidth = title_letter_width(font.lfHeight, box, title);
    set_chart_face(font, face);
    font.lfWeight = FW_BOLD;
    select_chart_font(objects, drawing);
    surface.SetTextColor(color);
    surface.DrawTextA(title, -1, &box, DT_CENTERED_LINE);
}

} // namespace

void draw_titles(Surface& surface, ChartDrawing& drawing, Rect box)
{
    RenderObjects objects(surface);
    const CGraph& chart = drawing.chart;
    LOGFONT& font = drawing.font;
    const float main_share = chart.main_title[0] == '\0' ? 0.0f : chart.sub_title[0] != '\0' ? 0.7f : 1.0f;
    const Rect main_box{box.left, box.top, box.right, box.top + to_unit((box.bottom - box.top) * main_share)};
    const Rect sub_box{box.left, main_box.bottom, box.right, box.bottom};

    surface.SetBkMode(TRANSPARENT);
    font.lfEscapement = font.lfOrientation = 0;
    draw_title(objects, surface, drawing, main_box, chart.main_title, chart.main_title_font, RGB(150, 0, 0));
    draw_title(objects, surface, drawing, sub_box, chart.sub_title, chart.sub_title_font, RGB(0, 0, 200));
    font.lfWeight = FW_NORMAL;
    font.lfWidth = 0;
}

void draw_axis_titles(Surface& surface, ChartDrawing& drawing, const PlotBands& bands)
{
    RenderObjects objects(surface);
    const CGraph& chart = drawing.chart;
    LOGFONT& font = drawing.font;
    const Rect& a = bands.y_title_band;

    // The Y title's letters fill the band's width; it reads upwards, centred.
    set_chart_face(font, chart.sub_title_font);
    font.lfHeight = a.right - a.left;
    font.lfWidth = 0;
    font.lfWeight = FW_BOLD;
    font.lfEscapement = font.lfOrientation = 900;
    select_chart_font(objects, drawing);
    surface.SetTextColor(RGB(0, 0, 200));
    const int length = static_cast<int>(std::strlen(chart.y_title));
    const int extent = surface.GetTextExtentPointA(chart.y_title, length).cx;
    surface.TextOutA(a.left, a.bottom - (a.bottom - a.top - extent) / 2, chart.y_title, length);

    Rect d = bands.x_title_band;
    font.lfHeight = d.bottom - d.top;
    font.lfEscapement = font.lfOrientation = 0;
    select_chart_font(objects, drawing);
    surface.DrawTextA(chart.x_title, -1, &d, DT_CENTERED_LINE);
}
