// The drawing surface every chart is drawn through.
//
// The operations carry the names and meanings of the small part of the
// original platform's graphics interface that the chart layout rules are
// written in, so a renderer reads like its rules. Implementations: the
// painter surface (screen, image, printer page) and the recording surface of
// the tests. A renderer sees nothing else of its target.
//
// State a fresh surface starts in, which renderers rely on: identity
// mapping, a solid black pen 1 unit wide, the stock white brush, the
// surface's own default font, black text, opaque background mode with a
// white background colour, current position (0, 0).
#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "model/gdi_records.h"

enum : int { MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { PS_SOLID = 0, PS_DOT = 2 };
enum : std::uint32_t { BS_SOLID = 0 };
enum : int { WHITE_BRUSH = 0 };

// DrawTextA flags; the charts use exactly the three sets below.
enum : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
};
constexpr unsigned DT_CENTERED_LINE = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP; // 0x125
constexpr unsigned DT_RIGHT_LINE = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;     // 0x126
constexpr unsigned DT_LEFT_LINE = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;       // 0x124

struct LOGBRUSH {
    std::uint32_t lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    std::int32_t lbHatch = 0;
};

// A handle to a pen, brush or font owned by the surface that made it.
// Handle 0 is no object.
struct HGDIOBJ {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const HGDIOBJ&, const HGDIOBJ&) = default;
};

class Surface {
public:
    virtual ~Surface() = default;

    // Mapping: device = logical * viewport_ext / window_ext + viewport_org,
    // rounded to the nearest device unit.
    virtual int SetMapMode(int mode) = 0;
    virtual void SetWindowExt(int x, int y) = 0;
    virtual void SetViewportExt(int x, int y) = 0;
    virtual void SetViewportOrg(int x, int y) = 0;
    virtual void LPtoDP(Point* points, int count) = 0;
    virtual void DPtoLP(Point* points, int count) = 0;

    // State. Each returns the previous value.
    virtual int SetBkMode(int mode) = 0;
    virtual COLORREF SetTextColor(COLORREF color) = 0;

    // Objects: created for one use, made current with SelectObject (which
    // hands back the one of the same kind it replaces) and released with
    // DeleteObject once no longer current.
    virtual HGDIOBJ CreatePen(int style, int width, COLORREF color) = 0;
    virtual HGDIOBJ CreateBrushIndirect(const LOGBRUSH& brush) = 0;
    virtual HGDIOBJ GetStockObject(int which) = 0;
    virtual HGDIOBJ CreateFontIndirectA(const LOGFONT& font) = 0;
    virtual HGDIOBJ SelectObject(HGDIOBJ object) = 0;
    virtual bool DeleteObject(HGDIOBJ object) = 0;

    // Primitives, all in logical units.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0; // the end point itself is not drawn
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Polygon(const Point* points, int count) = 0;
    // Counter-clockwise as seen on the output, from the ray through (x1, y1)
    // to the ray through (x2, y2), under any mapping.
    virtual void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
    virtual void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;

    // Text, single-byte, in the chart's code page.
    virtual void TextOutA(int x, int y, const char* text, int length) = 0;
    // length -1: up to the terminating zero. Returns the text height.
    virtual int DrawTextA(const char* text, int length, Rect* rect, unsigned flags) = 0;
    virtual Size GetTextExtentPointA(const char* text, int length) = 0;
};
