// Tribute and return tribute through the fake frame: the pay and return checks against the rules
// engine, the command bytes, the server's records (one and two payers, the local hand following
// the server's card, a return that overtakes the tribute's animation), refused records, the
// clocks, the arrows and the chat lines.
//
// The local player sits at chair 1, which the view shows at seat 2: seat = (chair + 1) % 4.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "client/ProtocolRecords.h"
#include "client/TributeRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/SceneRecordBuilder.h"
#include "view/GameMessages.h"
#include "view/ViewIds.h"

namespace {

using namespace scenetest;
using Access = GameClientDlgTestAccess;
using Timer = platform::FakeGameFrame::TimerEvent;

constexpr WORD kMe = 1;
// Fills the unused chair entries of a record, the missing leader and the empty places of the arrow
// pairs.
constexpr WORD kNone = 0xFFFF;
// Fifty ticks of 40 ms and a little more.
constexpr int kAnimationMs = 2100;

// Chairs 0, 1, 2 and 3 come out at seats 1, 2, 3 and 0. Records and commands count in chairs, the
// view's arrays in seats, so a check on the view has to convert first.
WORD Seat(WORD chair) {
    return static_cast<WORD>((chair + 1) % 4);
}

// Records and commands carry a card as a DWORD, the hand lists hold the same value as an int. The
// tests leave copy at 0, so a card byte stands for the same card throughout.
DWORD Card(BYTE cardByte, int copy = 0) {
    return static_cast<DWORD>(DeckCard(cardByte, copy));
}

// At level 7: the sevens of spades and clubs are the highest cards but for the wild heart.
CCardList PayerHand() {
    // Exactly 27 cards, because TributeTable copies the entries 0 to 26 into the start record.
    return Cards({0x37, 0x17, 0x27, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08,
                  0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x12, 0x13, 0x14, 0x15,
                  0x16, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x32, 0x33});
}

// Diamonds and clubs 2 to K and the spades 2, 3 and 4: no joker, no ten of spades.
CCardList ReceiverHand() {
    // Also 27 cards. The return cases below raise the six, the ten, the jack and the five from
    // here. The ten of spades has to be absent, since chair 3 returns it and it must not be
    // mistaken for a local card.
    return Cards({0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                  0x0B, 0x0C, 0x0D, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                  0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x32, 0x33, 0x34});
}

struct TributeSetup {
    // Up to two paying chairs; kNone marks the second place as free.
    std::array<WORD, 2> payers{kMe, kNone};
    std::array<BYTE, 4> states{0, 1, 2, 0};  // 1 pays, 2 returns
    CCardList hand = PayerHand();
    DWORD level = 7;
    DWORD mode = TABLE_MODE_NORMAL;
    bool watcher = false;
};

// A table after a dealt hand with tribute, the records of the deal cleared.
struct TributeTable {
    // The order matters: the scene sets the table mode, the start record deals and names the
    // payers, and the clock then runs past the deal so that the tribute phase is open. EXPECT is
    // used because a constructor cannot hold the return statement inside ASSERT.
    explicit TributeTable(const TributeSetup& setup = {}) : t(kMe, setup.watcher) {
        EXPECT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene(setup.mode))));
        CMD_S_GameStart start = MakeGameStart(kMe, 0);
        for (int i = 0; i < 27; ++i)
            start.dwCardData[static_cast<size_t>(i)] = static_cast<DWORD>(setup.hand[i]);
        // Zero means that tribute is due in this hand; the payers and states below take effect
        // with it.
        start.bNoTribute = 0;
        start.wPayUser = setup.payers;
        start.cbTributeState = setup.states;
        // Both teams get the same level, so the tests need not care which of them is leading.
        start.LevelInfo.dwTeamLevel = {setup.level, setup.level};
        EXPECT_TRUE(t.Message(SUB_S_GAME_START, Bytes(start)));
        t.host.Advance(1400);  // the deal
        // TimerSet and TimerKilled search the whole record, so events from the deal would answer
        // for the tribute clocks if they stayed.
        t.frame.ClearRecords();
        t.ClearLog();
    }

    CGameClientDlg& d() { return *t.dialog; }
    CGameClientView& view() { return t.dialog->GetView(); }
    // The status is kept by the frame, not by the dialog; the dialog's progress through the phases
    // is read from there.
    BYTE Status() const { return t.frame.GetGameStatus(); }

    // Raises exactly these cards, as a click in the hand would.
    void Raise(const std::vector<DWORD>& cards) {
        CCardList raised;
        for (const DWORD c : cards)
            raised.push_back(static_cast<int>(c));
        // Raising through the control does not tell the dialog, so the selection message is sent
        // by hand afterwards. Without it the pay and return buttons would keep the state of the
        // previous choice.
        view().m_HandCardControl.RaiseCards(raised, false);
        Access::Send(d(), WM_SELECT_CHANGE, 0, 0);
    }
    // Sends the button's message whether or not the button is enabled, which lets a test press on
    // a refused choice. Paying and returning share the message; the dialog tells them apart by its
    // phase.
    void Press() { Access::Send(d(), WM_PAY_TRIBUTE); }
    // Status 1 is the tribute, 2 the return. Cards are indexed by the chair that gives them,
    // partners by the paying chair in both cases. When chair 1 paid chair 2, the return therefore
    // has its card at index 2 but its partner still at index 1. The result tells whether the
    // record was accepted.
    bool Record(DWORD status,
                const std::array<DWORD, 4>& cards,
                const std::array<WORD, 4>& partners,
                WORD current = kNone) {
        return t.Message(SUB_S_PAY_TRIBUTE, records::PayTribute(status, cards, partners, current));
    }
    // The hand in its current form, one list.
    CCardList Hand() {
        // In layout 1 the columns hold the hand, so the flat list would give a wrong count there.
        if (d().GetLayoutMode() != 1)
            return d().GetHandCardList();
        CCardList flat;
        for (const CCardList& column : d().GetHandColumns())
            for (const int card : column)
                flat.push_back(card);
        return flat;
    }
    bool Holds(DWORD card) { return Hand().Contains(static_cast<int>(card)); }
    // The classic hand stands in the engine's order for its sort mode.
    bool IsSorted() {
        // Sorts a copy with the engine and compares it to the hand itself. It reads the flat list,
        // so it suits just the classic layout.
        CCardList sorted = d().GetHandCardList();
        d().GetGameLogic().SortCardList(sorted, d().GetSortType());
        return sorted == d().GetHandCardList();
    }
    bool ChatHas(const std::string& text) const {
        const auto& chat = t.frame.Chat();
        return std::any_of(chat.begin(), chat.end(),
                           [&](const platform::ChatLine& l) { return l.text == text; });
    }
    bool TimerSet(UINT id, WORD chair) const {
        const auto& events = t.frame.TimerEvents();
        // True for any matching start since the last clearing, even if the clock was killed later.
        // Use TimerKilled to learn how it ended.
        return std::any_of(events.begin(), events.end(), [&](const Timer& e) {
            return e.kind == Timer::Kind::Set && e.id == id && e.chair == chair;
        });
    }
    // The last event of the game timer is its kill.
    bool TimerKilled(UINT id) const {
        const auto& events = t.frame.TimerEvents();
        // Searches from the newest event back, so a clock that was killed and started again counts
        // as running. A timer without any event gives false.
        for (auto e = events.rbegin(); e != events.rend(); ++e)
            if (e->id == id)
                return e->kind == Timer::Kind::Kill;
        return false;
    }
    // The four entries are payer, receiver, payer, receiver, all as seats; a free pair is kNone
    // twice.
    std::vector<WORD> Pairs() { return {view().m_wTributePair, view().m_wTributePair + 4}; }

    DialogHarness t;
};

