// The pens, brushes and fonts of one drawing step.
//
// Every object a chart draws with is made for one use, and a render must
// leave the surface with the pen, brush and font it found. RenderObjects
// holds that rule in one place: each select_* makes a new object current and
// releases the one it replaces, except the ones current when it was made,
// which it keeps aside and puts back when it goes out of scope (releasing the
// last replacements). Steps may nest: each keeps its own.
#pragma once

#include "engine/surface.h"

class RenderObjects {
public:
    explicit RenderObjects(Surface& surface) : surface_(surface) {}
    ~RenderObjects();
    RenderObjects(const RenderObjects&) = delete;
    RenderObjects& operator=(const RenderObjects&) = delete;

    void select_pen(int style, int width, COLORREF color);
    void select_brush(COLORREF color); // solid
    void select_white_brush();         // the stock one, never released
    void select_font(const LOGFONT& font);

private:
    void replace(HGDIOBJ object, HGDIOBJ& original);

    Surface& surface_;
    HGDIOBJ original_pen_, original_brush_, original_font_;
    HGDIOBJ stock_white_;
};
