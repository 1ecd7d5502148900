/*
 * Turns the calls recorded on a surface into plain text and compares that text with a stored
 * golden file. dump_ops writes one indented line per call, under a line with the drawing state
 * whenever that state's text changes. expect_matches_golden takes such a dump and either compares
 * it or, when the environment asks for it, stores it as the new expectation. A change to any
 * format here alters the dumps and so calls for new golden files.
 */
#include "support/golden_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string color_text(COLORREF c)
{
    // The longest result, rgb(255,255,255), takes 16 characters and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// Bytes outside printable ASCII (Hebrew letters) as \xNN, so the files stay plain.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    // Unsigned, so that a byte such as E0 prints as \xE0 and not as a sign-extended number. The
    // backslash and the quote are escaped too, as \x5C and \x22, which keeps the text unambiguous.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        }
    }
    return out + "\"";
}

std::string state_line(const DrawState& s)
{
    std::ostringstream out;
    // Any pen style but PS_DOT reads as solid, and a stock brush as white whatever its colour
    // field holds. States that differ only in what is not printed here give the same line.
    out << "state pen " << (s.pen.style == PS_DOT ? "dot" : "solid") << "/" << s.pen.width << "/"
        << color_text(s.pen.color) << " brush " << (s.brush.stock ? "white" : color_text(s.brush.color))
        << " font " << s.font.lfFaceName << "/h" << s.font.lfHeight << "/w" << s.font.lfWidth << "/e"
        << s.font.lfEscapement << "/" << s.font.lfWeight << " text " << color_text(s.text_color) << " "
        << (s.bk_mode == TRANSPARENT ? "transparent" : "opaque");
    return out.str();
}

std::string point(Point p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string rect(const Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

std::string op_line(const RecordedOp& op)
{
    switch (op.kind) {
    case OpKind::move_to:
        return "move " + point(op.to);
    case OpKind::line_to:
        return "line " + point(op.from) + "-" + point(op.to);
    case OpKind::rectangle:
        return "rectangle " + rect(op.rect);
    case OpKind::polygon: {
        std::string line = "polygon";
        for (Point p : op.points)
            line += " " + point(p);
        return line;
    }
    case OpKind::pie:
    case OpKind::arc:
        return (op.kind == OpKind::pie ? "pie " : "arc ") + rect(op.rect) + " " + point(op.from) + " " +
               point(op.to);
    case OpKind::text_out:
        return "text " + point(op.to) + " " + quoted(op.text);
    case OpKind::draw_text: {
        char flags[8];
        // The buffer holds up to five hex digits: flags of 0x25 give "0x25".
        std::snprintf(flags, sizeof flags, "0x%X", op.flags);
        return "drawtext " + rect(op.rect) + " " + flags + " " + quoted(op.text);
    }
    }
    return "?";
}

} // namespace

std::string dump_ops(const RecordingSurface& surface)
{
    // last_state starts empty and a state line never is, so the first call always gets its state
    // printed. Three calls in one state give one state line and three indented ones.
    std::string dump, last_state;
    for (const RecordedOp& op : surface.ops()) {
        std::string state = state_line(op.state);
        if (state != last_state)
            dump += state + "\n";
        last_state = state;
        dump += "  " + op_line(op) + "\n";
    }
    return dump;
}

void expect_matches_golden(const std::string& name, const std::string& dump)
{
    const std::string path = std::string(ORV_GOLDEN_DIR) + "/" + name + ".txt";
    // Being set is enough, whatever the value. The file is then rewritten and nothing is compared.
    if (std::getenv("ORV_UPDATE_GOLDEN")) {
        // Binary mode, here and when reading, keeps line ends untouched, so the comparison is byte
        // for byte.
        std::ofstream(path, std::ios::binary) << dump;
        std::cout << "rewrote " << path << "\n";
        return;
    }
    std::ifstream file(path, std::ios::binary);
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(file) << "no golden file " << path << " (run tests/engine/update-golden)";
    std::ostringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(dump, expected.str()) << "the recorded calls differ from " << path
                                    << "; if the change is meant, run tests/engine/update-golden";
}
