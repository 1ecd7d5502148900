// Logical-to-device arithmetic of a drawing surface, kept apart from any
// drawing so it can be checked number by number. It is the one mapping of
// every surface: the painter surface draws by it and the recording surface
// records by it, so a geometry test measures the units the screen shows.
//
// device = logical * viewport_ext / window_ext + viewport_org, rounded as a
// whole to the nearest device unit, halves upwards (floor of v + 0.5), as the
// painter rounds; logical points come back the same way. In MM_ISOTROPIC the
// viewport extent of the axis with the larger scale is shrunk so both axes
// share one scale, each keeping its sign; in MM_ANISOTROPIC the extents stand
// as given; in MM_TEXT one logical unit is one device unit. A zero extent is
// refused (the previous one stays), so no later conversion divides by zero.
#pragma once

#include "engine/geometry.h"

// A device position before rounding to a whole unit.
struct DevicePoint {
    double x = 0;
    double y = 0;
};

class DeviceMapping {
public:
    int set_map_mode(int mode); // returns the previous mode, 0 for a mode not known here
    void set_window_ext(int x, int y);
    void set_viewport_ext(int x, int y);
    void set_viewport_org(int x, int y);

    Point to_device(Point logical) const;
    Point to_logical(Point device) const;
    // Unrounded, for directions and angles: two logical points that round to
    // one device unit still lie apart here.
    DevicePoint to_device_exact(double x, double y) const;

    // Device units per logical unit, with sign (negative: the axis is turned round).
    double scale_x() const { return static_cast<double>(viewport_ext_.cx) / window_ext_.cx; }
    double scale_y() const { return static_cast<double>(viewport_ext_.cy) / window_ext_.cy; }

    int map_mode() const { return mode_; }
    Size window_ext() const { return window_ext_; }
    Size viewport_ext() const { return viewport_ext_; }
    Point viewport_org() const { return viewport_org_; }

private:
    void keep_scales_equal();

    int mode_ = 1; // MM_TEXT
    Size window_ext_{1, 1};
    Size viewport_ext_{1, 1};
    Point viewport_org_{0, 0};
};
