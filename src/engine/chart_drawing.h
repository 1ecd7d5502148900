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
#include "model/palettes.h"

// The language decides the faces the script chose and which way the legends
// read; the text's code page is the surface's business.
enum class ChartLanguage { english, hebrew };

// The language of a script's Hebrew switch (1: Hebrew).
constexpr ChartLanguage chart_language(int hebrew_switch)
{
    return hebrew_switch != 0 ? ChartLanguage::hebrew : ChartLanguage::english;
}

struct ChartDrawing {
    // The font record as an empty chart starts it and the shades computed.
    ChartDrawing(const CGraph& chart, ChartLanguage language);

    bool right_to_left() const { return language == ChartLanguage::hebrew; }

    const CGraph& chart;
    const ChartLanguage language;
    LOGFONT font;                               // edited by every step before it makes a font
    COLORREF series_shades[series_color_count]; // each series colour darkened: the 3-D bars' sides and tops
    COLORREF pie_shades[pie_color_count];       // each slice colour darkened: the 3-D pie's sides
};
