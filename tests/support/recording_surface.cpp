/*
 * Stands in for a device context: mapping calls go to the DeviceMapping, state calls change
 * state_, and each primitive appends an op holding a copy of state_ as it was at that moment.
 * Coordinates are stored as passed, without going through the mapping. Objects sit in a map keyed
 * by handle number and are marked deleted rather than erased, so a later use of a dead handle is
 * noted as a fault. Faults are collected for the test to check and do not stop the drawing.
 */
#include "support/recording_surface.h"

#include <cstdlib>
#include <cstring>

LOGFONT system_font_record()
{
    LOGFONT font;
    font.lfHeight = 16;
    font.lfWeight = FW_NORMAL;
    std::strcpy(font.lfFaceName, "System");
    return font;
}

// The sign of lfHeight is dropped: -20 and 20 both give a cell 20 high.
int text_height(const LOGFONT& font)
{
    return font.lfHeight != 0 ? std::abs(font.lfHeight) : 16;
}

// With lfWidth 0 and lfHeight -15 the width is 15 / 2 = 7, as integer division drops the half.
int char_width(const LOGFONT& font)
{
    return font.lfWidth != 0 ? font.lfWidth : text_height(font) / 2;
}

RecordingSurface::RecordingSurface()
{
    // The last value marks the three initial objects as stock, so live_objects leaves them out and
    // DeleteObject refuses them.
    Object pen{Kind::pen, {}, {}, {}, true};
    Object brush{Kind::brush, {}, {}, {}, true};
    Object font{Kind::font, {}, {}, system_font_record(), true};
    pen_ = add(pen);
    brush_ = white_brush_ = add(brush);
    font_ = add(font);
    // The pen and brush in state_ already match the initial objects through their default values;
    // the font record has to be copied.
    state_.font = system_font_record();
}

// Handles count up from 1 and are not reused, so the handle of a deleted object never comes to
// mean a newer one.
HGDIOBJ RecordingSurface::add(Object object)
{
    HGDIOBJ handle{next_handle_++};
    objects_.emplace(handle.value, object);
    return handle;
}

int RecordingSurface::live_objects() const
{
    int live = 0;
    for (const auto& [handle, object] : objects_)
        live += !object.stock && !object.deleted;
    return live;
}

// ---- mapping ----

int RecordingSurface::SetMapMode(int mode)
{
    return mapping_.set_map_mode(mode);
}

void RecordingSurface::SetWindowExt(int x, int y)
{
    mapping_.set_window_ext(x, y);
}

void RecordingSurface::SetViewportExt(int x, int y)
{
    mapping_.set_viewport_ext(x, y);
}

void RecordingSurface::SetViewportOrg(int x, int y)
{
    mapping_.set_viewport_org(x, y);
}

void RecordingSurface::LPtoDP(Point* points, int count)
{
    for (int i = 0; points && i < count; ++i)
        points[i] = mapping_.to_device(points[i]);
}

void RecordingSurface::DPtoLP(Point* points, int count)
{
    for (int i = 0; points && i < count; ++i)
        points[i] = mapping_.to_logical(points[i]);
}

// ---- state and objects ----

int RecordingSurface::SetBkMode(int mode)
{
    return std::exchange(state_.bk_mode, mode);
}

COLORREF RecordingSurface::SetTextColor(COLORREF color)
{
    return std::exchange(state_.text_color, color);
}

// Creating does not select: state_ keeps the old pen until SelectObject is called with the new
// handle.
HGDIOBJ RecordingSurface::CreatePen(int style, int width, COLORREF color)
{
    return add(Object{Kind::pen, PenRecord{style, width, color}, {}, {}});
}

HGDIOBJ RecordingSurface::CreateBrushIndirect(const LOGBRUSH& brush)
{
    if (brush.lbStyle != BS_SOLID)
        fault("CreateBrushIndirect with a style other than BS_SOLID");
    // The false tells a created brush from the stock one, so the two compare unequal even when
    // both are white. After a style fault the brush is still made, from its colour alone.
    return add(Object{Kind::brush, {}, BrushRecord{brush.lbColor, false}, {}});
}

