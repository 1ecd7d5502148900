// The geometry tests measure on the recording surface and the user looks at
// the painter surface, so the two must convert every point alike, including
// the turned axes and the device-to-logical steps of the pies.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/painter_surface.h"
#include "platform/surface_pixels.h"
#include "support/recording_surface.h"

namespace {

struct Mapping {
    int mode;
    Size window, viewport;
    Point origin;
};

void apply(Surface& surface, const Mapping& m)
{
    surface.SetMapMode(m.mode);
    surface.SetWindowExt(m.window.cx, m.window.cy);
    surface.SetViewportExt(m.viewport.cx, m.viewport.cy);
    surface.SetViewportOrg(m.origin.x, m.origin.y);
}

} // namespace

TEST(surface_mapping, the_recorder_converts_points_as_the_screen_does)
{
    const Mapping mappings[] = {
        {MM_ANISOTROPIC, {2, 2}, {1, 1}, {100, 100}},
        {MM_ANISOTROPIC, {1024, 1213}, {1150, -600}, {370, 355}}, // the 3-D pie's disc plane
        {MM_ANISOTROPIC, {-3, 7}, {2, -5}, {-11, 40}},
        {MM_ISOTROPIC, {1150, 600}, {801, -433}, {400, 217}},
    };
    QImage image = make_canvas(64, 64);
    QPainter painter(&image);
    for (const Mapping& m : mappings) {
        PainterSurface screen(painter, false);
        RecordingSurface recorder;
        apply(screen, m);
        apply(recorder, m);
        for (int x = -61; x <= 61; x += 3)
            for (int y = -47; y <= 47; y += 5) {
                Point on_screen[] = {{x, y}}, recorded[] = {{x, y}};
                screen.LPtoDP(on_screen, 1);
                recorder.LPtoDP(recorded, 1);
                EXPECT_EQ(recorded[0], on_screen[0]) << "to device " << x << "," << y;
                screen.DPtoLP(on_screen, 1);
                recorder.DPtoLP(recorded, 1);
                EXPECT_EQ(recorded[0], on_screen[0]) << "to logical " << x << "," << y;
            }
    }
}
