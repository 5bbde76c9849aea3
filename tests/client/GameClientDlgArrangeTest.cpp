// The local hand's layouts through the dialog: the switch between fan and columns, the sort,
// the moves of the raised cards, the wheel, and the stored choice.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/SceneRecordBuilder.h"
#include "view/GameMessages.h"

namespace {

using namespace scenetest;

// A layout may change the order of the cards but not the cards. Sorted copies compare equal
// exactly when both lists hold the same values equally often, so a lost or doubled card shows.
std::vector<int> Sorted(const CCardList& cards) {
    std::vector<int> v(cards.begin(), cards.end());
    std::sort(v.begin(), v.end());
    return v;
}
// Flattens the columns so that they can be compared with a flat hand. The callers pass the result
// through Sorted, so its order does not count.
CCardList Joined(const CCardListArray& columns) {
    CCardList all;
    for (const CCardList& column : columns)
        all.AppendCards(column, -1);
    return all;
}

// Chair 2 at a playing table of the given mode, holding ids 54..80.
struct HandTable {
    explicit HandTable(DWORD mode = TABLE_MODE_NORMAL, const std::string& options = kSandboxOptions)
        : t(2, false, options) {
        // A constructor cannot use the ASSERT macros, which return from the function, so a refused
        // scene is reported here and the test goes on. The records are cleared after it, which is
        // what lets the tests read chat and commands as their own.
        EXPECT_TRUE(t.frame.DeliverScene(GS_PLAY, Bytes(MakePlayScene(mode))));
        t.frame.ClearRecords();
    }
    LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) { return t.dialog->SendMessage(msg, w, l); }
    CGameClientDlg& d() { return *t.dialog; }
    CMorveltCardControl& hand() { return t.dialog->GetView().m_HandCardControl; }
    DialogHarness t;
};

TEST(GameClientDlgArrangeTest, FlatToColumnsAndBackKeepsTheCards) {
    HandTable table;
    const std::vector<int> cards = Sorted(table.d().GetHandCardList());
    // The first parameter is the wanted layout, 1 for columns and 0 for the fan. The second is 0
    // for the layout button, which writes no chat line. The choice panel's test sends 2 and gets
    // one.
    table.Send(WM_CHANGE_MODE, 1, 0);
    EXPECT_EQ(table.d().GetLayoutMode(), 1u);
    EXPECT_TRUE(table.hand().IsColumnMode());
    EXPECT_EQ(table.d().GetSortType(), 1);
    EXPECT_EQ(Sorted(Joined(table.d().GetHandColumns())), cards);
    // The dialog and the control each keep the columns, and both must agree after the switch.
    EXPECT_EQ(table.hand().GetColumnCount(), static_cast<int>(table.d().GetHandColumns().size()));
    EXPECT_TRUE(table.t.frame.Chat().empty()) << "the layout button writes no line";

    table.Send(WM_CHANGE_MODE, 0, 0);
    EXPECT_FALSE(table.hand().IsColumnMode());
    EXPECT_EQ(table.d().GetSortType(), 0) << "CurCardRule of the sandbox";
    EXPECT_EQ(Sorted(table.d().GetHandCardList()), cards);
    EXPECT_EQ(table.hand().GetCardCount(), 27);
}

TEST(GameClientDlgArrangeTest, TheClassicSortTogglesAndIsStored) {
    HandTable table;
    CCardList byValue = table.d().GetHandCardList();
    table.Send(WM_SORT_CARD);
    EXPECT_EQ(table.d().GetSortType(), 1);
    CCardList byCount = byValue;
    // The expected order is worked out from a copy by the game logic itself, so the dialog is held
    // to the same sort and not to a fixed list.
    table.d().GetGameLogic().SortCardList(byCount, CardSort_ByCount);
    EXPECT_EQ(table.d().GetHandCardList(), byCount);
    EXPECT_NE(table.t.ReadFile("gameConfig.xml").find("<CurCardRule Value=\"1\""),
              std::string::npos);
    table.Send(WM_SORT_CARD);
    EXPECT_EQ(table.d().GetSortType(), 0);
    // The second toggle must bring back the exact order, so the lists are compared without Sorted.
    EXPECT_EQ(table.d().GetHandCardList(), byValue);
}

TEST(GameClientDlgArrangeTest, RaisedCardsMoveToANewColumnAndTheHandWaitsForTheSync) {
    HandTable table;
    table.Send(WM_CHANGE_MODE, 1, 0);
    // A copy is needed, since the move below changes the dialog's columns and the re-sort at the
    // end is compared with this state.
    const CCardListArray before = table.d().GetHandColumns();
    const CCardList raised{before[0][0], before[1][0]};
    table.hand().RaiseCards(raised, false);
    // Target 255 stands for a new column: the raised cards leave columns 0 and 1 and end up
    // together as the last one.
    table.Send(WM_MOVE_CARD, 2, 255);
    const CCardListArray& after = table.d().GetHandColumns();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(Sorted(after.back()), Sorted(raised));
    EXPECT_EQ(Sorted(Joined(after)), Sorted(Joined(before)));
    CCardList shown;
    table.hand().GetRaisedCards(shown);
    EXPECT_EQ(Sorted(shown), Sorted(raised)) << "the moved cards stay raised";
    // After a move the hand takes no clicks until the sync 200 ms later, which also lowers the
    // moved cards.
    EXPECT_FALSE(table.hand().IsClickable());
    EXPECT_TRUE(table.d().GetView().m_btReSort.IsEnabled());

    table.t.host.Advance(200);
    EXPECT_TRUE(table.hand().IsClickable());
    shown.clear();
    table.hand().GetRaisedCards(shown);
    EXPECT_TRUE(shown.empty());

    // The re-sort rebuilds the columns; RaiseCardArray is the fan's and raises nothing here.
    table.hand().RaiseCards(raised, false);
    table.Send(WM_SORT_CARD);
    // Columns are built from the cards alone, so the re-sort undoes the move completely, with the
    // order of columns and cards as before.
    EXPECT_EQ(table.d().GetHandColumns(), before);
    shown.clear();
    table.hand().GetRaisedCards(shown);
    EXPECT_TRUE(shown.empty());
}

