// The drawing surface over a QPainter: one class for the chart window, an
// off-screen QImage and a printer page.
//
// The surface does the chart mapping itself and hands the painter device
// coordinates, rounded to whole device units as the chart geometry expects,
// so lines, fonts and points land in the same places on every target. The
// painter's own coordinate system is the surface's device space: a caller
// may translate or scale the painter (print margins, preview) beforehand.
//
// Drawing is anti-aliased, except arcs: they follow their exact ellipse,
// unrounded, and are drawn aliased, because the 3-D pie lays them side by
// side to make a solid band (see Arc). Geometry follows pixel centres: a
// one-pixel line from device x = 10 to x = 20 covers pixels 10 to 19, and a
// rectangle's outline lies on its own edge pixels, the right and bottom ones
// excluded.
//
// The chart's language is given at construction and decides the code page
// of every text: Windows-1255 for a Hebrew chart, Windows-1252 otherwise.
// A surface lives for one render, and one render draws one chart; callers
// pass whether the chart's language keeps its texts in Windows-1255
// (model/language.h).
//
// Files: the mapping arithmetic is DeviceMapping, the pens, brushes and
// fonts are GdiObjects, faces are matched by match_face and realised by
// FontCache; text layout is ChartTextLine. This file pair holds the state and
// the primitives; painter_surface_text.cpp holds the three text operations.
#pragma once

#include "engine/device_mapping.h"
#include "engine/surface.h"
#include "platform/font_cache.h"
#include "platform/gdi_objects.h"
#include "platform/text_line_cache.h"

class QPainter;
class QPointF;
class QRectF;
class QPen;
class QString;

class PainterSurface final : public Surface {
public:
    PainterSurface(QPainter& painter, bool hebrew_text);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    int SetMapMode(int mode) override;
    void SetWindowExt(int x, int y) override;
    void SetViewportExt(int x, int y) override;
    void SetViewportOrg(int x, int y) override;
    void LPtoDP(Point* points, int count) override;
    void DPtoLP(Point* points, int count) override;

    int SetBkMode(int mode) override;
    COLORREF SetTextColor(COLORREF color) override;

    HGDIOBJ CreatePen(int style, int width, COLORREF color) override;
    HGDIOBJ CreateBrushIndirect(const LOGBRUSH& brush) override;
    HGDIOBJ GetStockObject(int which) override;
    HGDIOBJ CreateFontIndirectA(const LOGFONT& font) override;
    HGDIOBJ SelectObject(HGDIOBJ object) override;
    bool DeleteObject(HGDIOBJ object) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Polygon(const Point* points, int count) override;
    void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;

    void TextOutA(int x, int y, const char* text, int length) override;
    int DrawTextA(const char* text, int length, Rect* rect, unsigned flags) override;
    Size GetTextExtentPointA(const char* text, int length) override;

    const DeviceMapping& mapping() const { return mapping_; }

private:
    double pen_width_px() const;
    bool thin_pen() const;
    QPen device_pen() const;
    void use_pen_and_brush(bool fill);
    QPointF pixel_centre(int x, int y) const;
    bool pixel_box(int left, int top, int right, int bottom, QRectF* box) const;
    bool exact_pixel_box(int left, int top, int right, int bottom, QRectF* box) const;
    struct ArcAngles {
        double start, sweep; // degrees, counter-clockwise as seen
    };
    ArcAngles arc_angles(const Rect& box, Point first, Point second) const;

    const RealizedFont& current_font();
    QString decode(const char* text, int length) const;
    void draw_text_cell(double left, double top, ChartTextLine& line, const RealizedFont& font);

    QPainter& painter_;
    bool hebrew_text_;
    DeviceMapping mapping_;
    GdiObjects objects_;
    FontCache fonts_;
    TextLineCache lines_;
    int background_mode_ = OPAQUE;
    COLORREF text_color_ = RGB(0, 0, 0);
    Point position_{0, 0};
};
