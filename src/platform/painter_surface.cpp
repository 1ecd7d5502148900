#include "platform/painter_surface.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

QColor qt_color(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Dots of three device pixels with gaps of three: still dotted after
// anti-aliasing, which would turn single-pixel dots into a grey line.
const QList<qreal> dot_pattern = {3, 3};

// The angle, in degrees counter-clockwise as seen on the output, of the
// point where the ray from the centre of `box` through `through` meets the
// ellipse inscribed in the box, in the ellipse's own parameter (the one
// QPainterPath::arcTo takes). Taken on the device points before rounding:
// two rays a fraction of a pixel apart keep their own angles, so a thin
// slice stays thin instead of sweeping the whole turn.
double ellipse_angle(const DeviceMapping& mapping, const Rect& box, Point through)
{
    const DevicePoint centre =
        mapping.to_device_exact((double(box.left) + box.right) / 2, (double(box.top) + box.bottom) / 2);
    const DevicePoint p = mapping.to_device_exact(through.x, through.y);
    const double width = std::abs(box.right - box.left) * std::fabs(mapping.scale_x());
    const double height = std::abs(box.bottom - box.top) * std::fabs(mapping.scale_y());
    return std::atan2(-(p.y - centre.y) / height, (p.x - centre.x) / width) * 180 / std::numbers::pi;
}

// Whether the rays from the box centre through the two points point the same
// way, in logical units: the case in which the whole ellipse is drawn.
bool rays_coincide(const Rect& box, Point first, Point second)
{
    const double cx = (double(box.left) + box.right) / 2, cy = (double(box.top) + box.bottom) / 2;
    const double x1 = first.x - cx, y1 = first.y - cy, x2 = second.x - cx, y2 = second.y - cy;
    return first == second || (x1 * y2 == x2 * y1 && x1 * x2 + y1 * y2 > 0);
}

} // namespace

PainterSurface::PainterSurface(QPainter& painter, bool hebrew_text)
    : painter_(painter), hebrew_text_(hebrew_text), fonts_(painter.device(), hebrew_text),
      lines_(painter.device())
{
    painter_.save();
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter_.setLayoutDirection(Qt::LeftToRight);
}

PainterSurface::~PainterSurface()
{
    painter_.restore();
}

// ---- mapping ----

int PainterSurface::SetMapMode(int mode)
{
    return mapping_.set_map_mode(mode);
}
void PainterSurface::SetWindowExt(int x, int y)
{
    mapping_.set_window_ext(x, y);
}
void PainterSurface::SetViewportExt(int x, int y)
{
    mapping_.set_viewport_ext(x, y);
}
void PainterSurface::SetViewportOrg(int x, int y)
{
    mapping_.set_viewport_org(x, y);
}

void PainterSurface::LPtoDP(Point* points, int count)
{
    for (int i = 0; points && i < count; ++i)
        points[i] = mapping_.to_device(points[i]);
}

void PainterSurface::DPtoLP(Point* points, int count)
{
    for (int i = 0; points && i < count; ++i)
        points[i] = mapping_.to_logical(points[i]);
}

// ---- state and objects ----

int PainterSurface::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(background_mode_, mode);
}

COLORREF PainterSurface::SetTextColor(COLORREF color)
{
    return std::exchange(text_color_, color);
}

HGDIOBJ PainterSurface::CreatePen(int style, int width, COLORREF color)
{
    return objects_.create_pen(style, width, color);
}

HGDIOBJ PainterSurface::CreateBrushIndirect(const LOGBRUSH& brush)
{
    return objects_.create_brush(brush);
}
HGDIOBJ PainterSurface::GetStockObject(int which)
{
    return objects_.stock_object(which);
}
HGDIOBJ PainterSurface::CreateFontIndirectA(const LOGFONT& font)
{
    return objects_.create_font(font);
}
HGDIOBJ PainterSurface::SelectObject(HGDIOBJ object)
{
    return objects_.select(object);
}
bool PainterSurface::DeleteObject(HGDIOBJ object)
{
    return objects_.release(object);
}

// Solid pens scale with the mapping and never fall under one device pixel;
// dotted pens are always one device pixel wide.
double PainterSurface::pen_width_px() const
{
    const PenSpec& pen = objects_.pen();
    if (pen.style == PS_DOT)
        return 1.0;
    return std::max(1.0, pen.width * std::fabs(mapping_.scale_x()));
}

bool PainterSurface::thin_pen() const
{
    return pen_width_px() <= 1.0;
}

// Wide pens get round ends and joins, so that two lines meeting at a corner
// close it; thin ones end flat, so a line's end pixel stays undrawn.
QPen PainterSurface::device_pen() const
{
    const bool thin = thin_pen();
    QPen pen(qt_color(objects_.pen().color), pen_width_px(), Qt::SolidLine, thin ? Qt::FlatCap : Qt::RoundCap,
             thin ? Qt::MiterJoin : Qt::RoundJoin);
    if (objects_.pen().style == PS_DOT)
        pen.setDashPattern(dot_pattern);
    return pen;
}

