/*
 * Checks two match end panels that differ in how they choose the result picture and the line of
 * text. Both are created on one manager, load from the same folder and stand at (10, 20). Tests
 * set the data, draw one of the panels, and read the recorded pictures and texts. The first panel
 * picks its picture from match type and result, the second from the fleeing chair, result and
 * score.
 */
#include "view/panels/UIMatchEnd.h"

#include "view/panels/PanelHarness.h"
#include "view/panels/PanelIds.h"
#include "view/panels/UIOstrelMatchEnd.h"

namespace {

class MatchEndTest : public PanelTest {
protected:
    void SetUp() override {
        Picture("BG.png", 326, 260);
        Picture("Win.png", 60, 40);
        Picture("Lost.png", 61, 40);
        Picture("Draw.png", 62, 40);
        Picture("bt_Continue.png", 320, 30);
        Picture("bt_Stop.png", 320, 30);
        // The name passed here is not kept: a later test expects GetName to be empty.
        match.Create(&ui.manager, "ignored", CRect(), false, IDC_MATCH_END);
        match.LoadImages(Folder());
        match.MoveTo(10, 20);
        match.Layout();
        ostrel.Create(&ui.manager, nullptr, CRect(), false, IDC_PELMO_END_INFO);
        ostrel.LoadImages(Folder());
        ostrel.MoveTo(10, 20);
        ostrel.Layout();
    }
    // The result pictures drawn at the given point ("" when none).
    std::string ResultAt(CPoint at) const {
        std::string out;
        for (const auto& p : Pictures())
            if (p.at == at)
                out += p.file;
        return out;
    }

    CUIMatchEnd match;
    CUIOstrelMatchEnd ostrel;
};

TEST_F(MatchEndTest, ResultPictureByMatchType) {
    // The same result means different things by type: result 2 wins in type 1 but loses in type 2,
    // and result 3 the other way round. In type 1 both 0 and 1 are a draw.
    const struct {
        DWORD type;
        int result;
        const char* picture;
    } cases[] = {{1, 0, "Draw.png"}, {1, 1, "Draw.png"}, {1, 2, "Win.png"}, {1, 3, "Lost.png"},
                 {2, 3, "Win.png"},  {2, 2, "Lost.png"}, {0, 1, "Lost.png"}};
    for (const auto& c : cases) {
        match.SetMatchType(c.type);
        tagMatchEndInfo info{c.result, 40, 7};
        match.SetData(&info);
        Draw(match);
        EXPECT_EQ(ResultAt({210, 120}), c.picture) << c.type << " " << c.result;
    }
    // These are the texts of the last case, drawn with result 1, followed by the two other numbers
    // and a fixed line.
    EXPECT_EQ(TextStrings(),
              (std::vector<std::string>{"1", "40", "7", "钻石会员才可获得晋级资格"}));
    EXPECT_EQ(FindText("40")->at, CPoint(145, 140));
    EXPECT_TRUE(match.GetName().empty());
}

TEST_F(MatchEndTest, FleeLineNamesThePlayerFromOne) {
    const int repaints = ui.owner.repaints;
    // Chairs count from 0 and the text from 1, so chair 2 is shown as player 3. Setting the chair
    // requests no repaint; the line appears with the next draw.
    match.SetFleeChair(2);
    EXPECT_EQ(ui.owner.repaints, repaints);
    Draw(match);
    const DrawnText* line = FindText("由于 3号 玩家逃跑，比赛结束！");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->at, CPoint(48, 203));
    EXPECT_EQ(line->color, (platform::Color{255, 255, 255, 255}));
}

TEST_F(MatchEndTest, ShowShowsTheButtonsThenThePanel) {
    match.Show(true);
    EXPECT_TRUE(match.IsVisible());
    EXPECT_TRUE(match.m_btContinue.IsVisible());
    EXPECT_EQ(match.m_btContinue.GetRect().TopLeft(), CPoint(217, 223));
    EXPECT_EQ(match.m_btStop.GetRect().TopLeft(), CPoint(46, 223));
    EXPECT_EQ(ostrel.m_btStop.GetRect().TopLeft(), CPoint(46, 203));
    // The first panel was created first, so its buttons follow it directly in the list, leave
    // before continue.
    const auto& controls = ui.manager.GetControls();
    EXPECT_EQ(controls[1]->GetID(), IDC_LEAVE);
    EXPECT_EQ(controls[2]->GetID(), IDC_CONTINUE);
}

TEST_F(MatchEndTest, RegionalPanelByFleeAndScore) {
    // With flee at 0xFFFF the sign of the score alone picks the picture, and 0 shows none. With a
    // chair set, a positive score shows nothing, a negative one shows the timeout line and the
    // lost picture, and at 0 the result decides: 0 makes the game void, while 3 names the player,
    // chair 1 as number 2, and wins.
    const struct {
        WORD flee;
        int result;
        int score;
        const char* text;  // "" when no flee line
        const char* picture;
    } cases[] = {
        {0xFFFF, 0, 0, "", ""},
        {0xFFFF, 0, 5, "", "Win.png"},
        {0xFFFF, 2, -5, "", "Lost.png"},
        {1, 0, 5, "", ""},
        {1, 0, 0, "由于对家逃跑，本局比赛无效！", ""},
        {1, 0, -1, "您已超时5次，视为逃跑！", "Lost.png"},
        {1, 3, 0, "由于[2号玩家]逃跑，比赛结束！", "Win.png"},
    };
    for (const auto& c : cases) {
        // One panel serves all cases, so each sets both the chair and the data to leave nothing
        // over from the case before.
        ostrel.SetFleeChair(c.flee);
        tagMatchEndInfo info{c.result, c.score, 9};
        ostrel.SetData(&info);
        Draw(ostrel);
        EXPECT_EQ(ResultAt({210, 100}), c.picture) << c.flee << " " << c.result << " " << c.score;
        // The result and the third number are drawn first and in that order; the score itself is
        // not drawn. A third text, when there is one, is the flee line.
        const auto texts = TextStrings();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], std::to_string(c.result));
        EXPECT_EQ(texts[1], "9");
        EXPECT_EQ(texts.size() == 3 ? texts[2] : std::string(), c.text);
    }
    EXPECT_EQ(FindText("9")->at, CPoint(145, 150));
}

}  // namespace
