/*
 * Converts points between logical and device units from a stored mode, two extents and an origin.
 * Set the mode first, since extents are ignored in MM_TEXT, then the window extent, then the
 * viewport extent: in MM_ISOTROPIC each accepted call may shrink the stored viewport, and the size
 * lost is not restored. Both whole-unit conversions share one rounding rule.
 */
#include "engine/device_mapping.h"

#include <cmath>

#include "engine/surface.h"

namespace {

// Halves go up for negatives too: -2.5 gives -2, where std::round would give -3.
int round_to_unit(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

bool extents_settable(int mode)
{
    return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC;
}

} // namespace

int DeviceMapping::set_map_mode(int mode)
{
    if (mode != MM_TEXT && !extents_settable(mode))
        return 0;
    const int previous = mode_;
    mode_ = mode;
    // Only the extents reset here; the viewport origin survives the switch.
    if (mode == MM_TEXT) {
        window_ext_ = {1, 1};
        viewport_ext_ = {1, 1};
    } else if (mode == MM_ISOTROPIC) {
        keep_scales_equal();
    }
    return previous;
}

void DeviceMapping::set_window_ext(int x, int y)
{
    if (!extents_settable(mode_) || x == 0 || y == 0)
        return;
    window_ext_ = {x, y};
    if (mode_ == MM_ISOTROPIC)
        keep_scales_equal();
}

void DeviceMapping::set_viewport_ext(int x, int y)
{
    if (!extents_settable(mode_) || x == 0 || y == 0)
        return;
    viewport_ext_ = {x, y};
    if (mode_ == MM_ISOTROPIC)
        keep_scales_equal();
}

void DeviceMapping::set_viewport_org(int x, int y)
{
    viewport_org_ = {x, y};
}

// Shrinks the viewport extent of the axis whose scale is larger in magnitude
// to the other axis' scale; the result stays a whole, non-zero number of
// device units with the sign it had.
void DeviceMapping::keep_scales_equal()
{
    const double x_scale = std::fabs(scale_x());
    const double y_scale = std::fabs(scale_y());
    if (x_scale == y_scale)
        return;
    // With window 1150 x 600 and viewport 800 x 600 the scales are about 0.696 and 1, so cy
    // becomes 417.
    std::int32_t& shrunk = x_scale > y_scale ? viewport_ext_.cx : viewport_ext_.cy;
    const double factor = x_scale > y_scale ? y_scale / x_scale : x_scale / y_scale;
    const int sign = shrunk < 0 ? -1 : 1;
    shrunk = round_to_unit(shrunk * factor);
    // A zero extent would make to_logical divide by zero.
    if (shrunk == 0)
        shrunk = sign;
}

DevicePoint DeviceMapping::to_device_exact(double x, double y) const
{
    return {x * viewport_ext_.cx / window_ext_.cx + viewport_org_.x,
            y * viewport_ext_.cy / window_ext_.cy + viewport_org_.y};
}

Point DeviceMapping::to_device(Point logical) const
{
    const DevicePoint exact = to_device_exact(logical.x, logical.y);
    return {round_to_unit(exact.x), round_to_unit(exact.y)};
}

Point DeviceMapping::to_logical(Point device) const
{
    // The cast precedes the product, which could overflow 32 bits.
    return {
        round_to_unit(static_cast<double>(device.x - viewport_org_.x) * window_ext_.cx / viewport_ext_.cx),
        round_to_unit(static_cast<double>(device.y - viewport_org_.y) * window_ext_.cy / viewport_ext_.cy)};
}
