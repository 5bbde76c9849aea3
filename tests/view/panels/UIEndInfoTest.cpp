/*
 * Draws the end panel into a recording and compares the pictures, texts and positions found there
 * with fixed numbers. The fixture writes small pictures to a folder, then creates, loads, moves
 * and lays out the panel. A test fills in scores, draws, and reads back what the last draw
 * recorded. The panel stands at (100, 50), so expected points are that corner plus an offset
 * inside the panel.
 */
#include "view/panels/UIEndInfo.h"

#include "view/panels/PanelDraw.h"
#include "view/panels/PanelHarness.h"
#include "view/panels/PanelIds.h"

namespace {

class UIEndInfoTest : public PanelTest {
protected:
    // The pictures have to be on disk before LoadImages, and the panel has to be in place before
    // Layout, since the buttons are positioned from its corner.
    void SetUp() override {
        Picture("back.png", 420, 350);
        Picture("win.png", 40, 30);
        Picture("lost.png", 41, 30);
        Picture("run.png", 42, 30);
        Picture("num.png", 200, 20);
        Picture("rank.png", 80, 21);
        Picture("GoOn.png", 240, 30);
        Picture("quit.png", 240, 30);
        panel.Create(&ui.manager, nullptr, CRect(), false, IDC_END_INFO);
        panel.LoadImages(Folder());
        panel.MoveTo(100, 50);
        panel.Layout();
    }
    void Fill(std::array<LONGLONG, 4> scores) {
        tagEndInfo info;
        info.szName = {"甲", "乙", "丙", "丁"};
        info.lScore = scores;
        info.wWinType = 4;
        panel.SetData(&info);
    }
    // The icon file drawn for row i (the win, lost or run picture at x 140 + 150).
    std::string IconOfRow(int i) const {
        for (const auto& p : Pictures())
            if (p.at == CPoint(100 + 290, 50 + 175 + 32 * i - 5))
                return p.file;
        return "";
    }

    CUIEndInfo panel;
};

TEST_F(UIEndInfoTest, RegistersBeforeItsButtonsAndTakesTheBackgroundSize) {
    const auto& controls = ui.manager.GetControls();
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0], &panel);
    EXPECT_EQ(controls[1]->GetID(), IDC_END_QUIT);
    EXPECT_EQ(controls[2]->GetID(), IDC_END_GOON);
    EXPECT_EQ(panel.GetRect(), CRect(100, 50, 520, 400));
    // The button is 60 wide, a quarter of its 240 wide strip, and stands at the panel's corner
    // plus (305, 302).
    EXPECT_EQ(panel.m_btGoOn.GetRect(), CRect(405, 352, 465, 382));
    EXPECT_EQ(panel.m_btQuit.GetRect().TopLeft(), CPoint(160, 352));
    EXPECT_FALSE(panel.OnMouseMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(200, 200)))
        << "a click on the panel falls through";
}

