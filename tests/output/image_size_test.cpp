/*
 * Pins down how a requested size becomes the final one and which final sizes are accepted.
 * final_image_size applies the rule and fills in the view's sides without rejecting anything, so
 * negative sides pass through it; image_size_can_be_made is the separate step that refuses them.
 */
#include <gtest/gtest.h>

#include "output/image_size.h"

namespace {

// 1150 is no multiple of 4, so a view width that was wrongly rounded would show as 1148.
constexpr ViewSize view{1150, 600};

struct SizeCase {
    int width, height;
    SizeRule rule;
    ImageSize expected;
};

TEST(image_size, requests_become_final_sizes_by_each_rule)
{
    const SizeCase cases[] = {
        {0, 0, SizeRule::as_requested, {1150, 600}},
        {0, 50, SizeRule::as_requested, {1150, 50}},
        {100, 0, SizeRule::as_requested, {100, 600}},
        {201, 103, SizeRule::as_requested, {201, 103}},
        {201, 103, SizeRule::jpeg_rounded, {200, 100}},
        {3, 103, SizeRule::jpeg_rounded, {1150, 100}}, // 3 rounds to 0: the view's width, not rounded
        {0, 0, SizeRule::jpeg_rounded, {1150, 600}},
        {4, 7, SizeRule::jpeg_rounded, {4, 4}},
        {-7, 10, SizeRule::jpeg_rounded, {-8, 8}},
        {-3, 2, SizeRule::jpeg_rounded, {-4, 600}}, // below 0 is no request for the view's side
        {-1, 10, SizeRule::as_requested, {-1, 10}},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(final_image_size(c.width, c.height, c.rule, view), c.expected)
            << c.width << " x " << c.height;
}

TEST(image_size, a_view_width_that_is_no_multiple_of_four_stays_as_it_is)
{
    EXPECT_EQ(final_image_size(0, 0, SizeRule::jpeg_rounded, {1151, 603}), (ImageSize{1151, 603}));
}

// A size must satisfy both a limit per side and one on the pixel count. The largest int squared
// would come out as 1 if cut to 32 bits, so the last case catches a product that wraps.
TEST(image_size, only_sizes_within_the_limits_can_be_made)
{
    EXPECT_TRUE(image_size_can_be_made({1, 1}));
    EXPECT_TRUE(image_size_can_be_made({max_image_side, max_image_pixels / max_image_side}));
    EXPECT_FALSE(image_size_can_be_made({0, 600}));
    EXPECT_FALSE(image_size_can_be_made({1150, -4}));
    EXPECT_FALSE(image_size_can_be_made({max_image_side + 1, 1}));
    EXPECT_FALSE(image_size_can_be_made({max_image_side, max_image_side}));
    EXPECT_FALSE(image_size_can_be_made({2147483647, 2147483647}));
}

} // namespace
