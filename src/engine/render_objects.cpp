#include "engine/render_objects.h"

#include <initializer_list>

RenderObjects::~RenderObjects()
{
    for (HGDIOBJ original : {original_pen_, original_brush_, original_font_}) {
        if (!original)
            continue;
        HGDIOBJ replacement = surface_.SelectObject(original);
        if (replacement && replacement != stock_white_)
            surface_.DeleteObject(replacement);
    }
}

// The first object a kind replaces is the one the step found: keep it for
// the end. Every later one was made here and is released at once, except
// the stock brush, which belongs to the surface.
void RenderObjects::replace(HGDIOBJ object, HGDIOBJ& original)
{
    HGDIOBJ previous = surface_.SelectObject(object);
    if (!original)
        original = previous;
    else if (previous && previous != stock_white_)
        surface_.DeleteObject(previous);
}

void RenderObjects::select_pen(int style, int width, COLORREF color)
{
    replace(surface_.CreatePen(style, width, color), original_pen_);
}

void RenderObjects::select_brush(COLORREF color)
{
    LOGBRUSH brush;
    brush.lbStyle = BS_SOLID;
    brush.lbColor = color;
    brush.lbHatch = 5;
    replace(surface_.CreateBrushIndirect(brush), original_brush_);
}

void RenderObjects::select_white_brush()
{
    stock_white_ = surface_.GetStockObject(WHITE_BRUSH);
    replace(stock_white_, original_brush_);
}

void RenderObjects::select_font(const LOGFONT& font)
{
    replace(surface_.CreateFontIndirectA(font), original_font_);
}
