// The recording surface is the ruler of every geometry test, so its mapping
// (the engine's DeviceMapping) and its object bookkeeping are checked here first.
#include <gtest/gtest.h>

#include "support/recording_surface.h"

namespace {

// Lays a logical plane of 1150 x 600 on a device area. Isotropic mode fits the viewport extent to
// the window extent, so the mode and the window have to be set before the viewport.
void map_plane(RecordingSurface& s, int width, int height)
{
    s.SetMapMode(MM_ISOTROPIC);
    s.SetWindowExt(1150, 600);
    s.SetViewportExt(width, height);
    s.SetViewportOrg(0, 0);
}

} // namespace

TEST(recording_surface, isotropic_mapping_shrinks_the_larger_scale)
{
    struct Case {
        int width, height;
        Size viewport;
        Point far_corner;
    } cases[] = {
        {2300, 600, {1150, 600}, {1150, 600}},  // left half at scale 1
        {1150, 1200, {1150, 600}, {1150, 600}}, // top half
        {575, 600, {575, 300}, {575, 300}},
        {2300, -1200, {2300, -1200}, {2300, -1200}}, // the sign survives
    };
    // Both axes end up with the smaller scale: 575 x 600 offers 0.5 and 1, so 0.5 wins and the
    // height shrinks to 300. For 2300 x -1200 both scales are 2 in size, so nothing shrinks.
    for (const Case& c : cases) {
        RecordingSurface s;
        map_plane(s, c.width, c.height);
        EXPECT_EQ(s.viewport_ext(), c.viewport) << c.width << "x" << c.height;
        Point p{1150, 600};
        s.LPtoDP(&p, 1);
        EXPECT_EQ(p, c.far_corner) << c.width << "x" << c.height;
    }
}

TEST(recording_surface, device_and_logical_points_round_trip)
{
    RecordingSurface s;
    s.SetMapMode(MM_ANISOTROPIC);
    s.SetWindowExt(100, 100);
    s.SetViewportExt(300, -200);
    s.SetViewportOrg(50, 400);
    // Here x maps to 50 + 3x and y to 400 - 2y, so (10, 20) lands on (80, 360). Whole factors let
    // the way back restore the points exactly.
    Point points[] = {{0, 0}, {10, 20}, {-7, 33}};
    s.LPtoDP(points, 3);
    EXPECT_EQ(points[0], (Point{50, 400}));
    EXPECT_EQ(points[1], (Point{80, 360}));
    EXPECT_EQ(points[2], (Point{29, 334}));
    s.DPtoLP(points, 3);
    EXPECT_EQ(points[1], (Point{10, 20}));
    EXPECT_EQ(points[2], (Point{-7, 33}));
}

TEST(recording_surface, records_calls_with_their_state_and_flags_misuse)
{
    RecordingSurface s;
    HGDIOBJ pen = s.CreatePen(PS_DOT, 1, RGB(100, 100, 100));
    HGDIOBJ initial_pen = s.SelectObject(pen);
    s.MoveTo(1, 2);
    s.LineTo(3, 4);
    // The refusal leaves the pen alive, so the same call can succeed once the initial pen is
    // selected again.
    EXPECT_FALSE(s.DeleteObject(pen)); // still current
    s.SelectObject(initial_pen);
    EXPECT_TRUE(s.DeleteObject(pen));
    EXPECT_FALSE(s.DeleteObject(pen)); // twice

    ASSERT_EQ(s.ops().size(), 2u);
    const RecordedOp& line = s.ops()[1];
    EXPECT_EQ(line.from, (Point{1, 2}));
    EXPECT_EQ(line.to, (Point{3, 4}));
    EXPECT_EQ(line.state.pen, (PenRecord{PS_DOT, 1, RGB(100, 100, 100)}));
    // One fault for deleting the current pen and one for deleting it twice; the calls that
    // succeeded add none.
    EXPECT_EQ(s.faults().size(), 2u);
    EXPECT_EQ(s.live_objects(), 0);
}

TEST(recording_surface, text_extent_follows_the_fixed_rule)
{
    RecordingSurface s;
    LOGFONT font;
    font.lfHeight = 30;
    HGDIOBJ initial_font = s.SelectObject(s.CreateFontIndirectA(font));
    // With no width set, a character counts as half the height: 5 x 15 = 75. A width of 7 replaces
    // that rule: 5 x 7 = 35.
    EXPECT_EQ(s.GetTextExtentPointA("Sales", 5), (Size{75, 30}));
    font.lfWidth = 7;
    // SelectObject returns the font it replaces, so the old font is deleted only when it is no
    // longer current.
    s.DeleteObject(s.SelectObject(s.CreateFontIndirectA(font)));
    EXPECT_EQ(s.GetTextExtentPointA("Sales", 5), (Size{35, 30}));
    s.DeleteObject(s.SelectObject(initial_font));
    EXPECT_EQ(s.live_objects(), 0);
    EXPECT_TRUE(s.faults().empty());
}