HGDIOBJ RecordingSurface::GetStockObject(int which)
{
    if (which != WHITE_BRUSH) {
        fault("GetStockObject of an object other than WHITE_BRUSH");
        return {};
    }
    return white_brush_;
}

HGDIOBJ RecordingSurface::CreateFontIndirectA(const LOGFONT& font)
{
    return add(Object{Kind::font, {}, {}, font});
}

// Copies the object's record into state_ and swaps the current handle of its kind. The handle
// returned is the one replaced, which the caller selects again before deleting its own object.
HGDIOBJ RecordingSurface::SelectObject(HGDIOBJ object)
{
    auto found = objects_.find(object.value);
    if (found == objects_.end() || found->second.deleted) {
        fault("SelectObject of an unknown or deleted object");
        return {};
    }
    const Object& o = found->second;
    switch (o.kind) {
    case Kind::pen:
        state_.pen = o.pen;
        return std::exchange(pen_, object);
    case Kind::brush:
        state_.brush = o.brush;
        return std::exchange(brush_, object);
    case Kind::font:
        state_.font = o.font;
        return std::exchange(font_, object);
    }
    return {};
}

bool RecordingSurface::DeleteObject(HGDIOBJ object)
{
    auto found = objects_.find(object.value);
    if (found == objects_.end() || found->second.deleted) {
        fault("DeleteObject of an unknown or already deleted object");
        return false;
    }
    if (found->second.stock) {
        fault("DeleteObject of a stock or initial object");
        return false;
    }
    // A current object has to be replaced through SelectObject before it can be deleted.
    if (object == pen_ || object == brush_ || object == font_) {
        fault("DeleteObject of a current object");
        return false;
    }
    found->second.deleted = true;
    return true;
}

// ---- primitives ----

RecordedOp& RecordingSurface::record(OpKind kind)
{
    // The reference returned is good until the next call to record, since growing ops_ may move
    // its elements.
    RecordedOp& op = ops_.emplace_back();
    op.kind = kind;
    op.state = state_;
    return op;
}

void RecordingSurface::MoveTo(int x, int y)
{
    record(OpKind::move_to).to = {x, y};
    // Kept apart from ops_, so a LineTo after clear_ops still starts at the right point.
    position_ = {x, y};
}

void RecordingSurface::LineTo(int x, int y)
{
    RecordedOp& op = record(OpKind::line_to);
    op.from = position_;
    op.to = {x, y};
    // The end becomes the next start: MoveTo(10, 20), LineTo(30, 20), LineTo(30, 50) records the
    // second line from (30, 20) to (30, 50).
    position_ = {x, y};
}

void RecordingSurface::Rectangle(int left, int top, int right, int bottom)
{
    record(OpKind::rectangle).rect = {left, top, right, bottom};
}

void RecordingSurface::Polygon(const Point* points, int count)
{
    record(OpKind::polygon).points.assign(points, points + count);
}

void RecordingSurface::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    RecordedOp& op = record(OpKind::pie);
    op.rect = {left, top, right, bottom};
    op.from = {x1, y1};
    op.to = {x2, y2};
}

void RecordingSurface::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    RecordedOp& op = record(OpKind::arc);
    op.rect = {left, top, right, bottom};
    op.from = {x1, y1};
    op.to = {x2, y2};
}

// ---- text ----

void RecordingSurface::TextOutA(int x, int y, const char* text, int length)
{
    RecordedOp& op = record(OpKind::text_out);
    op.to = {x, y};
    op.text.assign(text, length);
}

// A negative length means the text ends at its null character. The rectangle is copied and not
// written back, whatever the flags, and the height returned is that of a single line, or 0 for
// empty text.
int RecordingSurface::DrawTextA(const char* text, int length, Rect* rect, unsigned flags)
{
    RecordedOp& op = record(OpKind::draw_text);
    op.rect = *rect;
    op.text = length < 0 ? std::string(text) : std::string(text, length);
    op.flags = flags;
    return op.text.empty() ? 0 : text_height(state_.font);
}

// Only the length matters: 5 characters at lfHeight 16 and lfWidth 0 measure 5 * 8 = 40 by 16.
Size RecordingSurface::GetTextExtentPointA(const char* /*text*/, int length)
{
    return {length * char_width(state_.font), text_height(state_.font)};
}