TEST(GameClientDlgArrangeTest, MovesAtTVTablesAreReportedWithChairZero) {
    HandTable table(TABLE_MODE_TV);
    // The fan is chosen explicitly because the test needs flat positions: the card at index 3 goes
    // to index 0, and the report carries that target.
    table.Send(WM_CHANGE_MODE, 0, 0);
    const CCardList hand = table.d().GetHandCardList();
    table.hand().RaiseCards(CCardList{hand[3]}, false);
    table.Send(WM_MOVE_CARD, 1, 0);
    EXPECT_EQ(table.d().GetHandCardList()[0], hand[3]);
    const auto& sent = table.t.frame.SentData();
    ASSERT_FALSE(sent.empty());
    // Only the last record is looked at, so what the layout message may have reported before the
    // move does not matter.
    EXPECT_EQ(sent.back().sub, SUB_C_ARRANGE_CARD);
    const auto record = CMD_C_ArrangeCard::Decode(sent.back().data);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->cbCardCount, 1);
    EXPECT_EQ(record->dwCardData[0], static_cast<DWORD>(hand[3]));
    EXPECT_EQ(record->cbTargetIndex, 0);
    EXPECT_EQ(record->cbRaise, 1);
    // The local player is at chair 2, yet the field is sent as 0.
    EXPECT_EQ(record->wChairID, 0);

    table.Send(WM_SORT_CARD);
    EXPECT_EQ(table.t.frame.SentData().back().sub, SUB_C_SORT_CARD);
}

TEST(GameClientDlgArrangeTest, TheWheelMovesOnlyOnWholeNotches) {
    HandTable table;
    const CCardList hand = table.d().GetHandCardList();
    table.hand().RaisePositions({5});
    const auto wheel = [&](int delta) {
        // The delta is widened with its sign before it becomes a WPARAM, so that -240 arrives as a
        // negative number.
        table.Send(WM_SHIFT_CARD, static_cast<WPARAM>(static_cast<LPARAM>(delta)), 0);
    };
    // Deltas add up until they reach a notch of 120: 40 + 40 = 80 moves nothing, and the third 40
    // makes 120 and moves the card from index 5 to 4.
    wheel(40);
    wheel(40);
    EXPECT_EQ(table.d().GetHandCardList(), hand) << "80 is no notch";
    wheel(40);
    EXPECT_EQ(table.d().GetHandCardList()[4], hand[5]) << "the third delta completes one";
    std::vector<int> raised;
    table.hand().GetRaisedPositions(raised);
    EXPECT_EQ(raised, std::vector<int>{4});
    EXPECT_TRUE(table.hand().IsClickable()) << "the wheel waits for no sync";
    // Two notches the other way take it from index 4 to 6. The raised state has to travel with the
    // card, or this turn would move another one.
    wheel(-240);
    EXPECT_EQ(table.d().GetHandCardList()[6], hand[5]);
}

TEST(GameClientDlgArrangeTest, WatchersAndTheTrusteeCoverMoveNothing) {
    DialogHarness t(2, true);
    t.frame.SetAllowLookonFlag(true);
    ASSERT_TRUE(t.frame.DeliverScene(GS_PLAY, Bytes(MakePlayScene()), true));
    const CCardList hand = t.dialog->GetHandCardList();
    // A card is raised and 120 is a whole notch, so for a player both messages below would move
    // it. The watcher's flag alone has to stop them.
    t.dialog->GetView().m_HandCardControl.RaisePositions({5});
    t.dialog->SendMessage(WM_MOVE_CARD, 1, 0);
    t.dialog->SendMessage(WM_SHIFT_CARD, 120, 0);
    EXPECT_EQ(t.dialog->GetHandCardList(), hand);
}

TEST(GameClientDlgArrangeTest, TheChoicePanelsLayoutIsStoredAndReadByANewDialog) {
    std::string stored;
    {
        std::string options = kSandboxOptions;
        // 23 is the length of the text replaced. Starting from 0 makes the 1 found in the file
        // later a proof that the dialog wrote it. If the options lacked this text, replace would
        // throw and not pass unnoticed.
        options.replace(options.find("<RemberMode Value=\"1\"/>"), 23, "<RemberMode Value=\"0\"/>");
        HandTable table(TABLE_MODE_NORMAL, options);
        table.Send(WM_CHANGE_MODE, 1, 2);
        ASSERT_FALSE(table.t.frame.Chat().empty());
        EXPECT_NE(table.t.frame.Chat().back().text.find("垂直理牌模式"), std::string::npos);
        // The file is read while the first table still exists, and the copy outlives it. The
        // second dialog then gets the choice from this text alone.
        stored = table.t.ReadFile("gameConfig.xml");
    }
    EXPECT_NE(stored.find("<CurrentMode Value=\"1\""), std::string::npos);
    EXPECT_NE(stored.find("<RemberMode Value=\"1\""), std::string::npos);
    DialogHarness next(2, false, stored);
    EXPECT_EQ(next.dialog->GetLayoutMode(), 1u);
    EXPECT_TRUE(next.dialog->GetView().m_HandCardControl.IsColumnMode());
}

}  // namespace
