/*
 * Drives a card hand with mouse messages and setter calls and checks its rectangles, its raised
 * cards, the messages it sends and the pictures it blends. The first fixture builds a fanned hand
 * on small generated pictures inside a control harness; the second derives from it and switches
 * the same hand to columns. Input passes through the harness's container to the hand, and drawing
 * goes to a recording canvas whose operations are then filtered by picture name. Sent messages are
 * visible in the main window at once, while posted ones appear after the queue is drained. Card
 * sheets are kept per key outside the control, so a sheet must be loaded before it is chosen and
 * is freed after each test.
 */
#include "view/CardControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ControlHarness.h"
#include "TestPictures.h"
#include "platform/graphics/RecordingDC.h"
#include "view/GameMessages.h"

namespace {

using platform::DrawOp;

// One cell of the generated sheet, which has 13 columns and 5 rows and so measures 923 x 480. The
// expected rectangles in the tests are built from these two numbers.
constexpr int kCellW = 71;
constexpr int kCellH = 96;

// A local hand of cards 1..n of spades (or the given values) with hStep 20, raise 25 and the
// cards rectangle's corner at (100, 400).
class CardControlTest : public ::testing::Test {
protected:
    // The sheet is loaded under key 0 before the hand picks that key. The control starts with an
    // empty rectangle and gets its real size when cards are dealt.
    void SetUp() override {
        sheetPath = pictures.Write("cards.png", 13 * kCellW, 5 * kCellH);
        shadowPath = pictures.Write("shadow.png", kCellW, kCellH);
        ASSERT_TRUE(CCardControl::LoadCardImage(0, sheetPath, 0, 0, 0, 0));
        hand.Create(&ui.manager, nullptr, CRect(), true, 50);
        hand.LoadShadowImage(shadowPath);
        hand.SetNotifyWindow(&ui.main);
        hand.SetCardImage(0);
        hand.ShowFaces(true);
        hand.SetSpacing(20, 20, 25);
        hand.SetClickable(true);
        hand.SetAnchorXY(100, 400, 0, 0);
    }
    // The sheets belong to the class and outlive the fixture's hand, so without this one test's
    // sheets would still be loaded in the next.
    void TearDown() override { CCardControl::FreeCardImages(); }

    // Goes through SetCards, which sizes the control to the cards; SetCardArray leaves the
    // control's rectangle as it was.
    void Deal(const std::vector<int>& values) {
        CCardList cards;
        cards.AppendRange(values.begin(), values.end(), static_cast<int>(values.size()));
        hand.SetCards(cards);
    }
    // The high digit of a value picks the sheet row and the low digit, less one, the column, so
    // 0x31 is row 3, column 0. With n = 13 the last value is 0x3D; a larger n would run past the
    // suit.
    void DealSpades(int n) {
        std::vector<int> values;
        for (int i = 0; i < n; ++i)
            values.push_back(0x31 + i);
        Deal(values);
    }
    std::vector<int> Raised() const {
        std::vector<int> positions;
        hand.GetRaisedPositions(positions);
        return positions;
    }
    // The back-buffer point over fan card i, at the given height inside the cards rectangle.
    static CPoint OverCard(int i, int y = 60) { return {100 + 20 * i + 5, 400 + y}; }
    void Press(CPoint p) { ui.Mouse(WM_LBUTTONDOWN, p.x, p.y); }
    void Move(CPoint p) { ui.Mouse(WM_MOUSEMOVE, p.x, p.y); }
    void Release(CPoint p) { ui.Mouse(WM_LBUTTONUP, p.x, p.y); }
    // Each call uses a fresh canvas, so the result holds one frame; what the hand has cached
    // carries over from call to call.
    std::vector<DrawOp> Draw() {
        platform::RecordingDC dc(1024, 768);
        hand.Draw(&dc);
        return dc.Ops();
    }
    // Keeps the blends of one picture in drawing order. The name must match exactly, and the
    // hand's own cache appears as a source under the name "cards cache".
    std::vector<DrawOp> BlendsOf(const std::vector<DrawOp>& ops, const std::string& picture) {
        std::vector<DrawOp> out;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), [&](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Blend && op.picture == picture;
        });
        return out;
    }

    // Members are destroyed in reverse order, so the hand goes first, while the container and the
    // main window it was given still exist.
    TestPictures pictures;
    std::string sheetPath;
    std::string shadowPath;
    ControlHarness ui;
    CCardControl hand;
};

