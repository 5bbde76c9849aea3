// Plays, passes and finishing places from the server: a whole trick, the table type of wild
// plays, the effects, the few-cards warning, the automatic pass and its re-check, a play during
// the deal, and hostile records refused with nothing changed.

#include <gtest/gtest.h>

#include "client/AutoPassRule.h"
#include "client/PlayRecords.h"
#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/PlayTestSupport.h"

namespace {

using Access = GameClientDlgTestAccess;

bool Plays(const CGameClientView& view, int id) {
    return view.m_CartManager.IsPlaying(id);
}

// A table in play: the local game chair 1 at the bottom (seat 2), every seat holding 27 cards
// and the local hand holding the given cards.
class PlayTable : public ::testing::Test {
protected:
    void SetUp() override {
        t.OpenGate();
        Access::SetMeChair(d, 1);
        Access::SetLevel(d, 2);  // the heart two is wild
        d.SetGameStatus(GS_PLAY);
        for (WORD seat = 0; seat < 4; ++seat)
            d.GetView().SetCardCount(seat, 27);
        Access::SetHand(d, Cards({0x03, 0x13, 0x04, 0x09, 0x19, 0x0A, 0x1B, 0x2C, 0x3D}));
        t.frame.ClearRecords();
        t.ClearLog();
    }
    bool Out(WORD chair, WORD next, const CCardList& cards) {
        return t.Message(SUB_S_OUT_CARD, records::OutCard(chair, next, cards));
    }
    bool Pass(WORD chair, WORD next, BYTE turnOver = 0) {
        return t.Message(SUB_S_PASS_CARD, records::PassCard(chair, next, turnOver));
    }

    DialogHarness t;
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
};

TEST_F(PlayTable, AWholeTrickEndsWithTheLeaderOnAnEmptyTable) {
    // Chair 0 (seat 1) leads a single five; the local chair answers next.
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));
    EXPECT_EQ(Access::TurnType(d), CardType_Single);
    EXPECT_EQ(view.m_OutCardControl[1].GetCardCount(), 1);
    EXPECT_EQ(view.GetCardCount(1), 26);
    EXPECT_TRUE(view.m_btOutCard.IsVisible());
    EXPECT_TRUE(view.m_btPass.IsVisible());
    EXPECT_TRUE(view.m_btPass.IsEnabled());
    EXPECT_EQ(t.frame.ActivateCount(), 1);
    const WORD frameMe = d.SwitchFrameChair(1);
    using Kind = platform::FakeGameFrame::TimerEvent::Kind;
    ASSERT_FALSE(t.frame.TimerEvents().empty());
    EXPECT_EQ(t.frame.TimerEvents().back().kind, Kind::Set);
    EXPECT_EQ(t.frame.TimerEvents().back().chair, frameMe);
    EXPECT_EQ(t.frame.TimerEvents().back().id, GT_FIRST_OUT_CARD);

    // The local pass: the buttons go, the raised cards come down.
    ASSERT_TRUE(Pass(1, 2));
    EXPECT_FALSE(view.m_btOutCard.IsVisible());
    EXPECT_FALSE(view.m_btPass.IsVisible());
    EXPECT_TRUE(Plays(view, CARTID_PASS + 2));
    ASSERT_TRUE(Pass(2, 3));
    ASSERT_TRUE(Pass(3, 0, 1));

    // The turn is over: the table is empty, the leader's play waits in its running entry.
    EXPECT_TRUE(Access::TurnCards(d).empty());
    EXPECT_EQ(Access::TurnType(d), CardType_Invalid);
    for (WORD seat = 0; seat < 4; ++seat)
        EXPECT_EQ(view.m_OutCardControl[seat].GetCardCount(), 0) << seat;
    EXPECT_EQ(Access::OutCards(d)[0].size(), 1);
    EXPECT_EQ(Access::LastOutCards(d)[0].size(), 1);
    EXPECT_TRUE(view.m_btLastTurn.IsEnabled());
    EXPECT_EQ(d.GetCurrentUser(), 0);

    // The leader plays again: its last play moves to the previous turn.
    ASSERT_TRUE(Out(0, 1, Cards({0x07})));
    EXPECT_EQ(Access::LastOutCards(d)[0], Cards({0x05}));
    EXPECT_TRUE(t.LogLines().empty());
}

