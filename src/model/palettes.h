// The two fixed palettes of the charts. They never change while the program
// runs; their darker shades live in the chart object and are recomputed by
// compute_shades whenever the model is reset.
#pragma once

#include "model/gdi_records.h"

constexpr int series_color_count = 6;
constexpr int pie_color_count = 32;

extern const COLORREF series_colors[series_color_count];
extern const COLORREF pie_colors[pie_color_count];

// Each component times 7, divided by 10, rounded down.
constexpr COLORREF shade_of(COLORREF c)
{
    return RGB(GetRValue(c) * 7 / 10, GetGValue(c) * 7 / 10, GetBValue(c) * 7 / 10);
}

struct CGraph;

// Fills the chart's series_shades and pie_shades from the palettes; without
// one, those of graph.
void compute_shades(CGraph& chart);
void compute_shades();