TEST_F(UIEndInfoTest, RowsBySign) {
    // Covers a positive, a zero and a negative score; with the run flag off, zero counts as lost.
    Fill({5, 0, -3, 7});
    Draw(panel);
    EXPECT_EQ(IconOfRow(0), "win.png");
    EXPECT_EQ(IconOfRow(1), "lost.png");
    EXPECT_EQ(IconOfRow(2), "lost.png");
    EXPECT_EQ(IconOfRow(3), "win.png");
    const auto ranks = PicturesOf("rank.png");
    ASSERT_EQ(ranks.size(), 2u) << "only positive rows get a place icon";
    EXPECT_EQ(ranks[0].at, CPoint(193, 225 - 1));
    // Place cells are 20 wide and start at 20 * row, so row 0 reads 0 to 20 and row 3 reads 60 to
    // 80.
    EXPECT_EQ(ranks[0].src, CRect(0, 0, 20, 21));
    EXPECT_EQ(ranks[1].at, CPoint(193, 225 + 96 - 1));
    EXPECT_EQ(ranks[1].src, CRect(60, 0, 80, 21)) << "cell by row, not by score";

    const DrawnText* name = FindText("甲");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->at, CPoint(240, 225));
    EXPECT_EQ(name->color, panel::kYellow);
    EXPECT_TRUE(name->outlined);
    EXPECT_EQ(FindText("乙")->color, panel::kWhite);
    const DrawnText* score = FindText("-3");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->at, CPoint(240 + 215, 225 + 64));
    EXPECT_EQ(score->align, platform::TextAlign::Center);
    EXPECT_EQ(score->color, panel::kWhite);
    EXPECT_EQ(score->size, 14);

    // Row 3 now scores less than row 0, yet its place icon stays where it was.
    Fill({5, 0, -3, 4});
    Draw(panel);
    EXPECT_EQ(PicturesOf("rank.png")[1].at, CPoint(193, 225 + 96 - 1));
    Fill({0, 0, 9, 0});
    Draw(panel);
    EXPECT_EQ(PicturesOf("rank.png")[0].at, CPoint(193, 225 + 64)) << "row 2 sits a pixel lower";
}

TEST_F(UIEndInfoTest, RunFlagChoosesTheIconsAtTheNextPaint) {
    Fill({5, 0, -3, 7});
    const int repaints = ui.owner.repaints;
    // The flag changes two cases: a zero row goes from lost to win, and a negative row from lost
    // to run. Setting it requests no repaint, so the icons change only with the next draw.
    panel.SetRunIcon(true);
    EXPECT_EQ(ui.owner.repaints, repaints);
    Draw(panel);
    EXPECT_EQ(IconOfRow(1), "win.png");
    EXPECT_EQ(IconOfRow(2), "run.png");
    // This score does not fit in 32 bits, so a narrowing anywhere on the way to the text would
    // show.
    Fill({-9000000000LL, 0, 0, 0});
    Draw(panel);
    EXPECT_TRUE(FindText("-9000000000")) << "64-bit scores";
}

TEST_F(UIEndInfoTest, Countdown) {
    // The units digit is drawn first at x offset 20, then the tens digit at 0: 60 records glyph 0
    // and then glyph 6. A count of 0 draws no digit, and 105 draws just its 5.
    const CPoint at(100 + 201, 50 + 302);
    const struct {
        int seconds;
        std::vector<std::pair<int, int>> glyphs;  // (digit, x offset)
    } cases[] = {
        {0, {}},
        {7, {{7, 20}}},
        {60, {{0, 20}, {6, 0}}},
        {105, {{5, 20}}},
    };
    for (const auto& c : cases) {
        panel.SetCountdown(c.seconds);
        Draw(panel);
        const auto digits = PicturesOf("num.png");
        ASSERT_EQ(digits.size(), c.glyphs.size()) << c.seconds;
        for (size_t i = 0; i < digits.size(); ++i) {
            EXPECT_EQ(digits[i].src,
                      CRect(20 * c.glyphs[i].first, 0, 20 * c.glyphs[i].first + 20, 20));
            EXPECT_EQ(digits[i].at, CPoint(at.x + c.glyphs[i].second, at.y));
        }
    }
}

TEST_F(UIEndInfoTest, WithoutBackgroundOnlyShownButtonsDraw) {
    // Without the background the rows must not be drawn either, even though scores are set and the
    // panel is visible. Drawing goes through the manager so that the two buttons, which are
    // controls of their own, are included.
    panel.m_imgBack.Destroy();
    Fill({5, 0, 0, 0});
    panel.SetVisible(true);
    panel.ShowButtons(true);
    platform::RecordingDC dc(1280, 1024);
    ui.manager.DrawControls(&dc);
    ASSERT_EQ(dc.Ops().size(), 2u);
    for (const auto& op : dc.Ops())
        EXPECT_TRUE(op.picture.ends_with("GoOn.png") || op.picture.ends_with("quit.png"))
            << op.picture;
}

}  // namespace
