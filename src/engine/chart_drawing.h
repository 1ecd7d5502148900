// One drawing of one chart.
//
// The caller owns the chart and lends it for the drawing, read only, with
// the language to draw it in. What the drawing steps hand on to each other
// while the drawing lasts lives here and nowhere else: the one font record
// every step edits before it makes a font, and the palettes' darker shades.
// Two drawings share nothing, so two charts can be drawn at once.
#pragma once

#include "model/gdi_records.h"
#include "model/graph.h"
#include "model/language.h"
#include "model/palettes.h"

struct ChartDrawing {
    // The font record as an empty chart starts it and the shades computed.
    ChartDrawing(const CGraph& chart, Language language);

    // The legends read from the right in a language read so.
    bool right_to_left() const { return reads_right_to_left(language); }

    const CGraph& chart;
    const Language language;
    LOGFONT font;                               // edited by every step before it makes a font
    COLORREF series_shades[series_color_count]; // each series colour darkened: the 3-D bars' sides and tops
    COLORREF pie_shades[pie_color_count];       // each slice colour darkened: the 3-D pie's sides
};
