/*
 * Checks the geometry behind a drawn hand with plain numbers, without a view or pictures. A card
 * byte picks its cell on the card sheet; fan and column sizes go to AlignOnAnchor for the place on
 * the table, and the step from GetColumnsExtent goes on to GetColumnCardPoint. Hit-testing runs
 * the fan geometry backwards, from a point to a card index or -1.
 */
#include "view/HandLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The column and row are compared only where has is true.
struct CellCase {
    BYTE card;
    bool faces;
    bool has;
    int column;
    int row;
};

// The high half of the card byte is the colour and gives the row; the low half is the face, 1 to
// 13, and the column is one less. 0x3A is colour 3, face 10: row 3, column 9. Row 4 holds the two
// jokers, then the backs.
TEST(HandLayout, SheetCells) {
    const CellCase cases[] = {
        {0x01, true, true, 0, 0},   // ace of diamonds
        {0x1D, true, true, 12, 1},  // king of clubs
        {0x22, true, true, 1, 2},   // two of hearts
        {0x3A, true, true, 9, 3},   // ten of spades
        {0x4E, true, true, 0, 4},   // small joker
        {0x4F, true, true, 1, 4},   // big joker
        {0x00, true, true, 2, 4},   // blank: the back
        {0x3A, false, true, 2, 4},  // faces hidden: the back
        {0xFF, false, true, 2, 4},  // an empty place face down is a back
        {0xFF, true, false, 0, 0},  // an empty place face up is nothing
        {0x5A, true, false, 0, 0},  // no such colour
        {0x10, true, false, 0, 0},  // face 0
        {0x0E, true, false, 0, 0},  // face 14
        {0x41, true, false, 0, 0},  // joker colour, not a joker
    };
    for (const CellCase& c : cases) {
        // No cell has the number -7, so a hit that leaves these unwritten fails.
        int column = -7;
        int row = -7;
        EXPECT_EQ(GetCardSheetCell(c.card, c.faces, 2, &column, &row), c.has) << int(c.card);
        if (c.has) {
            EXPECT_EQ(column, c.column) << int(c.card);
            EXPECT_EQ(row, c.row) << int(c.card);
        }
    }
    int column = 0;
    int row = 0;
    // The back style is itself the column in row 4.
    EXPECT_TRUE(GetCardSheetCell(0x00, true, 5, &column, &row));
    EXPECT_EQ(column, 5);
    EXPECT_FALSE(GetCardSheetCell(0x00, true, 13, &column, &row)) << "back style past the sheet";
}

TEST(HandLayout, FanSizeAndAlignment) {
    FanMetrics fan;
    fan.cellWidth = 71;
    fan.cellHeight = 96;
    // 26 steps of 17 and one whole cell make 442 + 71 = 513. The 21 is room for a raised card,
    // kept even when the hand is empty.
    EXPECT_EQ(GetFanSize(fan, 27), CSize(513, 96 + 21));
    EXPECT_EQ(GetFanSize(fan, 0), CSize(0, 117));
    fan.horizontal = false;
    EXPECT_EQ(GetFanSize(fan, 5), CSize(71, 4 * 19 + 96));
    EXPECT_EQ(GetFanSize(fan, 0), CSize(71, 0));

    const CPoint anchor{100, 200};
    EXPECT_EQ(AlignOnAnchor(anchor, 51, 31, 0, 0), CRect(100, 200, 151, 231));
    // The halves are cut to whole pixels: 51 / 2 = 25 and 31 / 2 = 15 come off the anchor.
    EXPECT_EQ(AlignOnAnchor(anchor, 51, 31, 1, 1), CRect(75, 185, 126, 216));
    EXPECT_EQ(AlignOnAnchor(anchor, 51, 31, 2, 2), CRect(49, 169, 100, 200));
}

TEST(HandLayout, ColumnsExtentVector) {
    ColumnMetrics m;
    m.cellWidth = 71;
    m.cellHeight = 96;
    const ColumnsExtent e = GetColumnsExtent(m, {406, 600}, 13, 4, 0);
    // 612 reaches 306 to each side of x 406, so the left edge is at 100. The step shares what one
    // cell leaves among 12 gaps, (612 - 71) / 12 = 45, and the height is 3 * 22 + 96 = 162.
    EXPECT_EQ(e.size, CSize(612, 162));
    EXPECT_EQ(e.step, 45);
    EXPECT_EQ(AlignOnAnchor({406, 600}, e.size.cx, e.size.cy, 1, 2), CRect(100, 438, 712, 600));
    for (int k : {0, 5, 12})
        for (int j : {0, 3})
            EXPECT_EQ(GetColumnCardPoint(2, k, j, 4, e.step, 22, e.size, 71, 96),
                      CPoint(45 * k, 66 - 22 * j));

    // Close to the left edge the floor of c x minCardSpace wins.
    EXPECT_EQ(GetColumnsExtent(m, {200, 600}, 13, 4, 0).size.cx, 455);
    // One column keeps the step it had.
    EXPECT_EQ(GetColumnsExtent(m, {406, 600}, 1, 2, 33).step, 33);
    EXPECT_EQ(GetColumnsExtent(m, {406, 600}, 0, 0, 33).size, CSize());

    m.horizontal = false;
    const ColumnsExtent v = GetColumnsExtent(m, {50, 400}, 4, 3, 0);
    EXPECT_EQ(v.size, CSize(3 * 22 + 71, 200));
    EXPECT_EQ(v.step, (200 - 96) / 3);
}

