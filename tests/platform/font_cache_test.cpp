/*
 * Checks when FontCache returns a font it already holds and when it makes another. The tests
 * compare the addresses of the returned records, so a record must stay in place while later ones
 * are added.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <cstring>

#include "platform/font_cache.h"
#include "platform/surface_pixels.h"

namespace {

LOGFONT font_record(const char* face, int height)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = FW_BOLD;
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

} // namespace

TEST(font_cache, one_description_at_one_device_size_is_realised_once)
{
    const QImage device = make_canvas(10, 10);
    FontCache cache(&device, false);
    LOGFONT title = font_record("Times New Roman", 66);
    const RealizedFont& first = cache.realize(title, 1.0, 1.0);
    title.lfQuality = 5; // fields that do not change the drawing do not make a new font
    EXPECT_EQ(&cache.realize(title, 1.0, 1.0), &first);
    // Just the sign of the vertical scale differs, and the size is the same.
    EXPECT_EQ(&cache.realize(title, 1.0, -1.0), &first); // a y-up mapping draws the same size

    const RealizedFont& doubled = cache.realize(title, 2.0, 2.0);
    EXPECT_NE(&doubled, &first);
    // Height 66 at scale 2 gives 132, while the first record keeps its 66.
    EXPECT_DOUBLE_EQ(doubled.cell_height, 132);
    EXPECT_DOUBLE_EQ(first.cell_height, 66);
    EXPECT_EQ(QFontInfo(first.font).family(), "Liberation Serif");
    EXPECT_TRUE(first.font.bold());

    // LOGFONT angles are in tenths of a degree, so 900 becomes 90.
    title.lfEscapement = title.lfOrientation = 900;
    const RealizedFont& turned = cache.realize(title, 1.0, 1.0);
    EXPECT_NE(&turned, &first);
    EXPECT_DOUBLE_EQ(turned.angle, 90);
}
