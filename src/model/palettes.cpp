/*
 * Holds the two fixed colour tables and derives a darker shade from each entry, index for index.
 */
#include "model/palettes.h"

#include "model/graph.h"

const COLORREF series_colors[series_color_count] = {
    RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128), RGB(255, 127, 191), RGB(128, 0, 128), RGB(0, 128, 128),
};

// The first six entries repeat series_colors in the same order.
const COLORREF pie_colors[pie_color_count] = {
    RGB(128, 0, 0),    RGB(0, 128, 0),     RGB(0, 0, 128),     RGB(255, 127, 191), RGB(128, 0, 128),
    RGB(0, 128, 128),  RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(0, 0, 255),     RGB(191, 223, 191),
    RGB(0, 255, 255),  RGB(255, 0, 255),   RGB(192, 0, 0),     RGB(0, 192, 0),     RGB(0, 0, 192),
    RGB(0, 192, 192),  RGB(192, 192, 192), RGB(0, 120, 220),   RGB(200, 180, 100), RGB(128, 128, 128),
    RGB(63, 63, 159),  RGB(127, 159, 159), RGB(127, 95, 191),  RGB(95, 223, 127),  RGB(225, 225, 159),
    RGB(95, 63, 95),   RGB(164, 200, 240), RGB(127, 223, 127), RGB(95, 63, 159),   RGB(223, 63, 95),
    RGB(63, 225, 225), RGB(0, 63, 63),
};

void compute_shades(CGraph& chart)
{
    // In shade_of, RGB(255, 127, 191) gives 1785, 889 and 1337 before the division, so its shade
    // is RGB(178, 88, 133).
    for (int i = 0; i < series_color_count; ++i)
        chart.series_shades[i] = shade_of(series_colors[i]);
    for (int i = 0; i < pie_color_count; ++i)
        chart.pie_shades[i] = shade_of(pie_colors[i]);
}

void compute_shades()
{
    compute_shades(graph);
}
