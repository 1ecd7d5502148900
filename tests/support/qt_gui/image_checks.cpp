/*
 * Compares and counts through QImage::pixel, which gives unpremultiplied ARGB, so pictures stored
 * in different formats can still match.
 */
#include "support/qt_gui/image_checks.h"

#include <QImage>

bool same_pixels(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

int non_white_pixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    // qRgb sets alpha to 255, so a transparent pixel counts as drawn.
    return count;
}
