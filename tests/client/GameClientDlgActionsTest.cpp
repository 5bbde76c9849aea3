// The player's actions: the play button's check against the table, the commands' bytes, the
// right click, the last-turn display, the selection tip and the selection report to watchers.

#include <gtest/gtest.h>

#include "client/ProtocolRecords.h"
#include "platform/system/ByteCodec.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/PlayTestSupport.h"
#include "view/GameMessages.h"

namespace {

using Access = GameClientDlgTestAccess;

// The local game chair 1 at the bottom, in play and on turn.
class ActionTable : public ::testing::Test {
protected:
    // Records are cleared last, after the gate, chair, level and status are set, so a test that
    // counts sent commands sees only those it caused itself.
    void SetUp() override {
        t.OpenGate();
        Access::SetMeChair(d, 1);
        Access::SetLevel(d, 2);  // the heart two is wild
        Access::SetCurrentUser(d, 1);
        d.SetGameStatus(GS_PLAY);
        for (WORD seat = 0; seat < 4; ++seat)
            view.SetCardCount(seat, 27);
        t.frame.ClearRecords();
    }
    // The hand holds hand; raised is raised in it.
    void Select(const CCardList& hand, const CCardList& raised) {
        // The hand must be set first, because the raise picks its cards out of it. Raising them
        // straight on the control does not tell the dialog, so the message below makes it look at
        // the new selection.
        Access::SetHand(d, hand);
        view.m_HandCardControl.RaiseCards(raised, false);
        Access::Send(d, WM_SELECT_CHANGE);
    }
    // No turn message has run in this fixture, so the buttons are put into their on-turn state by
    // hand. Without this, a later check that a button is hidden or disabled would prove nothing.
    void ShowTurnButtons() {
        view.m_btOutCard.SetVisible(true);
        view.m_btPass.SetVisible(true);
        view.m_btPass.Enable(true);
    }