void PainterSurface::use_pen_and_brush(bool fill)
{
    painter_.setPen(device_pen());
    if (fill)
        painter_.setBrush(qt_color(objects_.brush().color));
    else
        painter_.setBrush(Qt::NoBrush);
}

QPointF PainterSurface::pixel_centre(int x, int y) const
{
    const Point d = mapping_.to_device({x, y});
    return {d.x + 0.5, d.y + 0.5};
}

// The device box of a logical rectangle given in any orientation, through the
// centres of its edge pixels; false when it covers no pixel.
bool PainterSurface::pixel_box(int left, int top, int right, int bottom, QRectF* box) const
{
    const Point a = mapping_.to_device({left, top});
    const Point b = mapping_.to_device({right, bottom});
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    if (x1 == x0 || y1 == y0)
        return false;
    *box = QRectF(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 - 0.5, y1 - 0.5));
    return true;
}

// As pixel_box, from the device points before rounding.
bool PainterSurface::exact_pixel_box(int left, int top, int right, int bottom, QRectF* box) const
{
    const DevicePoint a = mapping_.to_device_exact(left, top);
    const DevicePoint b = mapping_.to_device_exact(right, bottom);
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    if (x1 - x0 < 1 || y1 - y0 < 1)
        return false;
    *box = QRectF(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 - 0.5, y1 - 0.5));
    return true;
}

// ---- primitives ----

void PainterSurface::MoveTo(int x, int y)
{
    position_ = {x, y};
}

void PainterSurface::LineTo(int x, int y)
{
    QPointF from = pixel_centre(position_.x, position_.y);
    QPointF to = pixel_centre(x, y);
    position_ = {x, y};
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length == 0)
        return;
    if (thin_pen()) {
        // From the near edge of the first pixel to the near edge of the last:
        // the end point itself is not drawn.
        const QPointF half_pixel = along / length * 0.5;
        from -= half_pixel;
        to -= half_pixel;
    }
    use_pen_and_brush(false);
    painter_.drawLine(from, to);
}

void PainterSurface::Rectangle(int left, int top, int right, int bottom)
{
    QRectF box;
    if (!pixel_box(left, top, right, bottom, &box))
        return;
    use_pen_and_brush(true);
    painter_.drawRect(box);
}

void PainterSurface::Polygon(const Point* points, int count)
{
    if (!points || count < 2)
        return;
    QPolygonF polygon;
    for (int i = 0; i < count; ++i)
        polygon << pixel_centre(points[i].x, points[i].y);
    use_pen_and_brush(true);
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void PainterSurface::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    QRectF box;
    if (!pixel_box(left, top, right, bottom, &box))
        return;
    const ArcAngles angles = arc_angles({left, top, right, bottom}, {x1, y1}, {x2, y2});
    QPainterPath path;
    path.moveTo(box.center());
    path.arcTo(box, angles.start, angles.sweep);
    path.closeSubpath();
    use_pen_and_brush(true);
    painter_.drawPath(path);
}

// The 3-D pie lays arcs of one shade side by side, a pixel or so apart, to
// make its side band. Anti-aliased, the soft edges of two neighbours overlap
// without covering each other and let the background show through in seams;
// on boxes rounded to whole pixels, neighbours rounded apart leave a row
// empty. So an arc follows its exact ellipse and is drawn without
// anti-aliasing: the band's stripes lie 2 y units apart, less than their
// one-unit pen is wide on the output (the disc plane's y unit is 0.44 of its
// x unit), so every pixel between two of them is covered by one.
void PainterSurface::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    QRectF box;
    if (!exact_pixel_box(left, top, right, bottom, &box))
        return;
    const ArcAngles angles = arc_angles({left, top, right, bottom}, {x1, y1}, {x2, y2});
    QPainterPath path;
    path.arcMoveTo(box, angles.start);
    path.arcTo(box, angles.start, angles.sweep);
    use_pen_and_brush(false);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.drawPath(path);
    painter_.restore();
}

// Angles come from the device points, so the sweep runs counter-clockwise
// on the output whichever way the mapping turns the axes. Rays that
// coincide make the whole ellipse.
PainterSurface::ArcAngles PainterSurface::arc_angles(const Rect& box, Point first, Point second) const
{
    const double start = ellipse_angle(mapping_, box, first);
    double sweep = std::fmod(ellipse_angle(mapping_, box, second) - start + 720.0, 360.0);
    if (rays_coincide(box, first, second))
        sweep = 360.0;
    return {start, sweep};
}
