/*
 * Checks where the card control draws its mark picture when single copies of cards are marked, in
 * a fan and in columns. The fixture writes its own pictures, loads them into images shared by all
 * controls and builds a hand of four cards. Draw replays the control onto a recording device, and
 * Marks filters the recorded operations down to the positions of the mark.
 */
#include "view/MorveltCardControl.h"

#include <gtest/gtest.h>

#include "ControlHarness.h"
#include "TestPictures.h"
#include "platform/graphics/RecordingDC.h"

namespace {

using platform::DrawOp;

class MorveltCardControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        sheet = pictures.Write("cards.png", 13 * 71, 5 * 96);
        mark = pictures.Write("mark.png", 16, 16);
        CCardControl::LoadCardImage(0, sheet, 3, 0, 0, 0);
        // The mark image outlives a test, and LoadMarkImage returns true only when it really
        // loads. It must be destroyed first, or the assertion below would fail after an earlier
        // load.
        CMorveltCardControl::GetMarkImage().Destroy();
        ASSERT_TRUE(CMorveltCardControl::LoadMarkImage(mark));
        EXPECT_FALSE(CMorveltCardControl::LoadMarkImage(mark)) << "loaded once";
        hand.Create(&ui.manager, nullptr, CRect(), true, 50);
        hand.SetCardImage(0);
        hand.ShowFaces(true);
        hand.SetSpacing(20, 20, 25);
        hand.SetAnchorXY(100, 400, 0, 0);
        CCardList cards;
        for (int id : {0, 1, 8, 9})  // two copies of the 3 and of the 4 of diamonds
            cards.push_back(MakeTaggedCard(id));
        hand.SetCards(cards);
        // Raises the second card by the 25 set in SetSpacing, so the marks can be checked at both
        // heights.
        hand.RaisePositions({1});
    }
    void TearDown() override {
        CCardControl::FreeCardImages();
        CMorveltCardControl::GetMarkImage().Destroy();
    }
    std::vector<DrawOp> Draw() {
        platform::RecordingDC dc(1024, 768);
        hand.Draw(&dc);
        return dc.Ops();
    }
    std::vector<CPoint> Marks(const std::vector<DrawOp>& ops) const {
        std::vector<CPoint> out;
        for (const DrawOp& op : ops)
            if (op.picture == mark) {
                EXPECT_EQ(op.target, "") << "marks go onto the table, not into the cache";
                out.push_back(op.dst.TopLeft());
            }
        return out;
    }

    TestPictures pictures;
    std::string sheet;
    std::string mark;
    ControlHarness ui;
    CMorveltCardControl hand;
};

TEST_F(MorveltCardControlTest, MarksOnlyTheListedCopies) {
    EXPECT_TRUE(Marks(Draw()).empty()) << "nothing marked: the base drawing";

    // Cards 1 and 8 are one copy each of two pairs, so their twins 0 and 9 must stay unmarked.
    // They stand at positions 1 and 2, giving marks at (123, 432) and (143, 457).
    hand.SetMarkedCards(CCardList{MakeTaggedCard(1), MakeTaggedCard(8)});
    // Cell height 96: a third is 32; the lowered card 2 sits lower by the raise height.
    EXPECT_EQ(Marks(Draw()),
              (std::vector<CPoint>{{100 + 20 + 3, 400 + 32}, {100 + 40 + 3, 400 + 32 + 25}}));

    // The cards remain marked; without the picture nothing is drawn for them.
    CMorveltCardControl::GetMarkImage().Destroy();
    EXPECT_TRUE(Marks(Draw()).empty());
}

TEST_F(MorveltCardControlTest, ColumnMarksFollowTheItemRectangles) {
    hand.SetColumnMode(true);
    hand.SetAnchorXY(400, 600, 1, 2);
    hand.SetColumns({{MakeTaggedCard(0), MakeTaggedCard(1)}, {MakeTaggedCard(8)}}, true, false);
    hand.SetMarkedCards(CCardList{MakeTaggedCard(0), MakeTaggedCard(8)});
    // Read after SetColumns, because the columns decide the rectangle. Each rcItem is relative to
    // its corner, and in column mode the mark sits 20 to the right of the item's left edge, level
    // with its top.
    const CRect rc = hand.GetCardsRect();
    const auto& columns = hand.GetColumns();
    const CRect a = columns[0][0].rcItem;
    const CRect b = columns[1][0].rcItem;
    EXPECT_EQ(Marks(Draw()), (std::vector<CPoint>{{rc.left + a.left + 20, rc.top + a.top},
                                                  {rc.left + b.left + 20, rc.top + b.top}}));
}

}  // namespace