TEST_F(CardControlTest, SetCardsSizesTheControlAndSetCardArrayKeepsIt) {
    DealSpades(13);
    EXPECT_EQ(hand.GetCellWidth(), kCellW);
    // Thirteen cards at step 20 are 12 * 20 + 71 = 311 wide. The height is 96 plus the raise of
    // 25, because room for raised cards is part of the rectangle.
    EXPECT_EQ(hand.GetRect(), CRect(100, 400, 100 + 12 * 20 + kCellW, 400 + kCellH + 25));
    const CRect before = hand.GetRect();
    const int five[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(hand.SetCardArray(five, 5), 5);
    EXPECT_EQ(hand.GetRect(), before);
    // The cards rectangle follows the five cards, 4 * 20 + 71 = 151, although the control keeps
    // its width of 311.
    EXPECT_EQ(hand.GetCardsRect().Width(), 4 * 20 + kCellW);

    hand.SetSpacing(17, 19, 21);
    std::vector<int> many(27, 0x21);
    Deal(many);
    // 27 cards at step 17 give 26 * 17 + 71 = 513, so the first spacing value is the one used
    // here. Equal values are dealt as separate cards.
    EXPECT_EQ(hand.GetRect().Width(), 513);
    EXPECT_EQ(hand.GetLastCardPos(), CPoint(100 + 513 - kCellW, 400));
}

TEST_F(CardControlTest, ReloadingASheetReplacesIt) {
    // The cell size comes from the picture: 520 x 270 divided into 13 by 5 gives 40 x 54.
    const std::string small = pictures.Write("small.png", 13 * 40, 5 * 54);
    EXPECT_TRUE(CCardControl::LoadCardImage(0, small, 0, 0, 0, 0));
    // The key is chosen again after the reload, before the new cell size is read from the hand.
    hand.SetCardImage(0);
    EXPECT_EQ(hand.GetCellWidth(), 40);
    EXPECT_EQ(hand.GetCellHeight(), 54);
    EXPECT_FALSE(CCardControl::LoadCardImage(3, pictures.Path("missing.png"), 0, 0, 0, 0));
    // A key without a sheet is accepted here; the result is an empty cards rectangle and a frame
    // without any operation, even with three cards dealt.
    hand.SetCardImage(7);
    DealSpades(3);
    EXPECT_TRUE(hand.GetCardsRect().IsRectEmpty()) << "no sheet under the key";
    EXPECT_TRUE(Draw().empty());
}

TEST_F(CardControlTest, FanDrawsCellsIntoTheCacheOnce) {
    // In order: a plain card, the big joker, a blank that shows its back, an empty place, a value
    // with no cell, and a plain card. The two that draw nothing still take up their step, so the
    // last card lands at 5 * 20 = 100.
    Deal({0x01, 0x4F, 0x00, EmptyPlaceCard, 0x5A, 0x2D});
    hand.RaisePositions({1});
    const auto ops = Draw();
    const auto cells = BlendsOf(ops, sheetPath);
    ASSERT_EQ(cells.size(), 4u) << "the empty place and the bad byte draw nothing";
    EXPECT_EQ(cells[0].src, CRect(0, 0, kCellW, kCellH));
    // Positions in the cache are relative to the cards rectangle: a lowered card starts at y = 25
    // and a raised one at 0.
    EXPECT_EQ(cells[0].dst, CRect(0, 25, kCellW, 25 + kCellH));
    EXPECT_EQ(cells[1].src.TopLeft(), CPoint(kCellW, 4 * kCellH)) << "big joker";
    EXPECT_EQ(cells[1].dst.TopLeft(), CPoint(20, 0)) << "raised";
    EXPECT_EQ(cells[2].src.TopLeft(), CPoint(2 * kCellW, 4 * kCellH)) << "blank: back";
    EXPECT_EQ(cells[3].src.TopLeft(), CPoint(12 * kCellW, 2 * kCellH));
    EXPECT_EQ(cells[3].dst.TopLeft(), CPoint(100, 25));
    for (const DrawOp& op : cells)
        EXPECT_EQ(op.target, "cards cache");
    // The cells are composed in the cache, and the canvas then gets the whole hand as a single
    // blend.
    const auto cache = BlendsOf(ops, "cards cache");
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache[0].dst, hand.GetCardsRect());

    EXPECT_TRUE(BlendsOf(Draw(), sheetPath).empty()) << "an unchanged hand reuses its cache";
    hand.ShowFaces(false);
    const auto backs = BlendsOf(Draw(), sheetPath);
    // Turning the faces off discards the cached picture, and all six places show the back,
    // including the empty one and the bad value that drew nothing before.
    ASSERT_EQ(backs.size(), 6u);
    EXPECT_TRUE(std::all_of(backs.begin(), backs.end(), [](const DrawOp& op) {
        return op.src.TopLeft() == CPoint(2 * kCellW, 4 * kCellH);
    }));
}