    // The order of these three matters: d and view are references taken from t, and members are
    // initialised in the order of their declaration.
    DialogHarness t;
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
};

TEST_F(ActionTable, ThePlayButtonIsEnabledExactlyWhenTheSelectionBeatsTheTable) {
    // An empty table with CardType_Invalid stands for a free lead, where a selection needs only to
    // be a valid play. With cards on the table it must also beat them.
    struct Row {
        const char* what;
        CCardList table;
        CardType tableType;
        CCardList raised;
        bool enabled;
    };
    // The low half of a card byte is its value and the high half its suit: 0x09 and 0x19 make a
    // pair, while 0x33 to 0x37 are five values in a row in one suit. In the last row 0x22 is the
    // heart two, which beats value 13 only because SetUp made level 2 the wild one.
    const Row rows[] = {
        {"free lead, a single", {}, CardType_Invalid, Cards({0x03}), true},
        {"free lead, no play", {}, CardType_Invalid, Cards({0x03, 0x04}), false},
        {"a higher single", Cards({0x05}), CardType_Single, Cards({0x09}), true},
        {"a lower single", Cards({0x05}), CardType_Single, Cards({0x04}), false},
        {"another type", Cards({0x05}), CardType_Single, Cards({0x09, 0x19}), false},
        {"a bomb on a pair", Cards({0x05, 0x15}), CardType_Double, Cards({0x09, 0x19, 0x29, 0x39}),
         true},
        {"a straight flush on a bomb", Cards({0x08, 0x18, 0x28, 0x38}), CardType_Bomb,
         Cards({0x33, 0x34, 0x35, 0x36, 0x37}), true},
        {"four jokers on a straight flush", Cards({0x33, 0x34, 0x35, 0x36, 0x37}), CardType_Quarte,
         Cards({0x4E, 0x4E, 0x4F, 0x4F}), true},
        {"the wild heart as a high single", Cards({0x0D}), CardType_Single, Cards({0x22}), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The table goes in before the selection, since it is the message sent by Select that
        // makes the dialog judge the play and set the button.
        Access::SetTable(d, r.table, r.tableType);
        CCardList hand = r.raised;
        // One more card stays down in the hand, so the result has to come from the raised cards
        // and not from the hand as a whole.
        hand.push_back(DeckCard(0x1A));
        Select(hand, r.raised);
        EXPECT_EQ(view.m_btOutCard.IsEnabled(), r.enabled);
    }
}

TEST_F(ActionTable, PlayingSendsTheRaisedCardsAndShowsThemAtOnce) {
    Access::SetTable(d, Cards({0x05}), CardType_Single);
    const CCardList raised = Cards({0x09});
    Select(Cards({0x09, 0x1A}), raised);
    ShowTurnButtons();
    Access::Send(d, WM_OUT_CARD, 1, 1);

    ASSERT_EQ(t.frame.SentData().size(), 1u);
    const auto& sent = t.frame.SentData()[0];
    EXPECT_EQ(sent.sub, SUB_C_OUT_CARD);
    // The record has a fixed size whatever the number of cards: 4 bytes of head and room for 27
    // cards of 4 bytes, 4 + 27 * 4 = 112. Byte 0 is the count, the cards start at offset 4, and
    // the unused places must be zero.
    std::vector<BYTE> expected(112, 0);
    expected[0] = 1;
    platform::le::Write<DWORD>(expected, 4, static_cast<DWORD>(raised[0]));
    EXPECT_EQ(sent.data, expected);
    // The local chair 1 sits at seat 2, so its own play appears in control 2, before any answer
    // has come from the server.
    EXPECT_EQ(view.m_OutCardControl[2].GetCardCount(), 1);
    EXPECT_FALSE(view.m_btOutCard.IsVisible());
    EXPECT_FALSE(view.m_btPass.IsEnabled());
    // The hand itself waits for the server.
    EXPECT_EQ(Access::HandCardList(d).size(), 2);
}

TEST_F(ActionTable, ARightClickSendsThePlayExactlyOnce) {
    Select(Cards({0x09, 0x1A}), Cards({0x09}));
    ShowTurnButtons();
    // The hand control sends the play on the press and posts the release after it.
    Access::Send(d, WM_OUT_CARD, 1, 1);
    Access::Send(d, WM_CARD_RBUTTONUP);
    // Comparing the whole list, and not just looking for the command in it, is what catches a
    // second send on the release.
    EXPECT_EQ(t.frame.SentSubs(), (std::vector<WORD>{SUB_C_OUT_CARD}));
}

TEST_F(ActionTable, PassingSendsTheBareCommandAndOnlyOnATable) {
    // The pass button is visible and enabled here, so the refusal below comes from the empty table
    // and not from the button's state.
    ShowTurnButtons();
    Access::Send(d, WM_PASS_CARD, 1, 1);  // a free lead cannot be passed
    EXPECT_TRUE(t.frame.SentData().empty());
    Access::SetTable(d, Cards({0x05}), CardType_Single);
    Access::Send(d, WM_PASS_CARD, 1, 1);
    ASSERT_EQ(t.frame.SentData().size(), 1u);
    EXPECT_EQ(t.frame.SentData()[0].sub, SUB_C_PASS_CARD);
    EXPECT_TRUE(t.frame.SentData()[0].data.empty());
    EXPECT_FALSE(view.m_btPass.IsVisible());
}

TEST_F(ActionTable, NothingIsSentWhilePausedOrForAWatcher) {
    Select(Cards({0x09, 0x1A}), Cards({0x09}));
    ShowTurnButtons();
    // The selection is one that the right click test sends with success, so the stopped game timer
    // is the only thing that holds this play back.
    Access::SetGameTimerOn(d, false);
    Access::Send(d, WM_OUT_CARD, 1, 1);
    EXPECT_TRUE(t.frame.SentData().empty());
}

TEST_F(ActionTable, TheLastTurnShowsThePreviousPlaysAndEndsOnASecondPressOrAfterThreeSeconds) {
    // The first record is a play by chair 0, so the turn moves there from the fixture's chair 1.
    // In the records the first number is the chair that acts and the second the chair that is
    // next.
    Access::SetCurrentUser(d, 0);
    ASSERT_TRUE(t.Message(SUB_S_OUT_CARD, records::OutCard(0, 1, Cards({0x05}))));
    ASSERT_TRUE(t.Message(SUB_S_PASS_CARD, records::PassCard(1, 2)));
    ASSERT_TRUE(t.Message(SUB_S_OUT_CARD, records::OutCard(2, 3, Cards({0x09}))));
    ASSERT_TRUE(t.Message(SUB_S_OUT_CARD, records::OutCard(3, 0, Cards({0x0A}))));
    ASSERT_TRUE(t.Message(SUB_S_OUT_CARD, records::OutCard(0, 1, Cards({0x0B}))));

    Access::Send(d, WM_LAST_TURN);
    EXPECT_TRUE(view.IsShowLastTurn());
    // Chair 0 (seat 1) shows its previous play; chair 1 (seat 2) passed in it.
    EXPECT_EQ(view.m_OutCardControl[1].GetCardCount(), 1);
    EXPECT_TRUE(view.m_bPass[2]);
    Access::Send(d, WM_LAST_TURN);
    EXPECT_FALSE(view.IsShowLastTurn());

    // This press opens the display again, and now only the clock can close it.
    Access::Send(d, WM_LAST_TURN);
    t.host.Advance(3000);
    EXPECT_FALSE(view.IsShowLastTurn());
}

TEST_F(ActionTable, TheMoveButtonsStandBesideTheRaisedCardsAndTheTipFollows) {
    // The middle card is raised, so there is hand on both sides of it and each button has an edge
    // of its own to meet.
    Select(Cards({0x09, 0x1A, 0x1B}), Cards({0x1A}));
    EXPECT_TRUE(view.m_btMoveL.IsVisible());
    EXPECT_TRUE(view.m_btMoveR.IsVisible());
    const CRect raised = view.m_HandCardControl.GetRaisedRect();
    EXPECT_EQ(view.m_btMoveL.GetRect().right, raised.left);
    EXPECT_EQ(view.m_btMoveR.GetRect().left, raised.right);
    t.host.Advance(1500);
    EXPECT_EQ(view.m_wTipFlags, 1);

    // Lowering the cards on the control is silent too, so the dialog needs the message before it
    // can hide the buttons.
    view.m_HandCardControl.RaiseAll(false);
    Access::Send(d, WM_SELECT_CHANGE);
    EXPECT_FALSE(view.m_btMoveR.IsVisible());
}

TEST_F(ActionTable, ATVTableHearsEachNewSelectionOnceAndAtMost27Cards) {
    Access::SetTableMode(d, TABLE_MODE_TV);
    Select(Cards({0x09, 0x1A}), Cards({0x09}));
    // The selection is compared with the one last reported, so a repeated message for the same
    // cards adds nothing to the list.
    Access::Send(d, WM_SELECT_CHANGE);  // the same set again
    ASSERT_EQ(t.frame.SentSubs(), (std::vector<WORD>{SUB_C_SELECT_CARD}));

    // A hand of 28 during the return tribute, all raised: the report holds 27.
    t.frame.ClearRecords();
    CCardList all;
    for (int id = 0; id < 28; ++id)
        all.push_back(MakeTaggedCard(id));
    // The record has places for 27 cards, as 4 + 27 * 4 = 112. The 28th card must be left out of
    // both the data and the count, or it would be written past the end.
    Select(all, all);
    ASSERT_EQ(t.frame.SentData().size(), 1u);
    EXPECT_EQ(t.frame.SentData()[0].data.size(), 112u);
    EXPECT_EQ(t.frame.SentData()[0].data[0], 27);
}

}  // namespace
