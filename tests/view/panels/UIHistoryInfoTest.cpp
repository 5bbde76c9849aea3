/*
 * Checks the score history table by drawing it and sorting the recorded texts by their x position.
 * The fixture places the panel at (0, 0), so offsets inside the panel are also the drawn
 * coordinates. A test fills in a number of hands and the viewer's own chair, draws, and then reads
 * one chair's column or the row labels. Nothing is tied to a table structure, so a change of
 * column positions must be repeated in the helpers.
 */
#include "view/panels/UIHistoryInfo.h"

#include "view/panels/PanelHarness.h"
#include "view/panels/PanelIds.h"

namespace {

constexpr platform::Color kOrange{255, 249, 147, 0};
constexpr platform::Color kHeading{255, 255, 208, 43};
constexpr platform::Color kWhite{255, 255, 255, 255};

class UIHistoryInfoTest : public PanelTest {
protected:
    void SetUp() override {
        Picture("BG.png", 464, 400);
        Picture("OK.png", 320, 30);
        panel.Create(&ui.manager, nullptr, CRect(), false, IDC_HISTORY_INFO);
        panel.LoadImages(Folder());
        panel.MoveTo(0, 0);
        panel.Layout();
    }
    void Fill(int games, WORD me = 1) {
        tagHistoryInfo info;
        info.nGameCount = games;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 10; ++r)
                info.lGameScore[c][r] = (r % 3 == 0) ? 0 : (r % 3 == 1 ? 5 : -5);
        // The totals lie on both sides of the point where the text switches to 万, one for each
        // chair.
        info.lTotalScore = {99999, 100000, -100000, 123456};
        panel.SetData(info, me, {"[东]", "[南]", "[西]", "[北]"});
    }
    // Texts drawn in the column of chair c (boxes 80 wide centred at 30 + 70 + 80c + 40).
    std::vector<DrawnText> Column(int c) const {
        // Picks texts by exact x, in drawing order: the chair's heading first, then its cells,
        // then its total.
        std::vector<DrawnText> out;
        for (const auto& t : Texts())
            if (t.at.x == 140 + 80 * c)
                out.push_back(t);
        return out;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        // The two headings share x 70 with the row labels, so they are left out by their text.
        for (const auto& t : Texts())
            if (t.at.x == 70 && t.text != "局 数" && t.text != "总 计")
                out.push_back(t.text);
        return out;
    }

    CUIHistoryInfo panel;
};

TEST_F(UIHistoryInfoTest, NoHandsShowsOnlyHeadings) {
    Fill(0);
    Draw(panel);
    // The order matters, as the whole list is compared. With no hands there are neither row labels
    // nor totals, only the headings.
    EXPECT_EQ(TextStrings(),
              (std::vector<std::string>{"[东]", "[南]", "[西]", "[北]", "总 计", "局 数"}));
    const DrawnText* total = FindText("总 计");
    EXPECT_EQ(total->at, CPoint(70, 335));
    EXPECT_EQ(total->color, kHeading);
    EXPECT_FALSE(total->outlined);
    EXPECT_EQ(total->size, 12);
    EXPECT_EQ(total->align, platform::TextAlign::Center);
}

TEST_F(UIHistoryInfoTest, RowLabelsUpToAndBeyondTenHands) {
    Fill(3);
    Draw(panel);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"第 1 局", "第 2 局", "第 3 局"}));
    Fill(10);
    Draw(panel);
    EXPECT_EQ(Labels().size(), 10u);
    EXPECT_EQ(Labels().back(), "第 10 局");
    // Ten rows are all there is, so with 11 hands the first row joins hands 1 and 2 and each later
    // row shows the hand one above its row number: row 2 holds hand 3 and row 10 holds hand 11.
    Fill(11);
    Draw(panel);
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels[0], "第1-2局");
    EXPECT_EQ(labels[1], "第 3 局");
    EXPECT_EQ(labels[9], "第 11 局");
    EXPECT_EQ(FindText("第 11 局")->at, CPoint(70, 85 + 225));
}

TEST_F(UIHistoryInfoTest, CellsTotalsAndTheOwnColumn) {
    Fill(3, 1);
    Draw(panel);
    std::vector<std::string> cells;
    for (const auto& t : Column(0))
        cells.push_back(t.text);
    // A cell for a single hand carries a plus sign when positive; the total below does not.
    EXPECT_EQ(cells, (std::vector<std::string>{"[东]", "0", "+5", "-5", "99999"}));
    EXPECT_EQ(Column(1).back().text, "10万");
    EXPECT_EQ(Column(2).back().text, "-10万");
    EXPECT_EQ(Column(3).back().text, "12万");
    // The viewer's own column is orange throughout, heading and total included; other columns use
    // the heading colour for those two and white for the cells.
    for (const auto& t : Column(1))
        EXPECT_EQ(t.color, kOrange) << t.text;
    EXPECT_EQ(Column(0)[0].color, kHeading);
    EXPECT_EQ(Column(0)[1].color, kWhite);
    EXPECT_EQ(Column(0).back().color, kHeading);

    // 0xFFFF matches none of the four chairs, so no column is picked out.
    Fill(3, 0xFFFF);
    Draw(panel);
    for (const auto& t : Texts())
        EXPECT_NE(t.color, kOrange) << t.text;
}

TEST_F(UIHistoryInfoTest, ShowTogglesTheButtonAndThePanel) {
    // Show has to switch the button along with the panel, because the button is a separate control
    // with its own visibility.
    panel.Show(true);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(panel.m_btOK.IsVisible());
    EXPECT_EQ(panel.m_btOK.GetRect().TopLeft(), CPoint(190, 362));
    panel.Show(false);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(panel.m_btOK.IsVisible());
    Fill(4);
    EXPECT_EQ(panel.GetHistoryInfo().nGameCount, 4);
}

}  // namespace
