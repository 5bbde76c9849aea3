// The view laid out from the shipped layout files for every table kind, and from refused ones.

#include <gtest/gtest.h>

#include <fstream>

#include "ViewHarness.h"

namespace {

struct Kind {
    DWORD mode;
    bool tv;
    CSize size;
    int startDy;   // start button relative to (cx, bottom), or to (cx, cy) in Pelmo modes
    int topPlayY;  // the top played cards' offset from the top edge
};

class ViewLayoutTest : public ::testing::TestWithParam<Kind> {};

TEST_P(ViewLayoutTest, ReadsTheFileOfTheTableKind) {
    const Kind k = GetParam();
    PlainResources res;
    ViewHarness h(res.Folder(), k.size);
    CGameClientView& v = *h.view;
    const DWORD modes[2] = {k.mode, 0};
    v.SetTableMode(modes);
    v.SetTVMode(k.tv);
    v.UpdateLayout();

    const int w = k.size.cx, hgt = k.size.cy;
    const int cx = (w + 12) / 2, cy = (hgt + 12) / 2, bottom = hgt + 6;
    ASSERT_TRUE(v.HasBackBuffer());
    EXPECT_EQ(v.GetBackBuffer().GetWidth(), w + 12);
    EXPECT_EQ(v.GetBackBuffer().GetHeight(), hgt + 12);
    const bool pelmo = k.mode >= 4;
    EXPECT_EQ(v.m_btStart.GetRect().TopLeft(), CPoint(cx - 50, (pelmo ? cy : bottom) + k.startDy));
    EXPECT_EQ(v.m_ptTributeCard[0], CPoint(cx - 32, 6 + k.topPlayY));
    EXPECT_EQ(v.GetShakeOrigin(), CPoint(7, 7));
    EXPECT_EQ(v.m_nShakeSpace, 5);
    // Everything the player clicks lies inside the window.
    const CRect client(7, 7, w + 7, hgt + 7);
    for (CUIButton* bt : {&v.m_btStart, &v.m_btOutCard, &v.m_btPass, &v.m_btThree2, &v.m_btBomb,
                          &v.m_btSort, static_cast<CUIButton*>(&v.m_btChangeMode)})
        EXPECT_TRUE(client.PtInRect(bt->GetRect().TopLeft())) << bt->GetID();
}

INSTANTIATE_TEST_SUITE_P(Kinds,
                         ViewLayoutTest,
                         ::testing::Values(Kind{0, false, {1024, 768}, -267, 205},
                                           Kind{0, false, {1280, 800}, -267, 205},
                                           Kind{2, false, {1024, 768}, -267, 205},
                                           Kind{1, true, {1280, 800}, -267, 205},
                                           Kind{3, true, {1024, 768}, -267, 205},
                                           Kind{3, true, {1280, 800}, -267, 205},
                                           Kind{4, false, {1024, 768}, 120, 205},
                                           Kind{7, false, {1280, 800}, 120, 205}));

TEST(ViewLayoutRefusedTest, ARefusedFileMovesNothingButTheBufferFollowsTheWindow) {
    PlainResources res;
    TempFolder config;
    std::ofstream(config / "viewConfig.xml")
        << R"(<View KindID="106"><Normal><BaseHeight y="-300"/></Normal></View>)";
    ViewHarness h(res.Folder(), {1024, 768}, config.Path());
    CGameClientView& v = *h.view;
    const CRect replay = v.m_btReplay.GetRect();
    const CPoint show = v.m_ptShow[0];
    v.LayoutTableView(1280, 800);
    EXPECT_EQ(v.m_btReplay.GetRect(), replay);
    EXPECT_EQ(v.m_ptShow[0], show);
    EXPECT_EQ(v.GetBackBuffer().GetWidth(), 1292);
    EXPECT_EQ(v.GetBackBuffer().GetHeight(), 812);
    // The copy never reads outside the buffer, wherever the origin stands.
    v.m_ptShakeOrigin = CPoint(-40, 10);
    platform::RecordingDC dc(1280, 800);
    v.DrawTableView(&dc, 1280, 800);
    ASSERT_FALSE(dc.Ops().empty());
    const platform::DrawOp& copy = dc.Ops().back();
    EXPECT_EQ(copy.kind, platform::DrawOp::Kind::Copy);
    EXPECT_EQ(copy.src, CRect(0, 10, 1240, 810));
    EXPECT_EQ(copy.dst.TopLeft(), CPoint(40, 0));

    // A missing file still runs the placements that follow the layout.
    TempFolder empty;
    ViewHarness missing(res.Folder(), {1024, 768}, empty.Path());
    const CRect changeMode = missing.view->m_btChangeMode.GetRect();
    const int h3 = missing.view->m_btThree2.GetRect().Height();
    EXPECT_EQ(missing.view->m_btReReplay.GetRect().TopLeft(),
              CPoint(1024 - 180, changeMode.top - h3 - 70));
}

}  // namespace
