// Dialog units to pixels.
#include <gtest/gtest.h>

#include <QFont>

#include "platform/dialog_units.h"
#include "platform/surface_pixels.h"
#include "support/qt_gui/gui_test_app.h"

namespace {

// The base units of the classic 8-point dialog font at 96 dots per inch.
constexpr DialogBaseUnits classic = {6, 13};

} // namespace

// Horizontal units are scaled by 6/4 and vertical ones by 13/8. Three units give 4.5 and 4.875,
// both 5; 172 units give 258 and 279.5, which rounds to 280. Minus three gives -4.5, which must
// become -5 and not -4.
TEST(dialog_units, quarter_width_and_eighth_height_rounded_half_away_from_zero)
{
    struct Case {
        int units, x_pixels, y_pixels;
    };
    const Case cases[] = {
        {0, 0, 0}, {1, 2, 2}, {2, 3, 3}, {3, 5, 5}, {4, 6, 7}, {8, 12, 13}, {172, 258, 280}, {-3, -5, -5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dialog_x_to_pixels(c.units, classic), c.x_pixels) << c.units;
        EXPECT_EQ(dialog_y_to_pixels(c.units, classic), c.y_pixels) << c.units;
    }
}

// Each edge is converted and the size is the difference: 7 gives 10.5, so 11, and 7 + 64 = 71
// gives 106.5, so 107, which leaves a width of 96. The right control starts at the same 71 and so
// at the same 107. QRect::right() is the last pixel inside, hence the + 1.
TEST(dialog_units, rectangles_convert_their_edges_so_touching_controls_still_touch)
{
    const QRect left = dialog_rect_to_pixels(7, 7, 64, 8, classic);
    const QRect right = dialog_rect_to_pixels(71, 7, 18, 8, classic);
    EXPECT_EQ(left, QRect(11, 11, 96, 13));
    EXPECT_EQ(left.right() + 1, right.left());
}

TEST(dialog_units, base_units_follow_the_font)
{
    ensure_gui_application();
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(20);
    const DialogBaseUnits a = dialog_base_units(small);
    const DialogBaseUnits b = dialog_base_units(large);
    EXPECT_GT(a.char_width, 0);
    EXPECT_GE(a.char_height, 10);
    // Base units are whole pixels, so doubling a rounded figure can miss the rounded double by
    // one.
    EXPECT_NEAR(b.char_width, 2 * a.char_width, 1);
    EXPECT_NEAR(b.char_height, 2 * a.char_height, 2);
}
