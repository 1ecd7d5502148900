// The forms Save As offers: the three the program has always offered, then
// the PNG image beside the other images, then the two vector drawings.
#include "resources/resources.h"

namespace {

constexpr const char* english_filters[] = {
    "Orvilo file (*.orv)", "Bitmap (*.bmp)",      "Jpeg (*.jpg)",
    "PNG image (*.png)",   "SVG drawing (*.svg)", "PDF document (*.pdf)",
};

constexpr const char* hebrew_filters[] = {
    "קובץ Orvilo (*.orv)", "מפת סיביות (*.bmp)", "Jpeg (*.jpg)",
    "תמונת PNG (*.png)",   "ציור SVG (*.svg)",   "מסמך PDF (*.pdf)",
};

} // namespace

std::span<const char* const> save_as_filters(bool hebrew)
{
    if (hebrew)
        return hebrew_filters;
    return english_filters;
}
