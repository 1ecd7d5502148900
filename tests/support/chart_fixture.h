// A small chart model and ways to pick recorded calls out of a render, for
// the engine's geometry tests and the platform's pixel tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/renderers.h"
#include "model/reset_model.h"
#include "support/recording_surface.h"
#include "support/test_chart.h"

// A renderer as the tests hand it around; they draw the test's chart,
// graph, in the test's language (support/test_chart.h).
using Renderer = void (*)(Surface&, const CGraph&, Language, int, int);

// The test's chart emptied, with English faces, eight values per window and an axis
// from 0 to 150 in steps of 15.
inline void reset_chart()
{
    reset_model(graph);
    hebrew = 0;
    std::strcpy(graph.main_title_font, "Times New Roman");
    std::strcpy(graph.sub_title_font, "Courier New");
    std::strcpy(graph.legend_font, "Arial");
    std::strcpy(graph.graph_font, "Arial");
    graph.values_in_bar = graph.values_in_bar3d = graph.values_in_line = 8;
    graph.axis_min = 0;
    graph.axis_step = 15;
}

inline void set_titles(const char* main, const char* sub, const char* x, const char* y)
{
    std::strcpy(graph.main_title, main);
    std::strcpy(graph.sub_title, sub);
    std::strcpy(graph.x_title, x);
    std::strcpy(graph.y_title, y);
}

// Rows labelled R1, R2, ...; every row has the same number of series.
inline void set_rows(std::initializer_list<std::initializer_list<double>> rows)
{
    graph.row_count = 0;
    for (const auto& values : rows) {
        DataRow& row = graph.rows[graph.row_count++];
        std::snprintf(row.label, name_size, "R%d", graph.row_count);
        int k = 0;
        for (double v : values)
            row.values[k++] = v;
        graph.series_count = k;
    }
}

inline void set_series_names(std::initializer_list<const char*> names)
{
    int i = 0;
    graph.name_width = 0;
    for (const char* name : names) {
        std::strcpy(graph.series_names[i++], name);
        graph.name_width = std::max<int>(graph.name_width, static_cast<int>(std::strlen(name)));
    }
    graph.series_names_given = 1;
}

inline std::vector<RecordedOp> ops_of(const RecordingSurface& s, OpKind kind)
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : s.ops())
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

// Lines drawn with a pen of the given width and colour.
inline std::vector<RecordedOp> lines_drawn_with(const RecordingSurface& s, PenRecord pen)
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : ops_of(s, OpKind::line_to))
        if (op.state.pen == pen)
            found.push_back(op);
    return found;
}

// Rectangles filled with a brush of the given colour (not the stock one).
inline std::vector<Rect> rectangles_filled_with(const RecordingSurface& s, COLORREF color)
{
    std::vector<Rect> found;
    for (const RecordedOp& op : ops_of(s, OpKind::rectangle))
        if (!op.state.brush.stock && op.state.brush.color == color)
            found.push_back(op.rect);
    return found;
}

// The first text call (of either kind) that drew exactly this text.
inline const RecordedOp* find_text(const RecordingSurface& s, const std::string& text)
{
    for (const RecordedOp& op : s.ops())
        if ((op.kind == OpKind::text_out || op.kind == OpKind::draw_text) && op.text == text)
            return &op;
    return nullptr;
}

inline std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Point& p)
{
    return out << "(" << p.x << "," << p.y << ")";
}

// A render leaves the surface as it found it and releases all it made.
inline void expect_surface_left_clean(const RecordingSurface& s, HGDIOBJ pen, HGDIOBJ font)
{
    EXPECT_EQ(s.current_pen(), pen);
    EXPECT_EQ(s.current_font(), font);
    EXPECT_EQ(s.live_objects(), 0);
    EXPECT_TRUE(s.faults().empty()) << s.faults().front();
}