TEST_F(PlayTable, ABombBeatsAStraightAndStartsItsEffect) {
    ASSERT_TRUE(Out(3, 0, Cards({0x03, 0x14, 0x05, 0x16, 0x07})));
    EXPECT_EQ(Access::TurnType(d), CardType_SingleLink);
    ASSERT_TRUE(Out(0, 1, Cards({0x08, 0x18, 0x28, 0x38})));
    EXPECT_EQ(Access::TurnType(d), CardType_Bomb);
    EXPECT_TRUE(Plays(view, CARTID_BOMB_KELDRA));
    // Six cards or more are the missile, in any table mode.
    ASSERT_TRUE(Out(1, 2, Cards({0x09, 0x19, 0x29, 0x39, 0x09, 0x19})));
    EXPECT_TRUE(Plays(view, CARTID_MISSILE_KELDRA));
}

TEST_F(PlayTable, AWildPlayTakesItsBestTypeOnAFreeLeadAndABombOnATable) {
    // Level 2: the heart two is wild. Three sixes and a wild card lead as a bomb.
    ASSERT_TRUE(Out(0, 1, Cards({0x06, 0x16, 0x26, 0x22})));
    EXPECT_EQ(Access::TurnType(d), CardType_Bomb);
    // On a table, a wild play is tried as a straight flush before anything else.
    ASSERT_TRUE(Out(2, 3, Cards({0x33, 0x34, 0x35, 0x36, 0x22})));
    EXPECT_EQ(Access::TurnType(d), CardType_Quarte);
    EXPECT_TRUE(Plays(view, CARTID_TONGHUASHUN + 3));  // chair 2 sits at seat 3
}

TEST_F(PlayTable, TheFewCardsWarningSoundsOncePerSeatWithASpriteForOtherSeats) {
    view.SetCardCount(3, 12);
    view.SetCardCount(2, 12);
    ASSERT_TRUE(Out(2, 3, Cards({0x05, 0x15})));  // seat 3 of chair 2 keeps 10
    EXPECT_TRUE(Plays(view, CARTID_CARD_ALARM + 3));
    view.m_CartManager.Stop(CARTID_CARD_ALARM + 3);
    ASSERT_TRUE(Out(2, 3, Cards({0x07})));
    EXPECT_FALSE(Plays(view, CARTID_CARD_ALARM + 3));
    // The local seat gets the sound only.
    Access::SetHand(d, Cards({0x03, 0x13, 0x04}));
    ASSERT_TRUE(Out(1, 2, Cards({0x06, 0x16})));
    EXPECT_FALSE(Plays(view, CARTID_CARD_ALARM + 2));
}

TEST_F(PlayTable, TheAutomaticPassFiresOnceAndIsRecheckedWhenItFires) {
    // Three cards left against a straight of five: no answer is possible.
    view.SetCardCount(2, 3);
    ASSERT_TRUE(Out(0, 1, Cards({0x03, 0x14, 0x05, 0x16, 0x07})));
    EXPECT_FALSE(view.m_btOutCard.IsVisible());
    t.frame.ClearRecords();
    t.host.Advance(800);
    EXPECT_EQ(t.frame.SentSubs(), (std::vector<WORD>{SUB_C_PASS_CARD}));
    t.host.Advance(1600);
    EXPECT_EQ(t.frame.SentSubs().size(), 1u);

    // A reset in between: the timer finds the status changed and sends nothing.
    ASSERT_TRUE(Out(0, 1, Cards({0x03, 0x14, 0x05, 0x16, 0x07})));
    d.SetGameStatus(GS_FREE);
    t.frame.ClearRecords();
    t.host.Advance(800);
    EXPECT_TRUE(t.frame.SentSubs().empty());
}

TEST_F(PlayTable, TheAutomaticPassIsNotArmedForAnotherChairOrAnAnswerableTable) {
    view.SetCardCount(2, 2);
    ASSERT_TRUE(Out(0, 2, Cards({0x03, 0x14, 0x05, 0x16, 0x07})));  // not the local turn
    view.SetCardCount(2, 2);
    ASSERT_TRUE(Out(0, 1, Cards({0x01, 0x11})));  // a pair of aces can be answered
    t.frame.ClearRecords();
    t.host.Advance(1000);
    EXPECT_TRUE(t.frame.SentSubs().empty());
}

TEST_F(PlayTable, APlayDuringTheDealFinishesTheDealFirst) {
    Access::SetDispatchCount(d, 5);
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));
    // The whole hand is shown at once: the seat counts are those of a full deal less the play.
    EXPECT_EQ(view.GetCardCount(1), 26);
    EXPECT_EQ(view.GetCardCount(3), 27);
}

