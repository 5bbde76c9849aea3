/*
 * Runs a picture-drawing sequence through a RecordingDC and checks the log entries it leaves. A
 * canvas that a picture hands out for the recording one writes to the same log, so a single list
 * keeps the order across both targets. Surface names identify target and picture in that log,
 * which is why they are set before the first draw.
 */
#include "platform/graphics/RecordingDC.h"

#include <gtest/gtest.h>

#include "platform/graphics/SkinImage.h"

using platform::Color;
using platform::DrawOp;
using platform::RecordingDC;
using platform::TextAlign;
using platform::TextStyle;

TEST(RecordingDC, LogsEveryOperationInOrderWithItsTarget) {
    RecordingDC dc(100, 50);
    EXPECT_EQ(dc.GetSize(), CSize(100, 50));

    CSkinImage sheet;
    ASSERT_TRUE(sheet.Create(40, 20));
    sheet.GetSurface().SetName("cards.png");
    CSkinImage cache;
    ASSERT_TRUE(cache.Create(30, 20));
    cache.GetSurface().SetName("hand cache");

    {
        auto cacheDC = cache.GetDC(&dc);
        ASSERT_NE(cacheDC, nullptr);
        EXPECT_EQ(cacheDC->GetSize(), CSize(30, 20));
        EXPECT_TRUE(sheet.Draw(cacheDC.get(), 5, 0, 10, 20, 10, 0));
        // A cell past the sheet is logged as asked, not drawn, and the draw still reports done.
        EXPECT_TRUE(sheet.Draw(cacheDC.get(), 0, 0, 10, 20, 40, 0));
    }
    EXPECT_TRUE(cache.Draw(&dc, 7, 8));
    // RGB carries no alpha; the log holds the fill as opaque, Color(255, 1, 2, 3).
    dc.FillSolidRect(CRect(0, 0, 2, 2), RGB(1, 2, 3));
    cache.BitBlt(&dc, 1, 2, 3, 4, 5, 6);
    TextStyle st;
    st.font = {"宋体", 22, true};
    st.color = Color(255, 255, 255, 255);
    st.outlined = true;
    st.outline = Color(254, 0, 0, 0);
    st.align = TextAlign::Center;
    dc.DrawText("提示", st, 50, 9);

    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Blend);
    EXPECT_EQ(ops[0].target, "hand cache");
    EXPECT_EQ(ops[0].picture, "cards.png");
    EXPECT_EQ(ops[0].src, CRect(10, 0, 20, 20));
    EXPECT_EQ(ops[0].dst, CRect(5, 0, 15, 20));
    EXPECT_TRUE(ops[0].drawn);
    EXPECT_EQ(ops[1].src, CRect(40, 0, 50, 20));
    // The sheet is 40 wide, so its last column is 39 and a cell from 40 to 50 misses it entirely.
    EXPECT_FALSE(ops[1].drawn);
    EXPECT_EQ(ops[2].target, "");
    EXPECT_EQ(ops[2].picture, "hand cache");
    EXPECT_EQ(ops[2].dst, CRect(7, 8, 37, 28));
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Fill);
    EXPECT_EQ(ops[3].color, Color(255, 1, 2, 3));
    EXPECT_EQ(ops[4].kind, DrawOp::Kind::Copy);
    // BitBlt takes position, size, then source origin: 3 x 4 from (5, 6) ends at (8, 10), and
    // placed at (1, 2) it ends at (4, 6).
    EXPECT_EQ(ops[4].src, CRect(5, 6, 8, 10));
    EXPECT_EQ(ops[4].dst, CRect(1, 2, 4, 6));
    EXPECT_EQ(ops[5].kind, DrawOp::Kind::Text);
    EXPECT_EQ(ops[5].text, "提示");
    EXPECT_EQ(ops[5].style, st);
    EXPECT_EQ(ops[5].dst.TopLeft(), CPoint(50, 9));
    EXPECT_EQ(ops[5].dst.Size(), dc.MeasureText("提示", st.font));

    dc.Clear();
    EXPECT_TRUE(dc.Ops().empty());
}
