#include "platform/graphics/DamageDC.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/graphics/RasterDC.h"

using platform::Color;
using platform::DamageDC;
using platform::RasterDC;
using platform::Surface;

namespace {

bool Inside(const std::vector<CRect>& rects, int x, int y) {
    for (const CRect& r : rects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return true;
    return false;
}

// Every pixel any operation changed lies in the damage, and the damage lies on the canvas.
TEST(DamageDCTest, TheDamageCoversEveryPixelDrawnAndStaysOnTheCanvas) {
    Surface target(200, 120);
    RasterDC raster(target);
    DamageDC dc(raster);
    Surface picture(30, 20);
    picture.Fill(platform::MakePixel(128, 0, 0, 128));
    platform::TextStyle outlined;
    outlined.font = {"宋体", 16, true};
    outlined.color = Color(255, 255, 255, 255);
    outlined.outlined = true;
    outlined.outline = Color(255, 0, 0, 0);
    outlined.align = platform::TextAlign::Center;

    dc.FillRect(CRect(-10, -10, 20, 15), Color(255, 10, 20, 30));  // off the top-left corner
    dc.BlendRect(CRect(40, 5, 60, 25), Color(100, 200, 0, 0));
    dc.AlphaBlend(CRect(180, 100, 240, 140), picture, picture.Bounds());  // scaled, off the edge
    dc.BitBlt(70, 60, 30, 20, picture, 0, 0);
    dc.BitBlt(INT_MAX - 5, 10, 100, 10, picture, 0, 0);  // far out: nothing, and no overflow
    dc.DrawText("牌局保存提示", outlined, 100, 30);
    EXPECT_FALSE(dc.AlphaBlend(CRect(0, 0, 10, 10), picture, CRect(25, 0, 35, 5)));  // refused

    for (const CRect& r : dc.Damage()) {
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, 200);
        EXPECT_LE(r.bottom, 120);
    }
    int drawn = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (target.At(x, y) == 0)
                continue;
            ++drawn;
            EXPECT_TRUE(Inside(dc.Damage(), x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(drawn, 1000);
    EXPECT_FALSE(Inside(dc.Damage(), 5, 100));  // what nothing drew is no damage
}

// Many small draws apart stay a bounded list; their bounding box once there are too many.
TEST(DamageDCTest, ManyRectanglesCollapseIntoTheirBounds) {
    Surface target(1000, 10);
    RasterDC raster(target);
    DamageDC dc(raster);
    for (int i = 0; i < static_cast<int>(DamageDC::kMaxRects) + 1; ++i)
        dc.FillRect(CRect(i * 10, 0, i * 10 + 2, 2), Color(255, 1, 1, 1));
    ASSERT_EQ(dc.Damage().size(), 1u);
    EXPECT_EQ(dc.Damage()[0], CRect(0, 0, static_cast<int>(DamageDC::kMaxRects) * 10 + 2, 2));
}

}  // namespace
