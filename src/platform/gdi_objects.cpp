/*
 * Keeps a surface's pens, brushes and fonts in one table keyed by handle number, with one current
 * handle per kind. Creating an object only stores it; select makes it current, and release erases
 * it once another of its kind has been selected. Numbers count up from 1, so 0 can stand for no
 * object.
 */
#include "platform/gdi_objects.h"

GdiObjects::GdiObjects()
{
    stock_pen_ = add(PenSpec{});
    stock_brush_ = add(BrushSpec{});
    stock_font_ = add(LOGFONT{}); // height 0, no face: the surface's default font
    current_pen_ = stock_pen_;
    current_brush_ = stock_brush_;
    current_font_ = stock_font_;
}

HGDIOBJ GdiObjects::add(Object object)
{
    const HGDIOBJ handle{next_handle_++};
    objects_.emplace(handle.value, std::move(object));
    return handle;
}

HGDIOBJ GdiObjects::create_pen(int style, int width, COLORREF color)
{
    return add(PenSpec{style, width, color});
}

HGDIOBJ GdiObjects::create_brush(const LOGBRUSH& brush)
{
    // Of the description only the colour is kept.
    return add(BrushSpec{brush.lbColor});
}

HGDIOBJ GdiObjects::create_font(const LOGFONT& font)
{
    return add(font);
}

HGDIOBJ GdiObjects::stock_object(int which) const
{
    return which == WHITE_BRUSH ? stock_brush_ : HGDIOBJ{};
}

HGDIOBJ* GdiObjects::current_of_kind(const Object& object)
{
    if (std::holds_alternative<PenSpec>(object))
        return &current_pen_;
    if (std::holds_alternative<BrushSpec>(object))
        return &current_brush_;
    // Only LOGFONT is left here; a fourth alternative in Object would need its own test above.
    return &current_font_;
}

HGDIOBJ GdiObjects::select(HGDIOBJ object)
{
    const auto found = objects_.find(object.value);
    if (found == objects_.end())
        return HGDIOBJ{};
    HGDIOBJ* current = current_of_kind(found->second);
    // Copied before the assignment below overwrites the member that current points to.
    const HGDIOBJ previous = *current;
    *current = object;
    return previous;
}

bool GdiObjects::is_stock(HGDIOBJ object) const
{
    return object == stock_pen_ || object == stock_brush_ || object == stock_font_;
}

bool GdiObjects::release(HGDIOBJ object)
{
    if (is_stock(object) || object == current_pen_ || object == current_brush_ || object == current_font_)
        return false;
    // Also false for a handle the table does not hold.
    return objects_.erase(object.value) == 1;
}
