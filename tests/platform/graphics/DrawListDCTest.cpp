#include "platform/graphics/DrawListDC.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/graphics/RasterDC.h"

using platform::Color;
using platform::DrawListDC;
using platform::FrameOp;
using platform::RasterDC;
using platform::Surface;

namespace {

bool Inside(const std::vector<CRect>& rects, int x, int y) {
    for (const CRect& r : rects)
        if (r.PtInRect(CPoint(x, y)))
            return true;
    return false;
}

std::vector<CRect> Areas(const std::vector<FrameOp>& ops) {
    std::vector<CRect> areas;
    for (const FrameOp& op : ops)
        areas.push_back(op.area);
    return areas;
}

Surface Picture(int w, int h, BYTE alpha) {
    Surface s(w, h);
    s.Fill(platform::MakePixel(alpha, 0, 0, alpha));
    return s;
}

}  // namespace

// Every pixel an operation changed lies in its area, the areas lie on the canvas, and a list
// made without drawing leaves the target alone but answers as the drawing would.
TEST(DrawListDCTest, TheListCoversEveryPixelDrawnAndStaysOnTheCanvas) {
    Surface target(200, 120);
    RasterDC raster(target);
    DrawListDC dc(raster, true);
    Surface untouched(200, 120);
    RasterDC untouchedRaster(untouched);
    DrawListDC listOnly(untouchedRaster, false);
    const Surface picture = Picture(30, 20, 128);
    platform::TextStyle outlined;
    outlined.font = {"宋体", 16, true};
    outlined.color = Color(255, 255, 255, 255);
    outlined.outlined = true;
    outlined.outline = Color(255, 0, 0, 0);
    outlined.align = platform::TextAlign::Center;

    for (DrawListDC* list : {&dc, &listOnly}) {
        list->FillRect(CRect(-10, -10, 20, 15), Color(255, 10, 20, 30));  // off the corner
        list->BlendRect(CRect(40, 5, 60, 25), Color(100, 200, 0, 0));
        list->AlphaBlend(CRect(180, 100, 240, 140), picture, picture.Bounds());  // scaled
        list->BitBlt(70, 60, 30, 20, picture, 0, 0);
        list->BitBlt(INT_MAX - 5, 10, 100, 10, picture, 0, 0);  // far out: nothing, no overflow
        list->DrawText("牌局保存提示", outlined, 100, 30);
        EXPECT_FALSE(list->AlphaBlend(CRect(0, 0, 10, 10), picture, CRect(25, 0, 35, 5)));
        EXPECT_TRUE(list->AlphaBlend(CRect(300, 0, 310, 10), picture, picture.Bounds()))
            << "off the canvas, yet a part that draws";
    }
    ASSERT_EQ(dc.Ops().size(), 5u) << "what draws nothing on the canvas is not listed";
    EXPECT_EQ(dc.Ops(), listOnly.Ops());
    const std::vector<CRect> areas = Areas(dc.Ops());
    int drawn = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(untouched.At(x, y), 0u);
            if (target.At(x, y) == 0)
                continue;
            ++drawn;
            EXPECT_TRUE(Inside(areas, x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(drawn, 1000);
    for (const CRect& r : areas)
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 200 && r.bottom <= 120);
}

// Two frames' lists differ only where their pixels may: each case draws a base frame, changes
// one thing, and names the rectangle the change must be confined to (empty: no change).
TEST(DrawListDCTest, TheChangedAreaIsWhereTheListsDifferAndNothingElse) {
    Surface canvas(400, 300);
    RasterDC raster(canvas);
    Surface card = Picture(60, 80, 255);
    const Surface mark = Picture(20, 20, 128);
    platform::TextStyle name;
    name.font = {"宋体", 12, false};

    struct Frame {
        bool swap = false;   // the mark before the card
        bool extra = false;  // a fill between them
        int cardX = 100;     // where the card stands
        std::string text = "小明";
    };
    const auto list = [&](const Frame& f) {
        DrawListDC dc(raster, false);
        dc.FillRect(CRect(0, 0, 50, 50), Color(255, 1, 2, 3));
        if (f.swap)
            dc.AlphaBlend(110, 110, mark);
        dc.AlphaBlend(f.cardX, 100, card);
        if (f.extra)
            dc.FillRect(CRect(300, 10, 320, 30), Color(255, 9, 9, 9));
        if (!f.swap)
            dc.AlphaBlend(110, 110, mark);
        dc.DrawText(f.text, name, 10, 200);
        dc.BlendRect(CRect(350, 250, 390, 290), Color(90, 0, 0, 0));
        return dc.TakeOps();
    };
    const Frame base;
    const std::vector<FrameOp> before = list(base);

    struct Case {
        const char* what;
        std::function<void(Frame&)> change;
        CRect must;    // the changed area covers it
        CRect within;  // and lies inside it
    };
    const std::vector<Case> cases = {
        {"nothing", [](Frame&) {}, CRect(), CRect()},
        {"the card moved", [](Frame& f) { f.cardX = 120; }, CRect(100, 100, 180, 180),
         CRect(100, 100, 180, 180)},
        {"the mark under the card now", [](Frame& f) { f.swap = true; }, CRect(110, 110, 130, 130),
         CRect(100, 100, 160, 180)},
        {"a fill put in between", [](Frame& f) { f.extra = true; }, CRect(300, 10, 320, 30),
         CRect(300, 10, 320, 30)},
        {"another name", [](Frame& f) { f.text = "老王"; }, CRect(12, 203, 30, 212),
         CRect(0, 190, 60, 230)},
    };
    for (const Case& c : cases) {
        Frame f = base;
        c.change(f);
        const std::vector<CRect> changed = platform::ChangedArea(before, list(f));
        CRect bounds;
        for (const CRect& r : changed) {
            bounds.UnionRect(bounds, r);
            for (const CRect& other : changed) {
                CRect both;
                EXPECT_TRUE(&r == &other || !both.IntersectRect(r, other)) << c.what;
            }
        }
        EXPECT_TRUE(bounds.IsRectEmpty() == c.within.IsRectEmpty()) << c.what;
        if (c.within.IsRectEmpty())
            continue;
        CRect inside;
        EXPECT_TRUE(inside.IntersectRect(bounds, c.within) && inside == bounds) << c.what;
        for (int y = c.must.top; y < c.must.bottom; ++y)
            for (int x = c.must.left; x < c.must.right; ++x)
                ASSERT_TRUE(Inside(changed, x, y)) << c.what << " " << x << "," << y;
    }

    // A picture redrawn in place is a change, though every argument of its blend is the same.
    card.Row(5)[5] = platform::MakePixel(255, 1, 1, 1);
    EXPECT_EQ(platform::ChangedArea(before, list(base)),
              std::vector<CRect>{CRect(100, 100, 160, 180)});
}
