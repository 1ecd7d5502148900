#include "output/image_size.h"

namespace {

int final_side(int requested, SizeRule rule, int view_side)
{
    // Rounded down, toward minus infinity: 1 to 3 come to 0 and take the
    // view's side, while -1 to -3 stay a negative size that cannot be made.
    const int side = rule == SizeRule::jpeg_rounded ? requested & ~3 : requested;
    return side != 0 ? side : view_side;
}

} // namespace

ImageSize final_image_size(int requested_width, int requested_height, SizeRule rule, ViewSize view)
{
    return {final_side(requested_width, rule, view.width), final_side(requested_height, rule, view.height)};
}

bool image_size_can_be_made(ImageSize size)
{
    if (size.width < 1 || size.height < 1 || size.width > max_image_side || size.height > max_image_side)
        return false;
    return std::int64_t{size.width} * size.height <= max_image_pixels;
}