TEST_F(CardControlTest, ClickTogglesTheCardUnderThePointer) {
    DealSpades(10);
    // The point is (185, 460). That height lies on a card whether it is raised (400 to 496) or
    // lowered (425 to 521).
    ui.Click(OverCard(4).x, OverCard(4).y);
    EXPECT_EQ(Raised(), std::vector<int>{4});
    ui.Drain();
    EXPECT_EQ(ui.main.Only(WM_CARD_LBUTTONUP).size(), 1u);
    // Card 4 now reaches up to 400; a click above the lowered card 5 at its left edge falls
    // through to the raised card 4 below it.
    ui.Click(100 + 20 * 5 + 2, 405);
    // The click was at x = 202, y = 405. Card 5 starts at x = 200 but at y = 425, so it is missed;
    // card 4 spans x 180 to 251 and, being raised, starts at y = 400.
    EXPECT_TRUE(Raised().empty());
}

TEST_F(CardControlTest, DragTogglesARangeAndShadowsIt) {
    Deal({0x31, 0x32, 0x33, 0x34, 0x35, EmptyPlaceCard, 0x37, 0x38, 0x39});
    hand.RaisePositions({4});

    Press(OverCard(3));
    Move(OverCard(7));
    // During the drag the cards from 3 to 7 are shadowed, five places with the empty one among
    // them. Nothing has been toggled yet, so card 4 still has its shadow at the raised height.
    const auto shadows = BlendsOf(Draw(), shadowPath);
    ASSERT_EQ(shadows.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shadows[i].dst.TopLeft(), CPoint(20 * (3 + i), i == 1 ? 0 : 25));
    Release(OverCard(7));
    // The release flips each card in the range: 3, 6 and 7 go up and 4, raised before, comes down.
    EXPECT_EQ(Raised(), (std::vector<int>{3, 6, 7})) << "4 lowered again, the empty place skipped";
    EXPECT_TRUE(BlendsOf(Draw(), shadowPath).empty());
    EXPECT_TRUE(ui.main.Only(WM_CARD_LBUTTONUP).empty()) << "posted, not sent";
    ui.Drain();
    EXPECT_EQ(ui.main.Only(WM_CARD_LBUTTONUP).size(), 1u);
}

TEST_F(CardControlTest, ASmallMoveTogglesOnlyThePressedCard) {
    DealSpades(10);
    Press(OverCard(3));
    Move({OverCard(3).x + 10, OverCard(3).y + 10});  // half a step is 10
    // The end point x = 175 is still over card 3, whose visible strip runs from 160 to 180.
    Release({OverCard(3).x + 10, OverCard(3).y + 10});
    EXPECT_EQ(Raised(), std::vector<int>{3});
}

TEST_F(CardControlTest, DoubleClickTogglesOnce) {
    DealSpades(10);
    const CPoint p = OverCard(2);
    // A double click arrives as down, up, double-click, up. The first pair toggles the card; the
    // second pair must neither toggle it back nor post a second message.
    ui.Mouse(WM_LBUTTONDOWN, p.x, p.y);
    ui.Mouse(WM_LBUTTONUP, p.x, p.y);
    ui.Mouse(WM_LBUTTONDBLCLK, p.x, p.y);
    ui.Mouse(WM_LBUTTONUP, p.x, p.y);
    EXPECT_EQ(Raised(), std::vector<int>{2});
    ui.Drain();
    EXPECT_EQ(ui.main.Only(WM_CARD_LBUTTONUP).size(), 1u);
}

