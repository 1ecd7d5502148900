// The pens, brushes and fonts of one surface, and which of them is current.
//
// Objects are made for one use and released when replaced; a surface starts
// with its stock objects current (a solid black pen one unit wide, the white
// brush, the surface's default font), which stay alive for its whole life so
// a render can always put them back. Releasing an object that is still
// current, or a stock object, is refused, so a current handle never dangles.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/surface.h"

struct PenSpec {
    int style = PS_SOLID;
    int width = 1; // logical units
    COLORREF color = RGB(0, 0, 0);
};

struct BrushSpec {
    COLORREF color = RGB(255, 255, 255);
};

class GdiObjects {
public:
    GdiObjects();

    HGDIOBJ create_pen(int style, int width, COLORREF color);
    HGDIOBJ create_brush(const LOGBRUSH& brush);
    HGDIOBJ create_font(const LOGFONT& font);
    HGDIOBJ stock_object(int which) const; // WHITE_BRUSH; 0 for anything else

    HGDIOBJ select(HGDIOBJ object); // hands back the replaced object of the same kind, 0 if unknown
    bool release(HGDIOBJ object);

    const PenSpec& pen() const { return std::get<PenSpec>(objects_.at(current_pen_.value)); }
    const BrushSpec& brush() const { return std::get<BrushSpec>(objects_.at(current_brush_.value)); }
    const LOGFONT& font() const { return std::get<LOGFONT>(objects_.at(current_font_.value)); }

private:
    using Object = std::variant<PenSpec, BrushSpec, LOGFONT>;

    HGDIOBJ add(Object object);
    HGDIOBJ* current_of_kind(const Object& object);
    bool is_stock(HGDIOBJ object) const;

    std::unordered_map<std::uint32_t, Object> objects_;
    std::uint32_t next_handle_ = 1;
    HGDIOBJ stock_pen_, stock_brush_, stock_font_;
    HGDIOBJ current_pen_, current_brush_, current_font_;
};
