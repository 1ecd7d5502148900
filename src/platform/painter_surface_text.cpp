// The three text operations of the painter surface.
#include <QPainter>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/chart_text.h"
#include "platform/painter_surface.h"

namespace {

// Length of a device vector after mapping back to logical units.
double logical_length(double dx, double dy, double scale_x, double scale_y)
{
    return std::hypot(dx / scale_x, dy / scale_y);
}

int text_length(const char* text, int length)
{
    if (!text)
        return 0;
    return length < 0 ? int(std::strlen(text)) : length;
}

} // namespace

const RealizedFont& PainterSurface::current_font()
{
    return fonts_.realize(objects_.font(), mapping_.scale_x(), mapping_.scale_y());
}

QString PainterSurface::decode(const char* text, int length) const
{
    return decode_chart_text(text, length, hebrew_text_);
}

// Draws one line whose cell has its top-left corner at (left, top) in device
// units, turned by the font's angle around that corner: turned by 90 degrees
// the line runs upwards and its cells extend to the right of `left`.
void PainterSurface::draw_text_cell(double left, double top, ChartTextLine& line, const RealizedFont& font)
{
    painter_.save();
    painter_.translate(left, top);
    painter_.rotate(-font.angle);
    if (background_mode_ == OPAQUE)
        painter_.fillRect(QRectF(0, 0, line.width(), font.cell_height), Qt::white);
    painter_.setPen(QColor(GetRValue(text_color_), GetGValue(text_color_), GetBValue(text_color_)));
    line.draw(painter_, 0, font.ascent);
    painter_.restore();
}

void PainterSurface::TextOutA(int x, int y, const char* text, int length)
{
    const int n = text_length(text, length);
    if (n <= 0)
        return;
    const Point corner = mapping_.to_device({x, y});
    const RealizedFont& font = current_font();
    draw_text_cell(corner.x, corner.y, lines_.line(decode(text, n), font.font), font);
}

// One line, centred vertically in the rectangle as it stands on the output
// (also when the mapping turns it upside down), placed left, centred or right
// by the flags, and never clipped. Returns the line height in logical units.
int PainterSurface::DrawTextA(const char* text, int length, Rect* rect, unsigned flags)
{
    const int n = text_length(text, length);
    if (n <= 0 || !rect)
        return 0;
    const RealizedFont& font = current_font();
    ChartTextLine& line = lines_.line(decode(text, n), font.font);
    const Point a = mapping_.to_device({rect->left, rect->top});
    const Point b = mapping_.to_device({rect->right, rect->bottom});
    const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const double width = line.width();

    double x = left;
    if (flags & DT_CENTER)
        x = (left + right - width) / 2;
    else if (flags & DT_RIGHT)
        x = right - width;
    const double y = (flags & DT_VCENTER) ? (top + bottom - font.cell_height) / 2 : top;
    draw_text_cell(x, y, line, font);
    return int(std::lround(font.cell_height / std::fabs(mapping_.scale_y())));
}

// cx along the line's own writing direction, cy across it, both in logical
// units, whatever the font's escapement.
Size PainterSurface::GetTextExtentPointA(const char* text, int length)
{
    const int n = text_length(text, length);
    if (n <= 0)
        return {0, 0};
    const RealizedFont& font = current_font();
    const double width = lines_.line(decode(text, n), font.font).width();
    const double angle = font.angle * std::numbers::pi / 180;
    const double sx = mapping_.scale_x(), sy = mapping_.scale_y();
    const double along = logical_length(width * std::cos(angle), width * std::sin(angle), sx, sy);
    const double across =
        logical_length(font.cell_height * std::sin(angle), font.cell_height * std::cos(angle), sx, sy);
    return {int(std::lround(along)), int(std::lround(across))};
}
