// The two fixed palettes of the charts. They never change while the program
// runs; a drawing computes their darker shades for itself
// (engine/chart_drawing.h).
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
