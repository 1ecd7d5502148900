// The titles above every chart and the axis titles of the axis charts.
#include <algorithm>
#include <cstring>

#include "engine/frame.h"
#include "model/graph.h"

void select_chart_font(RenderObjects& objects)
{
    objects.select_font(graph.chart_font);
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

void draw_title(RenderObjects& objects, Surface& surface, Rect box, const char* title, const char* face,
                COLORREF color)
{
    LOGFONT& font = graph.chart_font;
    font.lfHeight = box.bottom - box.top;
    font.lfWidth = title_letter_width(font.lfHeight, box, title);
    set_chart_face(face);
    font.lfWeight = FW_BOLD;
    select_chart_font(objects);
    surface.SetTextColor(color);
    surface.DrawTextA(title, -1, &box, DT_CENTERED_LINE);
}

} // namespace

void draw_titles(Surface& surface, Rect box)
{
    RenderObjects objects(surface);
    const float main_share = graph.main_title[0] == '\0' ? 0.0f : graph.sub_title[0] != '\0' ? 0.7f : 1.0f;
    const Rect main_box{box.left, box.top, box.right, box.top + to_unit((box.bottom - box.top) * main_share)};
    const Rect sub_box{box.left, main_box.bottom, box.right, box.bottom};

    surface.SetBkMode(TRANSPARENT);
    graph.chart_font.lfEscapement = graph.chart_font.lfOrientation = 0;
    draw_title(objects, surface, main_box, graph.main_title, graph.main_title_font, RGB(150, 0, 0));
    draw_title(objects, surface, sub_box, graph.sub_title, graph.sub_title_font, RGB(0, 0, 200));
    graph.chart_font.lfWeight = FW_NORMAL;
    graph.chart_font.lfWidth = 0;
}

void draw_axis_titles(Surface& surface, const PlotBands& bands)
{
    RenderObjects objects(surface);
    LOGFONT& font = graph.chart_font;
    const Rect& a = bands.y_title_band;

    // The Y title's letters fill the band's width; it reads upwards, centred.
    set_chart_face(graph.sub_title_font);
    font.lfHeight = a.right - a.left;
    font.lfWidth = 0;
    font.lfWeight = FW_BOLD;
    font.lfEscapement = font.lfOrientation = 900;
    select_chart_font(objects);
    surface.SetTextColor(RGB(0, 0, 200));
    const int length = static_cast<int>(std::strlen(graph.y_title));
    const int extent = surface.GetTextExtentPointA(graph.y_title, length).cx;
    surface.TextOutA(a.left, a.bottom - (a.bottom - a.top - extent) / 2, graph.y_title, length);

    Rect d = bands.x_title_band;
    font.lfHeight = d.bottom - d.top;
    font.lfEscapement = font.lfOrientation = 0;
    select_chart_font(objects);
    surface.DrawTextA(graph.x_title, -1, &d, DT_CENTERED_LINE);
}
