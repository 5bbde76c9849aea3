/*
 * Checks the end panel that lists multiples beside the players' scores. Fill sets the data and
 * draws at once, so a test can read the recording straight after it. The panel is not moved after
 * creation, so expected points are offsets from its own corner. ListRows rebuilds the list from
 * text positions, which lets the tests compare whole rows, including their order and any gap
 * between them.
 */
#include "view/panels/UIPelmoEndInfo.h"

#include "view/panels/PanelHarness.h"
#include "view/panels/PanelIds.h"

namespace {

class UIPelmoEndInfoTest : public PanelTest {
protected:
    void SetUp() override {
        Picture("PelmoBack.png", 640, 380);
        Picture("win.png", 40, 30);
        Picture("lost.png", 41, 30);
        Picture("run.png", 42, 30);
        Picture("num.png", 200, 20);
        Picture("Tims.png", 150, 18);
        Picture("Bei.png", 20, 18);
        Picture("PelmoGoOn.png", 240, 30);
        Picture("Pelmoquit.png", 240, 30);
        panel.Create(&ui.manager, nullptr, CRect(), false, IDC_PELMO_END_INFO, 0);
        panel.LoadImages(Folder());
        panel.Layout();
    }
    // The scores are fixed at one positive, one negative and two zero rows; only the multiples,
    // the win type and the total vary.
    void Fill(std::array<WORD, 7> multiples, WORD winType, WORD total) {
        tagEndInfo info;
        info.szName = {"a", "b", "c", "d"};
        info.lScore = {10, -10, 0, 0};
        info.wTypeMultiple = multiples;
        info.wWinType = winType;
        info.wTotalMultiple = total;
        panel.SetData(&info);
        Draw(panel);
    }
    // The rows of the list of multiples: texts drawn from x 90 to 230 below y 180.
    std::vector<std::vector<std::string>> ListRows() const {
        std::vector<std::vector<std::string>> rows;
        for (const auto& t : Texts()) {
            // Both x limits are inclusive, because the last column is drawn at exactly 90 + 140 =
            // 230.
            if (t.at.x < 90 || t.at.x > 230 || t.at.y < 180)
                continue;
            // Rows are 22 high: a text at y 202 gives (202 - 180) / 22 = 1, the second row.
            const size_t row = static_cast<size_t>((t.at.y - 180) / 22);
            // A row skipped on the panel stays in the result as an empty one, so a gap in the list
            // makes the comparison fail.
            rows.resize(std::max(rows.size(), row + 1));
            rows[row].push_back(t.text);
        }
        return rows;
    }

    CUIPelmoEndInfo panel;
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(UIPelmoEndInfoTest, ListsTheMultiplesThatApplyClosedUp) {
    // Entries of 0 and 1 are not listed. The 8 and 9 take the first two rows, and the later
    // entries of 1 add none.
    Fill({8, 9, 0, 1, 0, 0, 1}, 0, 72);
    EXPECT_EQ(ListRows(), (Rows{{"同花顺", "3", "8"}, {"六炸", "2", "9"}}));
    const DrawnText* name = FindText("六炸");
    EXPECT_EQ(name->size, 15);
    EXPECT_EQ(name->align, platform::TextAlign::Center);
    EXPECT_EQ(FindText("9")->size, 18);
    EXPECT_EQ(FindText("9")->at, CPoint(90 + 140, 180 + 22));

    Fill({0, 0, 0, 0, 0, 0, 0}, 0, 1);
    EXPECT_TRUE(ListRows().empty());
}

TEST_F(UIPelmoEndInfoTest, WinTypeRow) {
    const std::pair<WORD, const char*> cases[] = {
        {1, "单下"}, {2, "单上"}, {3, "单上"}, {4, "双下"}, {5, "双下"}};
    for (const auto& [type, name] : cases) {
        // The single multiple of 4 fills the first row, so the win type has to come in the row
        // after it.
        Fill({0, 0, 4, 0, 0, 0, 0}, type, 8);
        // The second text of the win type row is the type number itself, so 2 and 3 share a name
        // but not a row text.
        EXPECT_EQ(ListRows(), (Rows{{"七炸", "1", "4"}, {name, std::to_string(type)}})) << type;
    }
    // Type 6 has no name. It must drop only its own row and not stop the drawing of what follows.
    Fill({0, 0, 0, 0, 0, 0, 0}, 6, 8);
    EXPECT_TRUE(ListRows().empty()) << "a win type without a name shows no row";
    EXPECT_FALSE(PicturesOf("Bei.png").empty()) << "the rest of the panel is drawn";
}

TEST_F(UIPelmoEndInfoTest, TotalMultipleDigits) {
    // A total of 0 still draws one digit, glyph 0.
    Fill({}, 0, 0);
    auto digits = PicturesOf("Tims.png");
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(digits[0].at, CPoint(197 + 15, 335));
    EXPECT_EQ(digits[0].src.left, 0);
    // Digits are drawn from the units leftward in steps of 15. For 12345 the first is 5, cut from
    // 15 * 5 = 75 and placed at x 212; the last is 1, cut from 15 and placed at x 152.
    Fill({}, 0, 12345);
    digits = PicturesOf("Tims.png");
    ASSERT_EQ(digits.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(digits[i].at, CPoint(197 + 15 - 15 * i, 335));
        EXPECT_EQ(digits[i].src.left, 15 * (5 - i));
    }
    EXPECT_EQ(PicturesOf("Bei.png")[0].at, CPoint(232, 335));
}

TEST_F(UIPelmoEndInfoTest, RowsWithoutPlaceIcons) {
    // With the flag set, the scores 10, -10 and 0 give win, run and win, so a zero row counts as
    // won.
    panel.SetResultFlag(true);
    Fill({}, 0, 1);
    const auto at = [&](int i) {
        for (const auto& p : Pictures())
            if (p.at == CPoint(320 + 130, 198 + 32 * i - 5))
                return p.file;
        return std::string();
    };
    EXPECT_EQ(at(0), "win.png");
    EXPECT_EQ(at(1), "run.png");
    EXPECT_EQ(at(2), "win.png");
    EXPECT_EQ(FindText("10")->at, CPoint(320 + 215, 198));
    EXPECT_EQ(ui.manager.GetControls()[1]->GetID(), IDC_END_QUIT);
    EXPECT_EQ(panel.m_btGoOn.GetRect().TopLeft(), CPoint(500, 325));
}

}  // namespace
