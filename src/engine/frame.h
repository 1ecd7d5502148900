// The frame every chart shares: the logical plane, the fixed layout boxes,
// the bands of the plot box, the titles, the axis titles and the series
// legend of the axis charts. The steps that make fonts edit the drawing's
// font record; the others read the chart alone.
#pragma once

#include "engine/chart_drawing.h"
#include "engine/chart_face.h"
#include "engine/geometry.h"
#include "engine/logical_plane.h"
#include "engine/render_objects.h"
#include "engine/surface.h"

constexpr Rect title_box{120, 5, 750, 100};
constexpr Rect plot_box{10, 120, 850, 590};
Rect legend_box(const CGraph& chart); // (865, 9, 1100, 9 + 28 * series_count)

// The plot box cut into bands A to E (y title, value labels, categories,
// x title, plot area), from the current titles.
struct PlotBands {
    Rect y_title_band;     // A
    Rect value_label_band; // B
    Rect category_band;    // C
    Rect x_title_band;     // D
    Rect plot_area;        // E
};
PlotBands compute_plot_bands(const CGraph& chart);

// Every renderer's first step: the 1150 x 600 plane mapped isotropically
// onto a target of width x height device units, origin top-left.
void map_logical_plane(Surface& surface, int width, int height);

// The main and sub title into box; leaves the drawing's font record with
// weight 400 and width 0, the state every render ends in.
void draw_titles(Surface& surface, ChartDrawing& drawing, Rect box);
// The Y-axis title turned to read upwards in band A, the X-axis title in D.
void draw_axis_titles(Surface& surface, ChartDrawing& drawing, const PlotBands& bands);
// Swatches and names of the series; mirrored (swatches right) in Hebrew.
void draw_series_legend(Surface& surface, ChartDrawing& drawing, Rect box);

// Makes a font from the drawing's font record current, released when replaced.
void select_chart_font(RenderObjects& objects, const ChartDrawing& drawing);

// Truncation toward zero to a whole unit, safe for any input: values far
// beyond the plane (or not a number) are clamped instead of overflowing.
int to_unit(double v);
