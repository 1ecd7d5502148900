// A surface that draws nothing and remembers everything: each drawing call
// becomes a plain RecordedOp in logical units, together with the pen, brush,
// font record, text colour and background mode it was made in. Geometry tests
// compare these numbers instead of pixels.
//
// It also keeps the object bookkeeping honest: it notes every misuse
// (deleting a current or unknown object, selecting a deleted one) in
// faults(), and live_objects() counts what was created and never deleted.
//
// The mapping is the engine's DeviceMapping, the one the painter surface
// uses, so LPtoDP and DPtoLP give here exactly the units the screen gets.
//
// Text has no real face here. Its extent follows a fixed rule a test can
// compute by hand: the cell is text_height(font) high and every character
// char_width(font) wide.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/device_mapping.h"
#include "engine/surface.h"

struct PenRecord {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = RGB(0, 0, 0);
    friend bool operator==(const PenRecord&, const PenRecord&) = default;
};

struct BrushRecord {
    COLORREF color = RGB(255, 255, 255);
    bool stock = true; // the stock white brush rather than one created
    friend bool operator==(const BrushRecord&, const BrushRecord&) = default;
};

// The state a drawing call was made in.
struct DrawState {
    PenRecord pen;
    BrushRecord brush;
    LOGFONT font; // the record the current font was created from
    COLORREF text_color = RGB(0, 0, 0);
    int bk_mode = OPAQUE;
};

enum class OpKind { move_to, line_to, rectangle, polygon, pie, arc, text_out, draw_text };

// One drawing call. Which fields mean something depends on the kind:
//   move_to    to
//   line_to    from (the current position) and to
//   rectangle  rect, exactly as passed
//   polygon    points
//   pie, arc   rect (the ellipse's box), from = (x1, y1), to = (x2, y2)
//   text_out   to (the first cell's top-left corner), text
//   draw_text  rect, text, flags
struct RecordedOp {
    OpKind kind = OpKind::move_to;
    Point from;
    Point to;
    Rect rect;
    std::vector<Point> points;
    std::string text;
    unsigned flags = 0;
    DrawState state;
};

// The font a fresh surface starts with.
LOGFONT system_font_record();

// The deterministic text metrics of the recording surface.
int text_height(const LOGFONT& font); // lfHeight, or 16 when it is 0
int char_width(const LOGFONT& font);  // lfWidth, or half the cell height when it is 0

class RecordingSurface final : public Surface {
public:
    RecordingSurface();

    const std::vector<RecordedOp>& ops() const { return ops_; }
    void clear_ops() { ops_.clear(); }
    const std::vector<std::string>& faults() const { return faults_; }
    int live_objects() const;
    const DrawState& state() const { return state_; }
    HGDIOBJ current_pen() const { return pen_; }
    HGDIOBJ current_brush() const { return brush_; }
    HGDIOBJ current_font() const { return font_; }
    int map_mode() const { return mapping_.map_mode(); }
    Size window_ext() const { return mapping_.window_ext(); }
    Size viewport_ext() const { return mapping_.viewport_ext(); }
    Point viewport_org() const { return mapping_.viewport_org(); }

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

private:
    enum class Kind { pen, brush, font };
    struct Object {
        Kind kind;
        PenRecord pen;
        BrushRecord brush;
        LOGFONT font;
        bool stock = false;
        bool deleted = false;
    };

    HGDIOBJ add(Object object);
    RecordedOp& record(OpKind kind);
    void fault(std::string what) { faults_.push_back(std::move(what)); }

    std::map<std::uint32_t, Object> objects_;
    std::uint32_t next_handle_ = 1;
    HGDIOBJ pen_, brush_, font_, white_brush_;
    DrawState state_;
    Point position_;
    DeviceMapping mapping_;
    std::vector<RecordedOp> ops_;
    std::vector<std::string> faults_;
};