TEST_F(PlayTable, HostileChairsAndCountsAreRefusedWithNothingChanged) {
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));
    const CCardList turn = Access::TurnCards(d);
    t.ClearLog();
    EXPECT_FALSE(Out(4, 1, Cards({0x06})));
    EXPECT_FALSE(Out(0, 9, Cards({0x06})));
    EXPECT_FALSE(Pass(7, 1));
    EXPECT_FALSE(Pass(1, INVALID_CHAIR, 1));  // a new turn needs its leader
    EXPECT_FALSE(t.Message(SUB_S_RANK, records::Rank(4, 1)));
    EXPECT_EQ(t.LogLines().size(), 5u);
    EXPECT_EQ(Access::TurnCards(d), turn);
    EXPECT_EQ(d.GetCurrentUser(), 1);
    // A pass that does not end the turn may name nobody next (the hand's end).
    EXPECT_TRUE(Pass(2, INVALID_CHAIR));
}

TEST_F(PlayTable, AnOverstatedPlayLeavesTheSeatCountAtZero) {
    view.SetCardCount(0, 1);
    ASSERT_TRUE(Out(3, 0, Cards({0x05, 0x15})));
    EXPECT_EQ(view.GetCardCount(0), 0);
}

TEST_F(PlayTable, AFinishingPlaceStartsItsSpriteForPlacesOneToThree) {
    ASSERT_TRUE(t.Message(SUB_S_RANK, records::Rank(0, 1)));
    EXPECT_EQ(view.GetUserRank(1), 1);
    EXPECT_TRUE(Plays(view, CARTID_RANK1 + 1));
    // The local chair going out switches the trustee display and the sort buttons off.
    ASSERT_TRUE(t.Message(SUB_S_RANK, records::Rank(1, 2)));
    EXPECT_TRUE(Plays(view, CARTID_RANK2 + 2));
    EXPECT_FALSE(view.m_btSort.IsEnabled());
    EXPECT_FALSE(view.m_btTrust.IsEnabled());
    // The fourth place is stored and starts nothing.
    ASSERT_TRUE(t.Message(SUB_S_RANK, records::Rank(3, 4)));
    EXPECT_EQ(view.GetUserRank(0), 4);
    EXPECT_FALSE(Plays(view, CARTID_RANK3 + 4));
}

TEST_F(PlayTable, AWatchersHandOfBacksLosesOneBackPerPlayedCard) {
    DialogHarness w(1, true);
    w.OpenGate();
    CGameClientDlg& wd = *w.dialog;
    Access::SetMeChair(wd, 1);
    wd.SetGameStatus(GS_PLAY);
    Access::SetHand(wd, CCardList(BYTE{27}));
    ASSERT_TRUE(w.Message(SUB_S_OUT_CARD, records::OutCard(1, 2, Cards({0x05, 0x15, 0x25}))));
    EXPECT_EQ(Access::HandCardList(wd).size(), 24);
}

TEST(AutoPassRule, TheTablesAHandOfAFewCardsCannotAnswer) {
    struct Row {
        int hand;
        CardType type;
        int count;
        BYTE topLogic;
        BYTE topByte;
        bool pass;
    };
    const Row rows[] = {
        {27, CardType_KingBomb, 4, 17, BigJoker, true},
        {3, CardType_SingleLink, 5, 7, 0x07, true},
        {3, CardType_Bomb, 4, 5, 0x05, true},
        {3, CardType_Triple, 3, 16, SmallJoker, true},
        {3, CardType_Triple, 3, 14, 0x01, false},
        {2, CardType_Double, 2, 17, BigJoker, true},
        {2, CardType_Double, 2, 14, 0x01, false},
        {2, CardType_Triple, 3, 9, 0x09, true},
        {1, CardType_Single, 1, 17, BigJoker, true},
        {1, CardType_Single, 1, 16, SmallJoker, false},
        {1, CardType_Double, 2, 5, 0x05, true},
        {4, CardType_SingleLink, 5, 7, 0x07, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CannotAnswerTable(r.hand, {r.type, r.count, r.topLogic, r.topByte}), r.pass)
            << r.hand << " cards against type " << r.type;
}

TEST(PlayRecords, ThePlayRecordReadsExactlyTheCardsItAnnounces) {
    const CCardList cards = Cards({0x05, 0x15});
    const auto play = CMD_S_OutCard::Decode(records::OutCard(3, 0, cards));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->wOutCardUser, 3);
    EXPECT_EQ(play->wCurrentUser, 0);
    EXPECT_EQ(play->dwCardData.size(), 2u);
    EXPECT_EQ(CMD_S_OutCard{*play}.Encode(), records::OutCard(3, 0, cards).Bytes());
    EXPECT_FALSE(CMD_S_OutCard::Decode(records::OutCard(3, 0, cards).Resize(12)));
    EXPECT_FALSE(CMD_S_OutCard::Decode(records::OutCard(3, 0, {})));
}

}  // namespace
