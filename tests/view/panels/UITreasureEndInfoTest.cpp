/*
 * Checks two end panels that share one manager and one picture folder. The first takes bare scores
 * and shows each player under the same name; the second takes names, amounts, a fleeing chair and
 * a banker team, and works out the winners from the last two. Tests fill a panel, draw it and look
 * up icons and texts by position. A derived fixture adds the row helpers for the second panel.
 */
#include "view/panels/UITreasureEndInfo.h"

#include "view/panels/FalmoEndDlg.h"
#include "view/panels/PanelDraw.h"
#include "view/panels/PanelHarness.h"
#include "view/panels/PanelIds.h"

namespace {

class TreasureEndTest : public PanelTest {
protected:
    void SetUp() override {
        for (const char* name : {"back1.png", "back.png"})
            Picture(name, 330, 340);
        Picture("win.png", 40, 30);
        Picture("lost.png", 41, 30);
        Picture("run.png", 42, 30);
        Picture("num.png", 200, 20);
        Picture("Tims.png", 150, 18);
        Picture("rank1.png", 80, 21);
        for (const char* name : {"GoOn1.png", "quit1.png", "continue.png", "leave.png"})
            Picture(name, 240, 30);
        // This panel is created before the other one, which puts its two buttons at positions 1
        // and 2 of the control list.
        treasure.Create(&ui.manager, nullptr, CRect(), false, IDC_TREASURE_END_INFO);
        treasure.LoadImages(Folder());
        treasure.Layout();
        sponsor.Create(&ui.manager, nullptr, CRect(), false, IDC_FALMO_END);
        sponsor.LoadImages(Folder());
        sponsor.Layout();
    }
    std::string IconAt(CPoint at) const {
        for (const auto& p : Pictures())
            if (p.at == at)
                return p.file;
        return "";
    }

    CUITreasureEndInfo treasure;
    CFalmoEndDlg sponsor;
};

TEST_F(TreasureEndTest, AnonymousRowsAndTheirOddSteps) {
    const LONGLONG scores[4] = {-5, 8, 0, 12};
    treasure.SetData(scores);
    Draw(treasure);
    int players = 0;
    // Each match adds one, since the comparison yields 0 or 1; the names are all alike, so
    // counting is the only check on them.
    for (const auto& t : Texts())
        players += t.text == "玩家";
    EXPECT_EQ(players, 4);
    const CPoint p(101, 55);
    // The score texts do not keep an even step: rows 0 to 3 stand at 0, 31, 64 and 93 below the
    // first. The icons do keep one, at 32 * row - 5, so the two must not be derived from each
    // other.
    EXPECT_EQ(FindText("8")->at, CPoint(p.x + 155, p.y + 31));
    EXPECT_EQ(FindText("12")->at, CPoint(p.x + 155, p.y + 93));
    EXPECT_EQ(FindText("-5")->at, CPoint(p.x + 155, p.y));
    EXPECT_EQ(FindText("0")->at, CPoint(p.x + 155, p.y + 64));
    const auto ranks = PicturesOf("rank1.png");
    ASSERT_EQ(ranks.size(), 2u);
    // Place icons follow the text, one pixel above it, and their x also depends on the row: 44 for
    // row 1 and 42 for row 3.
    EXPECT_EQ(ranks[0].at, CPoint(44, p.y + 31 - 1));
    EXPECT_EQ(ranks[1].at, CPoint(42, p.y + 93 - 1));
    EXPECT_EQ(ranks[1].src.left, 60);
    EXPECT_EQ(IconAt({p.x + 80, p.y + 32 * 3 - 5}), "win.png");
    EXPECT_EQ(IconAt({p.x + 80, p.y - 5}), "lost.png");

    // With the flag set, the negative row changes from lost to run, and the zero row is drawn as a
    // win.
    treasure.SetRunIcon(true);
    Draw(treasure);
    EXPECT_EQ(IconAt({p.x + 80, p.y - 5}), "run.png");
    EXPECT_EQ(IconAt({p.x + 80, p.y + 64 - 5}), "win.png");
}

TEST_F(TreasureEndTest, ButtonsAndCountdown) {
    const auto& controls = ui.manager.GetControls();
    EXPECT_EQ(controls[1]->GetID(), IDC_LEAVE);
    EXPECT_EQ(controls[2]->GetID(), IDC_CONTINUE);
    EXPECT_EQ(treasure.m_btGoOn.GetRect().TopLeft(), CPoint(200, 190));
    EXPECT_EQ(sponsor.m_btLeave.GetRect().TopLeft(), CPoint(80, 300));
    treasure.ShowButtons(true);
    EXPECT_TRUE(treasure.m_btGoOn.IsVisible() && treasure.m_btQuit.IsVisible());
    // The units come first: 15 records its 5 at x 217 and then its 1 at x 202, one 15 pixel step
    // to the left.
    sponsor.SetCountdown(15);
    Draw(sponsor);
    const auto digits = PicturesOf("Tims.png");
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[0].at, CPoint(202 + 15, 305));
    EXPECT_EQ(digits[1].at, CPoint(202, 305));
}

class SponsorRowsTest : public TreasureEndTest {
protected:
    void Fill(WORD flee, DWORD banker) {
        tagFalmoEndInfo info;
        info.wFleeChair = flee;
        info.szName = {"甲[a]", "乙[b]", "丙[c]", "丁[d]"};
        info.lBeans = {-20, 20, -20, 20};
        info.LevelInfo.dwBankerTeam = banker;
        sponsor.SetData(&info);
        Draw(sponsor);
    }
    // (colour is yellow, icon file) for chair i.
    std::pair<bool, std::string> Row(int i) const {
        const int y = 55 + 120 + 32 * i;
        const DrawnText* name = FindText(sponsor.GetData().szName[i]);
        return {name->color == panel::kYellow, IconAt({71 + 135, y - 5})};
    }
};

TEST_F(SponsorRowsTest, BankerTeamWins) {
    // 0xFFFF means that nobody fled. Team 1 then wins with chairs 1 and 3, whose names turn
    // yellow.
    Fill(0xFFFF, 1);
    using Row_ = std::pair<bool, std::string>;
    EXPECT_EQ(Row(0), (Row_{false, "lost.png"}));
    EXPECT_EQ(Row(1), (Row_{true, "win.png"}));
    EXPECT_EQ(Row(2), (Row_{false, "lost.png"}));
    EXPECT_EQ(Row(3), (Row_{true, "win.png"}));
    // Chairs 0 and 2 both show this text; the one expected here is in the row of chair 0, at y
    // 175.
    const DrawnText* beans = FindText("-20豆");
    ASSERT_TRUE(beans);
    EXPECT_EQ(beans->at, CPoint(71 + 245, 175));
    EXPECT_EQ(beans->align, platform::TextAlign::Center);
    EXPECT_EQ(FindText("甲[a]")->at, CPoint(71, 175));
}

TEST_F(SponsorRowsTest, AFleeDecidesAndTheBankerIsIgnored) {
    // Chair 0 fled, so it gets the run icon, its partner in chair 2 gets none, and chairs 1 and 3
    // win. Banker team 0 does not turn this in favour of chairs 0 and 2.
    Fill(0, 0);
    using Row_ = std::pair<bool, std::string>;
    EXPECT_EQ(Row(0), (Row_{false, "run.png"}));
    EXPECT_EQ(Row(1), (Row_{true, "win.png"}));
    EXPECT_EQ(Row(2), (Row_{false, ""}));
    EXPECT_EQ(Row(3), (Row_{true, "win.png"}));
}

}  // namespace