TEST_F(CardControlTest, RightButtonAndWheel) {
    DealSpades(5);
    const CPoint p = OverCard(1);
    ui.Mouse(WM_RBUTTONDOWN, p.x, p.y);
    // The play request is seen without draining the queue, so it is sent during the button press
    // itself, unlike the release message below.
    EXPECT_EQ(ui.main.Only(WM_OUT_CARD), (std::vector<ReceivedMessage>{{WM_OUT_CARD, 1, 1}}));
    ui.Mouse(WM_RBUTTONUP, p.x, p.y);
    EXPECT_TRUE(ui.main.Only(WM_CARD_RBUTTONUP).empty());
    ui.Drain();
    EXPECT_EQ(ui.main.Only(WM_CARD_RBUTTONUP).size(), 1u);

    // The wheel distance travels in the high word. It has to reach the main window with its sign,
    // which is why the received wParam is read back as a signed number.
    ui.Mouse(WM_MOUSEWHEEL, p.x, p.y, MAKEWPARAM(0, -120));
    const auto shifts = ui.main.Only(WM_SHIFT_CARD);
    ASSERT_EQ(shifts.size(), 1u);
    EXPECT_EQ(static_cast<LPARAM>(shifts[0].wParam), -120);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(CardControlTest, LeavingEndsADrag) {
    DealSpades(10);
    Press(OverCard(3));
    Move(OverCard(6));
    ui.Mouse(WM_MOUSEMOVE, 900, 100);  // off the hand: the container sends the leave
    EXPECT_FALSE(hand.IsDragging());
    // The drag ended when the pointer left, so this release has no range to apply and no card is
    // raised.
    Release(OverCard(6));
    EXPECT_TRUE(Raised().empty());
}

TEST_F(CardControlTest, APressAfterALostReleaseDropsTheOldShadow) {
    DealSpades(10);
    Press(OverCard(3));
    Move(OverCard(6));
    // Shadows for cards 3, 4, 5 and 6. They are in the cached picture, so dropping the old drag
    // has to force the cache to be drawn again.
    ASSERT_EQ(BlendsOf(Draw(), shadowPath).size(), 4u);
    Press(OverCard(1));  // the release of the first drag never reached the hand
    const auto ops = Draw();
    EXPECT_EQ(BlendsOf(ops, sheetPath).size(), 10u) << "the cache is drawn again";
    EXPECT_TRUE(BlendsOf(ops, shadowPath).empty());
}

TEST_F(CardControlTest, RaiseOperations) {
    Deal({0x31, 0x05, 0x31, 0x05, 0x0A});
    // With false the search starts at the front and takes positions 0 and 1; with true, below, it
    // starts at the back and takes 2 and 3. Each call replaces the earlier selection.
    hand.RaiseCards(CCardList{0x31, 0x05}, false);
    EXPECT_EQ(Raised(), (std::vector<int>{0, 1}));
    hand.RaiseCards(CCardList{0x31, 0x05}, true);
    EXPECT_EQ(Raised(), (std::vector<int>{2, 3}));
    // Each requested value uses up one card of the hand. There are two cards of 0x05, so the third
    // request finds none and is ignored.
    hand.RaiseCards(CCardList{0x05, 0x05, 0x05}, false);
    EXPECT_EQ(Raised(), (std::vector<int>{1, 3}));
    const int values[] = {0x0A, 0x31};
    hand.RaiseCardArray(values, 2);
    EXPECT_EQ(Raised(), (std::vector<int>{0, 4}));
    int out[8] = {};
    // The second argument limits how many values are written: two cards are raised, but one is
    // stored and 1 returned.
    EXPECT_EQ(hand.GetRaisedCardArray(out, 1), 1);
    EXPECT_EQ(out[0], 0x31);
    // Positions outside the hand, here -1 and 9, are skipped and the valid one still counts.
    hand.RaisePositions({-1, 2, 9});
    EXPECT_EQ(Raised(), std::vector<int>{2});
    hand.RaisePositions({});
    EXPECT_EQ(Raised(), std::vector<int>{2}) << "an empty list changes nothing";
    hand.RaiseAll(false);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(CardControlTest, RaisedRectNarrowsToTheRaisedCards) {
    DealSpades(8);
    EXPECT_TRUE(hand.GetRaisedRect().IsRectEmpty());
    hand.RaisePositions({2, 4});
    const CRect all = hand.GetCardsRect();
    // Card 2 starts at 2 * 20 = 40. Card 4 ends at 4 * 20 + 71 = 151 of the full width 211, which
    // leaves 60 on the right. The height is not narrowed.
    EXPECT_EQ(hand.GetRaisedRect(), CRect(all.left + 40, all.top, all.right - 60, all.bottom));
}

// The column mode of the local hand: groups of equal cards, direction 2 (first card at the
// bottom), anchored bottom-centre.
class CardColumnsTest : public CardControlTest {
protected:
    // The base fixture must run first, as it creates the hand and loads the sheets. The three
    // groups give columns of 3, 1 and 2 cards.
    void SetUp() override {
        CardControlTest::SetUp();
        hand.SetColumnMode(true);
        hand.SetAnchorXY(406, 600, 1, 2);
        CCardListArray groups = {{0x31, 0x21, 0x11}, {0x02}, {0x03, 0x13}};
        hand.SetColumns(groups, true, false);
    }
    // The back-buffer point over the visible part of card j of column k (the cards before it
    // cover all but its top in direction 2).
    CPoint OverColumnCard(int k, int j) {
        // Item rectangles are relative to the cards rectangle, so its corner is added. Five pixels
        // in from the top left stays inside the 22 pixels that a covered card shows.
        const CRect rc = hand.GetCardsRect();
        const CRect item = hand.GetColumns()[k][j].rcItem;
        return {rc.left + item.left + 5, rc.top + item.top + 5};
    }
    void ClickColumnCard(int k, int j) {
        const CPoint p = OverColumnCard(k, j);
        ui.Click(p.x, p.y);
    }
    // Each pair is the raised flag, then the column mark, for the cards of column k from first to
    // last.
    std::vector<std::pair<bool, bool>> RaisedAndMarked(int k) {
        std::vector<std::pair<bool, bool>> out;
        for (const tagHandCard& card : hand.GetColumns()[k])
            out.emplace_back(card.bRaised, card.bColumnMark);
        return out;
    }
};

TEST_F(CardColumnsTest, LayoutFollowsTheAnchorAndDirection) {
    const CRect rc = hand.GetCardsRect();
    // Three columns: extent 3 x 50, step (150 - 71) / 2 = 39; height 2 x 22 + 96.
    EXPECT_EQ(rc, CRect(406 - 75, 600 - 140, 406 + 75, 600));
    EXPECT_EQ(hand.GetRect(), rc);
    EXPECT_EQ(hand.GetCardStep(), 39);
    EXPECT_EQ(hand.GetColumns()[0][0].rcItem, CRect(0, 44, kCellW, 140));
    EXPECT_EQ(hand.GetColumns()[0][2].rcItem, CRect(0, 0, kCellW, 96));
    // Column 2 starts at 2 * 39 = 78. Its first card stands at the bottom, at y = 44, and the
    // second one step of 22 above it.
    EXPECT_EQ(hand.GetColumns()[2][1].rcItem.TopLeft(), CPoint(78, 22));
}

TEST_F(CardColumnsTest, FirstPressMarksAColumnSecondRaisesOneCard) {
    ClickColumnCard(0, 0);
    using Flags = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(RaisedAndMarked(0), (Flags{{false, true}, {false, true}, {false, true}}));
    CCardList raised;
    // A marked column counts as raised for this query although none of its cards has the raised
    // flag set.
    hand.GetRaisedCards(raised);
    EXPECT_EQ(raised, (CCardList{0x31, 0x21, 0x11}));
    ClickColumnCard(0, 1);
    EXPECT_EQ(RaisedAndMarked(0), (Flags{{false, false}, {true, false}, {false, false}}));
    ClickColumnCard(1, 0);
    EXPECT_EQ(RaisedAndMarked(1), (Flags{{true, false}})) << "a one-card column toggles at once";
    // In column mode a position packs the column into the high byte and the card into the low one,
    // so the two raised cards read 1 and 256.
    EXPECT_EQ(Raised(), (std::vector<int>{(0 << 8) | 1, (1 << 8) | 0}));
}

TEST_F(CardColumnsTest, DragTogglesEachCardOnce) {
    const CPoint press = OverColumnCard(0, 0);
    const CPoint second = OverColumnCard(0, 1);
    const CPoint other = OverColumnCard(1, 0);
    Press(press);  // marks column 0 as a whole
    Move(second);  // the drag takes single cards: the marks go, card 1 is raised
    // A second move over the same card must leave it as it is; toggling on each move would lower
    // it again. The pair of moves at the other column checks the same.
    Move({second.x + 1, second.y + 1});
    Move(other);
    Move({other.x + 1, other.y + 1});
    Release({other.x + 1, other.y + 1});
    using Flags = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(RaisedAndMarked(0), (Flags{{false, false}, {true, false}, {false, false}}));
    EXPECT_EQ(RaisedAndMarked(1), (Flags{{true, false}}));
}

TEST_F(CardColumnsTest, PressBesideTheCardsLowersAll) {
    hand.RaiseAll(true);
    const CRect rc = hand.GetCardsRect();
    // Inside the control's rectangle, above the last (shorter) column.
    ui.Mouse(WM_LBUTTONDOWN, rc.left + 120, rc.top + 5);
    // Column 2 covers x 78 to 149, but its top card starts at y = 22, so the press at (120, 5)
    // hits no card. It lowers everything and sends a change message at once.
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(ui.main.Only(WM_SELECT_CHANGE),
              (std::vector<ReceivedMessage>{{WM_SELECT_CHANGE, 0, 0}}));
}

TEST_F(CardColumnsTest, RaisedRectIsInControlCoordinates) {
    EXPECT_TRUE(hand.GetRaisedRect().IsRectEmpty());
    hand.RaiseCards(CCardList{0x21, 0x02}, false);
    const CRect rc = hand.GetCardsRect();
    // The rectangle spans columns 0 and 1, up to 39 + 71 = 110, and takes the full height instead
    // of the raised cards' own.
    EXPECT_EQ(hand.GetRaisedRect(), CRect(rc.left, rc.top, rc.left + 39 + kCellW, rc.bottom));
}

TEST_F(CardColumnsTest, CardsAreDrawnWhereTheyAreHitAfterANewLayout) {
    Draw();  // the cache holds the layout of direction 2
    hand.SetColumnDirection(0);
    // The direction alone is not followed by a check; setting the anchor, even to the same point,
    // is what lays the columns out again and must also outdate the cached picture.
    hand.SetAnchorXY(406, 600, 1, 2);  // same anchor: the columns are laid out again
    const auto cells = BlendsOf(Draw(), sheetPath);
    std::vector<CPoint> drawn;
    for (const DrawOp& op : cells)
        drawn.push_back(op.dst.TopLeft());
    std::vector<CPoint> items;
    // Walks each column from its last card to its first, which is the drawing order, so that the
    // two lists can be compared element by element.
    for (const HandColumn& column : hand.GetColumns())
        for (auto it = column.rbegin(); it != column.rend(); ++it)
            items.push_back(it->rcItem.TopLeft());
    EXPECT_EQ(drawn, items);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), CPoint(0, 0)) << "direction 0: the last card of column 0 on top";
}

