/*
 * Checks a hand of cards through mouse messages and through a recorded drawing. The fixture loads
 * a card sheet into the process-wide resource, then creates the control and gives it four
 * overlapping cards. A click is a press and a release that together raise or lower a run of cards,
 * and the control tells its notify window by a posted message. The drawing test maps card values
 * to sheet cells and compares them with the areas actually drawn.
 */
#include "widgets/CardCtrl.h"

#include <gtest/gtest.h>

#include "WidgetFixtures.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/windowing/HeadlessHost.h"
#include "support/TempFolder.h"
#include "widgets/CardMessages.h"

namespace {

// Counts the release notices and passes each message on, so the window otherwise behaves like a
// plain one.
class NotifyWnd : public CWnd {
public:
    int cardUps = 0;
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == WM_CARD_LBUTTONUP)
            ++cardUps;
        return CWnd::WindowProc(msg, w, l);
    }
};

class CardCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        manager.SetOwner(&owner);
        // A 13 x 5 sheet of 20 x 30 cells.
        ASSERT_TRUE(WriteStrip(dir / "cards.png", 13, 20, 150));
        ASSERT_TRUE(CCardResource::Process()
                        .Picture(CCardResource::kBigCards)
                        .LoadFromFile(dir / "cards.png"));
        ASSERT_TRUE(notify.CreateTopLevel("t", {0, 0, 100, 100}));
        ASSERT_TRUE(cards.Create(&manager, {100, 100, 101, 101}, true, 4));
        cards.SetNotifyWnd(&notify);
        cards.SetSpacing(10, 12);
        cards.SetCardData({0x01, 0x11, 0x2D, 0x4F});
    }
    // The resource outlives a single test, so the sheet loaded in SetUp is released here.
    void TearDown() override { CCardResource::Process().Release(); }
    // After the shift, x lies 2 pixels inside the 10 pixel strip that an overlapped card leaves
    // visible. The y becomes 127, which hits both a raised card (100 to 130) and a lowered one
    // (112 to 142).
    void Click(int from, int to) {
        // Client points; the control sees them moved by (+7, +7); cards stand 12 lower unraised.
        cards.OnMouseMessage(WM_LBUTTONDOWN, 0, At(100 + 10 * from - 7 + 2, 120));
        cards.OnMouseMessage(WM_LBUTTONUP, 0, At(100 + 10 * to - 7 + 2, 120));
    }

    platform::HeadlessHost host{{800, 600}};
    TempFolder dir;
    FakeOwner owner;
    CControlManager manager;
    NotifyWnd notify;
    CCardCtrl cards;
};

TEST_F(CardCtrlTest, RaisesByValueAndTogglesTheRunBetweenPressAndRelease) {
    EXPECT_EQ(cards.GetKind(), CK_CARDS);
    // The result follows the order of the hand, not of the argument, and 0x33 is dropped because
    // the hand does not hold it.
    cards.SetShootCard({0x2D, 0x01, 0x33});
    EXPECT_EQ(cards.GetShootCard(), (std::vector<BYTE>{0x01, 0x2D}));
    cards.SetShootCard({});
    EXPECT_TRUE(cards.GetShootCard().empty());

    Click(1, 2);  // toggles the second and third card
    EXPECT_EQ(cards.GetShootCard(), (std::vector<BYTE>{0x11, 0x2D}));
    // The notice is posted, so it reaches the window only once the queue is drained.
    host.DrainPosted();
    EXPECT_EQ(notify.cardUps, 1);
    Click(3, 3);  // a click toggles one
    EXPECT_EQ(cards.GetShootCard(), (std::vector<BYTE>{0x11, 0x2D, 0x4F}));
    // A press beside the cards is not the control's.
    EXPECT_FALSE(cards.OnMouseMessage(WM_LBUTTONDOWN, 0, At(0, 0)));
}

TEST_F(CardCtrlTest, DrawsEachCardFromItsSheetCell) {
    int column = 0, row = 0;
    // The high half of the value is the row and the low half less one is the column: 0x2D gives
    // row 2 and column 13 - 1 = 12. Row 4 is numbered differently, with 0x4F in column 1. 0x5E
    // would need a sixth row and is refused.
    ASSERT_TRUE(CCardCtrl::CardCell(0x2D, &column, &row));
    EXPECT_EQ(std::pair(column, row), std::pair(12, 2));
    ASSERT_TRUE(CCardCtrl::CardCell(0x4F, &column, &row));
    EXPECT_EQ(std::pair(column, row), std::pair(1, 4));
    EXPECT_FALSE(CCardCtrl::CardCell(0x5E, &column, &row));

    cards.SetShootCard({0x11});
    platform::RecordingDC dc(800, 600);
    cards.Draw(&dc);
    std::vector<CRect> sources;
    for (const auto& op : dc.Ops()) {
        if (op.picture.find("cards.png") != std::string::npos)
            sources.push_back(op.src);
    }
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_EQ(sources[0], CRect(0, 0, 20, 30));      // ace of the first suit
    EXPECT_EQ(sources[2], CRect(240, 60, 260, 90));  // 0x2D
    // The width is three steps of 10 plus a full card of 20. The height is 30 plus the 12 by which
    // a card can be raised.
    EXPECT_EQ(cards.GetCardsRect(), CRect(100, 100, 150, 142));
}

}  // namespace
