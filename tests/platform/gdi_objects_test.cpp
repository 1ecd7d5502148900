/*
 * Checks the set of pens, brushes and fonts behind the GDI-style handles: what is current at the
 * start, what select returns and what release refuses. Selecting an object replaces the current
 * one of its kind and returns that one's handle. A caller keeps this handle, selects it again when
 * done, and can release its own object only then.
 */
#include <gtest/gtest.h>

#include "platform/gdi_objects.h"

TEST(gdi_objects, a_fresh_set_holds_the_stock_objects)
{
    const GdiObjects objects;
    EXPECT_EQ(objects.pen().style, PS_SOLID);
    EXPECT_EQ(objects.pen().width, 1);
    EXPECT_EQ(objects.pen().color, RGB(0, 0, 0));
    EXPECT_EQ(objects.brush().color, RGB(255, 255, 255));
    EXPECT_EQ(objects.font().lfHeight, 0);
}

TEST(gdi_objects, select_hands_back_the_object_of_the_same_kind_it_replaces)
{
    GdiObjects objects;
    const HGDIOBJ white = objects.stock_object(WHITE_BRUSH);
    const HGDIOBJ pen = objects.create_pen(PS_DOT, 3, RGB(1, 2, 3));
    const HGDIOBJ brush = objects.create_brush(LOGBRUSH{BS_SOLID, RGB(9, 8, 7), 5});
    LOGFONT record;
    record.lfHeight = 20;
    const HGDIOBJ font = objects.create_font(record);

    const HGDIOBJ stock_pen = objects.select(pen);
    EXPECT_TRUE(stock_pen);
    EXPECT_EQ(objects.select(brush), white);
    const HGDIOBJ stock_font = objects.select(font);
    EXPECT_TRUE(stock_font);
    EXPECT_EQ(objects.pen().width, 3);
    EXPECT_EQ(objects.brush().color, RGB(9, 8, 7));
    EXPECT_EQ(objects.font().lfHeight, 20);

    // Selecting the old handles hands back the created objects, which shows that a pen, a brush
    // and a font do not displace one another.
    EXPECT_EQ(objects.select(stock_pen), pen);
    EXPECT_EQ(objects.select(white), brush);
    EXPECT_EQ(objects.select(stock_font), font);
    EXPECT_EQ(objects.pen().width, 1);
}

TEST(gdi_objects, releasing_a_current_stock_or_unknown_object_is_refused)
{
    GdiObjects objects;
    const HGDIOBJ pen = objects.create_pen(PS_SOLID, 2, RGB(0, 0, 0));
    const HGDIOBJ stock_pen = objects.select(pen);
    EXPECT_FALSE(objects.release(pen)); // still current
    EXPECT_EQ(objects.pen().width, 2);
    EXPECT_FALSE(objects.release(stock_pen));
    EXPECT_FALSE(objects.release(objects.stock_object(WHITE_BRUSH)));

    // With the stock pen current again the created pen can go; the refusal above left it usable.
    objects.select(stock_pen);
    EXPECT_TRUE(objects.release(pen));
    EXPECT_FALSE(objects.release(pen)); // already gone
    EXPECT_FALSE(objects.select(pen));  // a released object cannot come back
    EXPECT_EQ(objects.pen().width, 1);
    EXPECT_FALSE(objects.select(HGDIOBJ{}));
    EXPECT_FALSE(objects.stock_object(7));
}