TEST_F(CardColumnsTest, ANewSheetKeepsTheItemsOnTheDrawnCards) {
    const std::string small = pictures.Write("small.png", 13 * 40, 5 * 54);
    // The small sheet goes under key 1 and leaves sheet 0 loaded. Choosing it must resize the
    // items as well as the drawn cells, or clicks would miss the cards.
    ASSERT_TRUE(CCardControl::LoadCardImage(1, small, 0, 0, 0, 0));
    hand.SetCardImage(1);
    std::vector<CRect> drawn;
    for (const DrawOp& op : BlendsOf(Draw(), small))
        drawn.push_back(op.dst);
    std::vector<CRect> items;
    for (const HandColumn& column : hand.GetColumns())
        for (auto it = column.rbegin(); it != column.rend(); ++it)
            items.push_back(it->rcItem);
    EXPECT_EQ(drawn, items);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().Size(), CSize(40, 54));
}

TEST_F(CardColumnsTest, ColumnsDrawLastCardFirstWithShadows) {
    hand.SelectColumn(2);
    const auto ops = Draw();
    const auto cells = BlendsOf(ops, sheetPath);
    // Three, one and two cards. Column 0 takes cells 0 to 2, so cell 2 is its first card 0x31, in
    // row 3, drawn last and therefore on top.
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0].src.TopLeft(), CPoint(0, kCellH)) << "column 0 from its last card (0x11)";
    EXPECT_EQ(cells[2].src.TopLeft(), CPoint(0, 3 * kCellH));
    EXPECT_EQ(BlendsOf(ops, shadowPath).size(), 2u) << "the marked column";
}

}  // namespace
