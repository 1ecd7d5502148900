// Helpers of the painter surface's pixel tests: a canvas, a look at its
// pixels, and a PNG of every picture a test draws, written to the test output
// folder so a person can look at it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <string>

#include "model/gdi_records.h"

QImage make_canvas(int width, int height, QColor fill = Qt::white);
void save_picture(const QImage& image, const std::string& name);

// The smallest rectangle holding every pixel that differs from `background`
// by more than `tolerance` in any channel; empty when there is none.
QRect ink_bounds(const QImage& image, QColor background, int tolerance = 60);
int ink_count(const QImage& image, QColor background, int tolerance = 60);
int count_exact(const QImage& image, QColor color);
bool is_near(QColor actual, QColor expected, int tolerance = 40);
QColor pixel(const QImage& image, int x, int y);

// Pixels that differ by more than `tolerance` inside `area` of two images.
int differing_pixels(const QImage& a, const QImage& b, QRect area, int tolerance = 60);

inline QColor to_qcolor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The chart's standard mapping: its 1150 x 600 plane onto a target.
class Surface;
void set_chart_mapping(Surface& surface, int width, int height);
