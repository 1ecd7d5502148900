// The frame every chart shares: the logical plane, the fixed layout boxes,
// the bands of the plot box, the titles, the axis titles and the series
// legend of the axis charts.
#pragma once

#include "engine/geometry.h"
#include "engine/surface.h"

constexpr int logical_width = 1150;
constexpr int logical_height = 600;

constexpr Rect title_box{120, 5, 750, 100};
constexpr Rect plot_box{10, 120, 850, 590};
Rect legend_box(); // (865, 9, 1100, 9 + 28 * series_count)

// The plot box cut into bands A to E (y title, value labels, categories,
// x title, plot area), from the current titles.
struct PlotBands {
    Rect y_title_band;     // A
    Rect value_label_band; // B
    Rect category_band;    // C
    Rect x_title_band;     // D
    Rect plot_area;        // E
};
PlotBands compute_plot_bands();

// Every renderer's first step: the 1150 x 600 plane mapped isotropically
// onto a target of width x height device units, origin top-left.
void map_logical_plane(Surface& surface, int width, int height);

void draw_titles(Surface& surface, Rect box);
void draw_axis_titles(Surface& surface, const PlotBands& bands);
void draw_series_legend(Surface& surface, Rect box);

// Makes a font from graph.chart_font current, releasing the one it replaces.
void select_chart_font(Surface& surface);