TEST(HandLayout, ColumnDirections) {
    // Column 2 starts at 2 * 40 = 80. Directions 0 and 3 put the last card at the near edge, so
    // card 0 of 3 stands 2 * 22 = 44 in; directions 1 and 2 start card 0 at the far edge, 300 - 71
    // = 229 or 200 - 96 = 104, and count back.
    const CSize size{300, 200};
    // Card 0 of a 3-card column 2; step 40, in-column 22, inner cell 71 x 96.
    EXPECT_EQ(GetColumnCardPoint(0, 2, 0, 3, 40, 22, size, 71, 96), CPoint(80, 44));
    EXPECT_EQ(GetColumnCardPoint(1, 2, 0, 3, 40, 22, size, 71, 96), CPoint(229, 80));
    EXPECT_EQ(GetColumnCardPoint(2, 2, 1, 3, 40, 22, size, 71, 96), CPoint(80, 82));
    EXPECT_EQ(GetColumnCardPoint(3, 2, 2, 3, 40, 22, size, 71, 96), CPoint(0, 80));
}

class FanHitTest : public ::testing::Test {
protected:
    // Card i covers x from 20 * i to 20 * i + 71. A lowered card spans y 25 to 121, a raised one 0
    // to 96.
    FanHitTest() {
        fan.hStep = 20;
        fan.raise = 25;
        fan.cellWidth = 71;
        fan.cellHeight = 96;
        cards.resize(6);
        for (int i = 0; i < 6; ++i)
            cards[i].nValue = 0x01 + i;
    }
    int Press(int x, int y) { return HitTestFanCards(cards, fan, {x, y}, true); }
    int Drag(int x, int y) { return HitTestFanCards(cards, fan, {x, y}, false); }

    FanMetrics fan;
    std::vector<tagHandCard> cards;
};

TEST_F(FanHitTest, PressWalksBackUnderARaisedCard) {
    // 45 / 20 is card 2, whose raised bottom is at 96; card 1 reaches down to 121.
    cards[2].bRaised = true;
    EXPECT_EQ(Press(45, 110), 1) << "below a raised card lies the lowered card before it";
    EXPECT_EQ(Press(45, 50), 2);
}

TEST_F(FanHitTest, PressAboveALoweredCardFindsTheRaisedOneBefore) {
    cards[1].bRaised = true;
    EXPECT_EQ(Press(45, 10), 1);
    EXPECT_EQ(Press(45, 30), 2);
    cards[1].bRaised = false;
    EXPECT_EQ(Press(45, 10), -1) << "nothing shows above the lowered cards";
}

TEST_F(FanHitTest, WalkBackStopsPastTheCardsRightEdge) {
    cards[5].bRaised = true;  // the last card, wide open to its right
    EXPECT_EQ(Press(190, 110), -1) << "card 4 ends at 151";
    EXPECT_EQ(Press(120, 110), 4);
}

TEST_F(FanHitTest, EdgesAndEmptyPlaces) {
    // Left of the fan a press misses, while a drag holds on to card 0.
    EXPECT_EQ(Press(-25, 50), -1);
    EXPECT_EQ(Drag(-25, 50), 0);
    EXPECT_EQ(Press(500, 50), 5) << "clamped to the last card";
    // 85 / 20 is card 4; with 4 and 3 empty the walk ends at card 2, which still reaches x 111.
    cards[3].nValue = EmptyPlaceCard;
    cards[4].nValue = EmptyPlaceCard;
    EXPECT_EQ(Drag(85, 50), 2) << "a drag steps back over empty places";
    EXPECT_EQ(Press(85, 50), 2) << "a press skips them too";
    EXPECT_EQ(HitTestFanCards({}, fan, {10, 50}, true), -1);
    fan.horizontal = false;
    EXPECT_EQ(Press(10, 50), -1) << "stacked fans are not hit-tested";
}

}  // namespace