std::vector<BYTE> PayCommand(DWORD status, DWORD chair, DWORD card) {
    // Twelve bytes: the status at offset 0, the chair at 4 and the card at 8. The status is 1 for
    // paying and 2 for returning, as in the server's record.
    std::vector<BYTE> bytes = RecordBuilder(12).Dword(0, status).Dword(4, chair).Dword(8, card);
    return bytes;
}

// ---- Paying ---------------------------------------------------------------------------------

TEST(GameClientDlgTributeTest, ThePayButtonTakesOnlyOneOfTheEnginesCandidates) {
    TributeTable table;
    const CCardList& marked = table.view().m_HandCardControl.GetMarkedCards();
    // The hand marks the cards that may be paid. The heart seven is wild at level 7 and is left
    // out, although its rank equals that of the two marked ones.
    EXPECT_EQ(marked.size(), 2);
    EXPECT_TRUE(marked.Contains(DeckCard(0x37)) && marked.Contains(DeckCard(0x17)));

    struct Case {
        const char* what;
        std::vector<DWORD> raised;
        bool payable;
    };
    const Case cases[] = {
        {"seven of spades", {Card(0x37)}, true},           {"seven of clubs", {Card(0x17)}, true},
        {"the wild seven of hearts", {Card(0x27)}, false}, {"a king", {Card(0x0D)}, false},
        {"both sevens", {Card(0x37), Card(0x17)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each call replaces the earlier selection. If it added to it, the seven of clubs would be
        // raised together with the seven of spades and be refused as a pair.
        table.Raise(c.raised);
        EXPECT_EQ(table.view().m_btPay.IsEnabled(), c.payable);
    }
    // A refused choice pressed all the same: nothing goes, nothing leaves the hand.
    table.Raise({Card(0x0D)});
    table.Press();
    EXPECT_TRUE(table.t.frame.SentData().empty());
    EXPECT_EQ(table.Hand().size(), 27);
    EXPECT_TRUE(table.view().m_btPay.IsVisible());
}

TEST(GameClientDlgTributeTest, AChoiceThatIsNotWhereTheHandSaysShowsTheTipAndSendsNothing) {
    TributeTable table;
    table.Raise({Card(0x37)});
    // The hand list no longer matches the control: the raised position holds another card.
    CCardList& hand = Access::HandCardList(table.d());
    // Moving the first card to the end shifts every position by one and keeps all 27 cards. The
    // choice passed the engine's check, so what stops the payment is the comparison of control and
    // list.
    std::rotate(hand.begin(), hand.begin() + 1, hand.end());
    table.Press();
    EXPECT_TRUE(table.t.frame.SentData().empty());
    EXPECT_EQ(table.view().m_strTipMessage, "贡牌选择出错");
    EXPECT_EQ(table.Hand().size(), 27);
}

TEST(GameClientDlgTributeTest, ALocalPayerPaysReceivesTheReturnAndWaitsForTheLead) {
    TributeTable table;
    const DWORD seven = Card(0x17);
    table.Raise({seven});
    // The card leaves the hand with the press, before the server answers: 27 becomes 26, and the
    // card lies in front of seat 2 in the meantime.
    table.Press();
    ASSERT_EQ(table.t.frame.SentData().size(), 1u);
    EXPECT_EQ(table.t.frame.SentData()[0],
              (platform::FakeGameFrame::Sent{SUB_C_PAY_TRIBUTE, PayCommand(1, kMe, seven)}));
    EXPECT_EQ(table.Hand().size(), 26);
    EXPECT_FALSE(table.Holds(seven));
    EXPECT_FALSE(table.view().m_btPay.IsVisible());
    EXPECT_FALSE(table.view().m_btPay.IsEnabled());
    EXPECT_TRUE(table.view().m_HandCardControl.GetMarkedCards().empty());
    EXPECT_EQ(table.view().m_OutCardControl[2].GetCardCount(), 1);

    // The server's record: chair 1 paid chair 2. The card is not taken a second time.
    ASSERT_TRUE(table.Record(1, {0, seven, 0, 0}, {kNone, 2, kNone, kNone}));
    EXPECT_EQ(table.Hand().size(), 26);
    EXPECT_TRUE(table.TimerKilled(GT_PAY_TRIBUTE));
    EXPECT_EQ(table.view().m_dwTributeCard[Seat(1)], seven);
    EXPECT_EQ(table.Pairs(), (std::vector<WORD>{Seat(1), Seat(2), kNone, kNone}));
    EXPECT_TRUE(table.ChatHas("player1[player1] 进贡给 player2[player2] 一张梅花7"));
    // The card laid out by the press is cleared when the record starts the animation, so it is not
    // shown twice.
    EXPECT_EQ(table.view().m_OutCardControl[2].GetCardCount(), 0);
    EXPECT_TRUE(table.view().HasTimer(IDT_TRIBUTE_ANIMATE));
    // The phase does not move with the record but with the end of the animation.
    EXPECT_EQ(table.Status(), GS_JINGONG);

    // Fifty ticks of 40 ms take 2000 ms; the extra 100 ms carry the clock safely past the last
    // one.
    table.t.host.Advance(kAnimationMs);
    EXPECT_EQ(table.Status(), GS_HUANGONG);
    EXPECT_EQ(table.view().GetTributePhase(), 2);
    EXPECT_TRUE(table.ChatHas("等待用户还贡"));
    EXPECT_TRUE(table.TimerSet(GT_RETURN_TRIBUTE, 0));
    EXPECT_FALSE(table.view().m_btReturn.IsVisible()) << "a payer returns nothing";

    // Chair 2 returns the ten of spades; the payer's own entry is 0.
    const DWORD ten = Card(0x3A);
    // The card stands at index 2, the returning chair, while the partner stays at index 1, the
    // payer. The last argument names chair 0 as the leader.
    ASSERT_TRUE(table.Record(2, {0, 0, ten, 0}, {kNone, 2, kNone, kNone}, 0));
    EXPECT_EQ(table.Hand().size(), 26) << "a payer's hand waits for the animation";
    EXPECT_EQ(table.view().m_dwTributeCard[Seat(2)], ten);
    EXPECT_TRUE(table.ChatHas("player2[player2] 还贡给 player1[player1] 一张黑桃10"));
    // The leader is taken over at once, although play opens after the animation.
    EXPECT_EQ(table.d().GetCurrentUser(), 0);
    EXPECT_TRUE(table.TimerKilled(GT_RETURN_TRIBUTE));

    table.t.host.Advance(kAnimationMs);
    EXPECT_EQ(table.Status(), GS_PLAY);
    EXPECT_EQ(table.view().GetTributePhase(), 0);
    // The returned ten brings the hand from 26 back to 27. It is raised so that the player can
    // spot it among the sorted cards.
    EXPECT_EQ(table.Hand().size(), 27);
    CCardList raised;
    table.view().m_HandCardControl.GetRaisedCards(raised);
    EXPECT_EQ(raised, CCardList{static_cast<int>(ten)});
    EXPECT_TRUE(table.IsSorted());
    // The first-card clock runs for the leader, chair 0, so the local player gets no button for
    // playing yet.
    EXPECT_TRUE(table.TimerSet(GT_FIRST_OUT_CARD, 0));
    EXPECT_FALSE(table.view().m_btOutCard.IsVisible()) << "chair 0 leads";
    EXPECT_TRUE(table.view().m_btTrust.IsEnabled());
}

TEST(GameClientDlgTributeTest, TheHandFollowsTheServersPaidCard) {
    // The player chose one seven, the server took the other (an automatic payment).
    {
        TributeTable table;
        table.Raise({Card(0x37)});
        table.Press();
        // The press took the spade seven, but the record names the club seven. The first comes
        // back and the second goes: 26 + 1 - 1 = 26. Without the correction the client would show
        // a card that the server no longer counts in this hand.
        ASSERT_TRUE(table.Record(1, {0, Card(0x17), 0, 0}, {kNone, 2, kNone, kNone}));
        EXPECT_EQ(table.Hand().size(), 26);
        EXPECT_TRUE(table.Holds(Card(0x37)));
        EXPECT_FALSE(table.Holds(Card(0x17)));
        EXPECT_TRUE(table.IsSorted());
    }
    // Nothing chosen: the pay clock runs out without a command and the server's card goes.
    {
        TributeTable table;
        table.t.host.Advance(16000);
        EXPECT_TRUE(table.t.frame.SentData().empty()) << "the server pays";
        // With no press before it, the record itself has to take the card out, from 27 to 26.
        ASSERT_TRUE(table.Record(1, {0, Card(0x37), 0, 0}, {kNone, 2, kNone, kNone}));
        EXPECT_EQ(table.Hand().size(), 26);
        EXPECT_FALSE(table.Holds(Card(0x37)));
    }
}

TEST(GameClientDlgTributeTest, TheColumnLayoutPaysFromItsColumnsOnce) {
    TributeTable table;
    // The switch follows the deal, so the same 27 cards move from the flat list into columns.
    Access::Send(table.d(), WM_CHANGE_MODE, 1, 0);
    ASSERT_EQ(table.d().GetLayoutMode(), 1u);
    table.Raise({Card(0x37)});
    EXPECT_TRUE(table.view().m_btPay.IsEnabled());
    table.Press();
    EXPECT_EQ(table.Hand().size(), 26);
    // The record has to find that the card is already gone from the columns. Checking a flat list
    // that still held it would lead to a second removal.
    ASSERT_TRUE(table.Record(1, {0, Card(0x37), 0, 0}, {kNone, 2, kNone, kNone}));
    EXPECT_EQ(table.Hand().size(), 26) << "the columns, not the flat list, are counted";
    EXPECT_FALSE(table.Holds(Card(0x37)));
}

TEST(GameClientDlgTributeTest, MatchTablesNameThePlayersByNumber) {
    TributeSetup setup;
    setup.mode = TABLE_MODE_MATCH;
    TributeTable table(setup);
    ASSERT_TRUE(table.Record(1, {0, Card(0x37), 0, 0}, {kNone, 2, kNone, kNone}));
    // Match tables show the chair number plus one in place of a name: chair 1 is number 2, chair 2
    // is number 3.
    EXPECT_TRUE(table.ChatHas("[2号玩家] 进贡给 [3号玩家] 一张黑桃7"));
}

TEST(GameClientDlgTributeTest, ATVWatcherSeesTheCardLeaveOneFaceUpHandAndJoinAnother) {
    TributeSetup setup;
    setup.mode = TABLE_MODE_TV;
    setup.watcher = true;
    setup.payers = {0, kNone};
    TributeTable table(setup);
    // The TV deal's end opens the tribute phase; chair 0 (seat 1) pays the small joker to
    // chair 3 (seat 0).
    table.view().SetTributePhase(1);
    // The face-up hands are indexed by seat, so chair 0 is filled in at seat 1 and chair 3 at seat
    // 0. The joker gets a column of its own, so that its leaving empties that column.
    Access::SeatColumns(table.d(), Seat(0)) = {CCardList{DeckCard(0x4E)},
                                               CCardList{DeckCard(0x02)}};
    Access::SeatColumns(table.d(), Seat(3)) = {CCardList{DeckCard(0x03)}};
    ASSERT_TRUE(table.Record(1, {Card(0x4E), 0, 0, 0}, {3, kNone, kNone, kNone}));
    // The emptied column is removed along with its card, so the list and the control both drop to
    // one column.
    EXPECT_EQ(Access::SeatColumns(table.d(), Seat(0)), (CCardListArray{CCardList{DeckCard(0x02)}}));
    EXPECT_EQ(table.view().m_UserCardControl[Seat(0)].GetColumnCount(), 1);
    EXPECT_TRUE(table.t.frame.SentData().empty());

    table.t.host.Advance(kAnimationMs);
    EXPECT_EQ(table.Status(), GS_HUANGONG);
    EXPECT_EQ(table.view().GetTributePhase(), 2);
    // The card joins the other hand when the animation ends, as a new column at the front.
    EXPECT_EQ(Access::SeatColumns(table.d(), Seat(3)),
              (CCardListArray{CCardList{DeckCard(0x4E)}, CCardList{DeckCard(0x03)}}));
    EXPECT_EQ(table.view().m_UserCardControl[Seat(3)].GetColumnCount(), 2);
}

// ---- Receiving and returning ------------------------------------------------------------------

// Chairs 0 and 2 pay the jokers to chairs 1 (local) and 3, at level 5.
struct ReceiverTable : TributeTable {
    // Static, because it runs before the base class is constructed and supplies that base's
    // argument.
    static TributeSetup Setup() {
        TributeSetup setup;
        setup.payers = {0, 2};
        setup.states = {1, 2, 1, 2};
        setup.hand = ReceiverHand();
        setup.level = 5;
        return setup;
    }
    ReceiverTable() : TributeTable(Setup()) {}
    // Two pairs in one record: chair 0 pays the big joker to the local chair 1, and chair 2 pays
    // the small joker to chair 3.
    bool Paid() { return Record(1, {Card(0x4F), 0, Card(0x4E), 0}, {kMe, kNone, 3, kNone}); }
    // Chair 3 returns the ten of spades to chair 2, the local chair returns returned.
    bool Returned(DWORD returned, WORD current = kMe) {
        // The cards now stand at the returning chairs 1 and 3, while the partners are the same as
        // in Paid, indexed by the payers 0 and 2.
        return Record(2, {0, returned, 0, Card(0x3A)}, {kMe, kNone, 3, kNone}, current);
    }
};

TEST(GameClientDlgTributeTest, TwoPayersShowTwoArrowsAndTheReceiverGetsItsCardRaised) {
    ReceiverTable table;
    EXPECT_FALSE(table.view().m_btPay.IsVisible());
    ASSERT_TRUE(table.Paid());
    EXPECT_EQ(table.Pairs(), (std::vector<WORD>{Seat(0), Seat(1), Seat(2), Seat(3)}));
    EXPECT_EQ(table.view().m_dwTributeCard[Seat(0)], Card(0x4F));
    EXPECT_EQ(table.view().m_dwTributeCard[Seat(2)], Card(0x4E));
    EXPECT_TRUE(table.ChatHas("player0[player0] 进贡给 player1[player1] 一张大王"));
    EXPECT_TRUE(table.ChatHas("player2[player2] 进贡给 player3[player3] 一张小王"));
    EXPECT_EQ(table.Hand().size(), 27) << "the card arrives with the animation's end";

    table.t.host.Advance(kAnimationMs);
    // The received joker makes 28 cards, one more than a dealt hand, until the return is made.
    EXPECT_EQ(table.Hand().size(), 28);
    CCardList raised;
    table.view().m_HandCardControl.GetRaisedCards(raised);
    EXPECT_EQ(raised, CCardList{DeckCard(0x4F)});
    EXPECT_TRUE(table.IsSorted());
    EXPECT_TRUE(table.view().m_btReturn.IsVisible());
    // The joker has just been raised, so the button appears with an unsuitable choice and stays
    // disabled.
    EXPECT_FALSE(table.view().m_btReturn.IsEnabled()) << "a joker is not returned";
}

TEST(GameClientDlgTributeTest, TheReturnTakesACardFromTwoToTenButNotTheLevelCard) {
    ReceiverTable table;
    ASSERT_TRUE(table.Paid());
    // The return opens when the animation ends; before that the hand lacks the joker and there is
    // no button to enable.
    table.t.host.Advance(kAnimationMs);
    struct Case {
        const char* what;
        std::vector<DWORD> raised;
        bool returnable;
    };
    // Ten is the highest rank allowed and the jack the first one refused. The five lies within the
    // range but is the level card here, so it tests the exception by itself.
    const Case cases[] = {
        {"a six", {Card(0x06)}, true},
        {"a ten", {Card(0x0A)}, true},
        {"a jack", {Card(0x0B)}, false},
        {"a five, the level card", {Card(0x05)}, false},
        {"two cards", {Card(0x06), Card(0x07)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.Raise(c.raised);
        EXPECT_EQ(table.view().m_btReturn.IsEnabled(), c.returnable);
    }
    table.Raise({Card(0x06)});
    // The same message as for paying, but the command now carries status 2 and the hand goes from
    // 28 back to 27.
    table.Press();
    ASSERT_EQ(table.t.frame.SentData().size(), 1u);
    EXPECT_EQ(table.t.frame.SentData()[0].data, PayCommand(2, kMe, Card(0x06)));
    EXPECT_EQ(table.Hand().size(), 27);
    EXPECT_FALSE(table.view().m_btReturn.IsVisible());
}

TEST(GameClientDlgTributeTest, WhenTheServerReturnsAnotherCardTheChosenOneComesBack) {
    ReceiverTable table;
    ASSERT_TRUE(table.Paid());
    table.t.host.Advance(kAnimationMs);
    table.Raise({Card(0x06)});
    table.Press();
    // The six left with the press, 28 to 27. The record names the four, so the six returns and the
    // four goes, which leaves 27 again.
    ASSERT_TRUE(table.Returned(Card(0x04)));
    EXPECT_EQ(table.Hand().size(), 27);
    EXPECT_TRUE(table.Holds(Card(0x06)));
    EXPECT_FALSE(table.Holds(Card(0x04)));
    EXPECT_TRUE(table.IsSorted());
    EXPECT_TRUE(table.ChatHas("player1[player1] 还贡给 player0[player0] 一张方块4"));

    table.t.host.Advance(kAnimationMs);
    EXPECT_EQ(table.Status(), GS_PLAY);
    EXPECT_EQ(table.Hand().size(), 27) << "the receiver gets nothing back";
    EXPECT_TRUE(table.view().m_btOutCard.IsVisible()) << "the local chair leads";
    // With the local chair as leader, its first-card clock starts and the play button shows at the
    // same moment.
    EXPECT_TRUE(table.TimerSet(GT_FIRST_OUT_CARD, kMe));
}

TEST(GameClientDlgTributeTest, AReturnDuringTheTributesAnimationFinishesItFirst) {
    ReceiverTable table;
    ASSERT_TRUE(table.Paid());
    // The return comes before the animation ends; the player chose nothing.
    ASSERT_TRUE(table.Returned(Card(0x03)));
    // Finishing the tribute first adds the joker, 27 to 28, and the return then takes the three,
    // back to 27. In the reverse order a return of a card just received would find nothing to
    // remove.
    EXPECT_EQ(table.Hand().size(), 27);
    EXPECT_TRUE(table.Holds(Card(0x4F))) << "the paid card came first";
    EXPECT_FALSE(table.Holds(Card(0x03)));
    // Chairs that give nothing have 0 in the record; such an entry must not be treated as a card.
    EXPECT_FALSE(table.Holds(0)) << "no blank joins the hand";
    // The tribute has been closed early, so the phase is already the return, whose own animation
    // is now running.
    EXPECT_EQ(table.Status(), GS_HUANGONG);
    EXPECT_EQ(table.view().GetTributePhase(), 2);
    EXPECT_FALSE(table.view().m_btReturn.IsVisible()) << "the return is made";
    EXPECT_TRUE(table.TimerKilled(GT_RETURN_TRIBUTE)) << "its clock does not run on";

    table.t.host.Advance(kAnimationMs);
    EXPECT_EQ(table.Status(), GS_PLAY);
    EXPECT_EQ(table.Hand().size(), 27);
}

// ---- Refused records --------------------------------------------------------------------------

TEST(GameClientDlgTributeTest, AHostileRecordIsRefusedWithALogLineAndNothingChanged) {
    struct Case {
        const char* what;
        DWORD status;
        std::array<DWORD, 4> cards;
        std::array<WORD, 4> partners;
        WORD current;
    };
    // Every case breaks one rule and keeps the other fields valid, so the refusal can be traced to
    // that rule. The last one has a familiar card byte, but its upper part matches no card of the
    // deck.
    const Case cases[] = {
        {"a leader of chair 7", 2, {0, 0, Card(0x3A), 0}, {kNone, 2, kNone, kNone}, 7},
        {"status 3", 3, {0, Card(0x37), 0, 0}, {kNone, 2, kNone, kNone}, 0},
        {"a receiver at chair 9", 1, {0, Card(0x37), 0, 0}, {kNone, 9, kNone, kNone}, kNone},
        {"a payer paying itself", 1, {0, Card(0x37), 0, 0}, {kNone, 1, kNone, kNone}, kNone},
        {"a card outside the deck", 1, {0, 0x00FF0037, 0, 0}, {kNone, 2, kNone, kNone}, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table for every case, so that a change left by one record cannot hide in the
        // checks of the next.
        TributeTable table;
        EXPECT_FALSE(table.Record(c.status, c.cards, c.partners, c.current));
        // The constructor cleared the log after the deal, so the one line belongs to the refusal.
        EXPECT_EQ(table.t.LogLines().size(), 1u);
        // Status, hand, button, chat, arrows and animation are all checked, because a record
        // refused halfway through would have altered some of them.
        EXPECT_EQ(table.Status(), GS_JINGONG);
        EXPECT_EQ(table.Hand().size(), 27);
        EXPECT_TRUE(table.view().m_btPay.IsVisible());
        EXPECT_TRUE(table.t.frame.Chat().empty());
        EXPECT_EQ(table.Pairs(), (std::vector<WORD>(4, kNone)));
        EXPECT_FALSE(table.view().HasTimer(IDT_TRIBUTE_ANIMATE));
    }
}

TEST(GameClientDlgTributeTest, AThirdPayerIsDroppedAndTheFirstTwoPairsStand) {
    ReceiverTable table;
    // Unlike the refused records, this one is accepted: chair 3 is dropped as a third payer, with
    // a log line, and the first two pairs go on.
    ASSERT_TRUE(table.Record(1, {Card(0x4F), 0, Card(0x4E), Card(0x3D)}, {kMe, kNone, 3, kMe}));
    EXPECT_EQ(table.t.LogLines().size(), 1u);
    EXPECT_EQ(table.Pairs(), (std::vector<WORD>{Seat(0), Seat(1), Seat(2), Seat(3)}));
    EXPECT_EQ(table.view().m_dwTributeCard[Seat(3)], 0u) << "every seat stays below 4";
    // One chat line for each pair that stands.
    EXPECT_EQ(table.t.frame.Chat().size(), 2u);
    table.t.host.Advance(kAnimationMs);
    // The local hand gains the joker from chair 0 and nothing from chair 3, which also named it as
    // receiver: 28, not 29.
    EXPECT_EQ(table.Hand().size(), 28);
    EXPECT_FALSE(table.Holds(Card(0x3D)));
}

}  // namespace
