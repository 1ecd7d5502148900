// Converting dialog units to pixels with the dialog font's metrics.
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/dialog_units.h"

namespace {

// units * base / divisor, rounded to the nearest integer, halves away
// from zero.
int scale_rounded(int units, int base, int divisor)
{
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

} // namespace

DialogBaseUnits dialog_base_units(const QFont& font)
{
    // The average over the 52 letters rather than the font's own average
    // width field, which some faces fill from all their glyphs.
    const QFontMetrics metrics(font);
    const int letters_width =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The height is the pitch at which a text control sets its lines, whole
    // pixels, as the classic face's 13 was: templates give each line of text
    // eight units, and rounding the stand-in faces' cell down instead (12
    // for Liberation Sans at 8 points, whose lines stand 13 apart) leaves
    // every box a little short, and a third line cut.
    const int line_pitch = static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing()));
    return {scale_rounded(letters_width, 1, 52), std::max(line_pitch, metrics.height())};
}

int dialog_x_to_pixels(int units, const DialogBaseUnits& base)
{
    return scale_rounded(units, base.char_width, 4);
}

int dialog_y_to_pixels(int units, const DialogBaseUnits& base)
{
    return scale_rounded(units, base.char_height, 8);
}

QRect dialog_rect_to_pixels(int x, int y, int width, int height, const DialogBaseUnits& base)
{
    // Edges are converted, not sizes, so neighbouring controls that touch
    // in dialog units still touch in pixels.
    const int left = dialog_x_to_pixels(x, base);
    const int top = dialog_y_to_pixels(y, base);
    const int right = dialog_x_to_pixels(x + width, base);
    const int bottom = dialog_y_to_pixels(y + height, base);
    return QRect(left, top, right - left, bottom - top);
}
