// The hint and quick-type workers through the dialog: the results are the engine's for the
// snapshot, stale generations are dropped, the hint button's cycle and its pass-or-restart rule,
// the quick-type buttons, and which events stop or keep which worker's result.

#include <gtest/gtest.h>

#include "client/HandSearches.h"
#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/WorkerTestSupport.h"
#include "view/GameMessages.h"

namespace {

using Access = GameClientDlgTestAccess;

// Level 2 (the heart two is wild): three nines and the wild card, a straight from 3 to 7 in
// mixed colours, a queen and a king.
CCardList QuickHand() {
    return Cards({0x09, 0x19, 0x39, 0x22, 0x03, 0x14, 0x25, 0x36, 0x07, 0x0C, 0x1D});
}

// A table in play at level 2: the local game chair 1 (seat 2), chair 0 on its left.
class WorkerTable : public ::testing::Test {
protected:
    void SetUp() override {
        t.OpenGate();
        Access::SetMeChair(d, 1);
        Access::SetLevel(d, 2);
        d.SetGameStatus(GS_PLAY);
        for (WORD seat = 0; seat < 4; ++seat)
            view.SetCardCount(seat, 27);
        Access::SetHand(d, QuickHand());
        engine.Init();
        engine.m_bLevelValue = 2;
    }
    void TearDown() override { SettleWorkers(t); }
    bool Out(WORD chair, WORD next, const CCardList& cards) {
        return t.Message(SUB_S_OUT_CARD, records::OutCard(chair, next, cards));
    }
    // The hints the engine proposes for the local hand against cards of type.
    CCardListArray ExpectedHints(const CCardList& hand, CCardList table, CardType type) {
        CCardList sorted = hand;
        engine.SortByLogicValue(sorted);
        engine.SortByLogicValue(table);
        CCardListArray hints;
        engine.SearchHints(sorted, hints, table, type, 96, 1, 1);
        return hints;
    }
    CCardList Raised() const {
        CCardList raised;
        view.m_HandCardControl.GetRaisedCards(raised);
        engine.SortByLogicValue(raised);
        return raised;
    }
    CCardList Sorted(CCardList cards) const {
        engine.SortByLogicValue(cards);
        return cards;
    }
    int Sends(WORD sub) const {
        int n = 0;
        for (const auto& sent : t.frame.SentData())
            n += sent.sub == sub ? 1 : 0;
        return n;
    }
    void PressHint() { Access::Send(d, WM_AUTO_OUT); }

    DialogHarness t;
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
    CMorveltCardAnalyse engine;
};

TEST_F(WorkerTable, TheHintButtonCyclesThroughTheEnginesHintsAndAHandRaiseRestartsIt) {
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));  // the local turn starts the hint search
    SettleWorkers(t);
    const CCardListArray expected = ExpectedHints(QuickHand(), Cards({0x05}), CardType_Single);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(Access::Hints(d), expected);

    for (std::size_t round = 0; round <= expected.size(); ++round) {
        PressHint();
        EXPECT_EQ(Raised(), Sorted(expected[round % expected.size()])) << round;
    }
    EXPECT_EQ(Access::HintIndex(d), 1);
    Access::Send(d, WM_SELECT_CHANGE, 0, 0);  // cards raised by hand
    PressHint();
    EXPECT_EQ(Raised(), Sorted(expected[0]));
    EXPECT_EQ(Sends(SUB_C_PASS_CARD), 0);
}

TEST_F(WorkerTable, TheColumnLayoutSearchesTheColumnsHand) {
    Access::SetColumnLayout(d);
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));
    SettleWorkers(t);
    EXPECT_EQ(Access::Hints(d), ExpectedHints(QuickHand(), Cards({0x05}), CardType_Single));
    PressHint();
    EXPECT_FALSE(Raised().empty());
}

TEST_F(WorkerTable, AStaleGenerationIsDropped) {
    SearchWorker& worker = Access::HintWorker(d);
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));
    worker.Join();  // published and posted, not handled
    const DWORD first = worker.Generation();
    Access::SetTable(d, Cards({0x0D}), CardType_Single);
    Access::StartHintSearch(d);
    worker.Join();
    ASSERT_NE(worker.Generation(), first);
    t.host.DrainPosted();  // the first search's post, then the second's
    EXPECT_EQ(Access::Hints(d), ExpectedHints(QuickHand(), Cards({0x0D}), CardType_Single));
    // An old generation posted again changes nothing.
    Access::Send(d, WM_HINT_RESULT, first);
    EXPECT_EQ(Access::Hints(d), ExpectedHints(QuickHand(), Cards({0x0D}), CardType_Single));
}

TEST_F(WorkerTable, AHintPressAfterTheSearchEndedButBeforeItsPostRaisesAHint) {
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));
    Access::HintWorker(d).Join();
    ASSERT_TRUE(Access::Hints(d).empty());  // the post waits in the queue
    PressHint();
    const CCardListArray expected = ExpectedHints(QuickHand(), Cards({0x05}), CardType_Single);
    EXPECT_EQ(Raised(), Sorted(expected[0]));
    EXPECT_EQ(Sends(SUB_C_PASS_CARD), 0);
    t.host.DrainPosted();  // the late post takes nothing again
    PressHint();
    EXPECT_EQ(Raised(), Sorted(expected[1]));
}

TEST_F(WorkerTable, NoHintWithTheSearchEndedPassesAndWithTheSearchRunningRestartsIt) {
    Access::SetHand(d, Cards({0x03, 0x14, 0x06}));
    WorkerGate gate(Access::HintWorker(d));
    ASSERT_TRUE(Out(0, 1, Cards({0x4F})));  // nothing beats the big joker
    gate.WaitForSearch();
    const DWORD running = Access::HintWorker(d).Generation();
    PressHint();  // the search has found nothing yet: it begins again
    EXPECT_NE(Access::HintWorker(d).Generation(), running);
    EXPECT_EQ(Sends(SUB_C_PASS_CARD), 0);

    gate.Open();
    SettleWorkers(t);
    EXPECT_TRUE(Access::Hints(d).empty());
    PressHint();  // the search found nothing: the button passes
    EXPECT_EQ(Sends(SUB_C_PASS_CARD), 1);
}

TEST_F(WorkerTable, PauseThenResumeKeepsTheHintsForTheTurn) {
    WorkerGate gate(Access::HintWorker(d));
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));
    gate.WaitForSearch();
    ASSERT_TRUE(t.Message(SUB_S_PAUSE_GAME, records::Word(GT_OUT_CARD)));
    gate.Open();
    SettleWorkers(t);  // the hints arrive during the pause
    ASSERT_TRUE(t.Message(SUB_S_RESUME_GAME, records::ResumeGame(GT_OUT_CARD, 10000, 1)));
    SettleWorkers(t);
    PressHint();
    const CCardListArray expected = ExpectedHints(QuickHand(), Cards({0x05}), CardType_Single);
    EXPECT_EQ(Raised(), Sorted(expected[0]));
    EXPECT_EQ(Sends(SUB_C_PASS_CARD), 0);
}

TEST_F(WorkerTable, TheQuickTypeButtonsFollowTheFindersAndCycle) {
    Access::StartTypeSearch(d);
    SettleWorkers(t);
    EXPECT_FALSE(view.m_btQuarte.IsEnabled());  // no straight flush
    EXPECT_TRUE(view.m_btBomb.IsEnabled());     // three nines and the wild card
    EXPECT_TRUE(view.m_btSingleLine.IsEnabled());
    CCardList sorted = QuickHand();
    engine.SortByLogicValue(sorted);
    CCardListArray bombs;
    engine.FindBomb(sorted, bombs, 4, 1);
    ASSERT_EQ(Access::TypeCandidates(d).at(CardType_Bomb), bombs);
    CCardListArray pairs;
    engine.FindDoubleLink(sorted, pairs, 1);
    EXPECT_EQ(view.m_btDoubleLine.IsEnabled(), !pairs.empty());

    for (std::size_t round = 0; round <= bombs.size(); ++round) {
        Access::Send(d, WM_SELECT_TYPE, CardType_Bomb, CardType_Bomb);
        EXPECT_EQ(Raised(), Sorted(bombs[round % bombs.size()])) << round;
    }
    // An empty list lowers every card.
    Access::Send(d, WM_SELECT_TYPE, CardType_Quarte, CardType_Quarte);
    EXPECT_TRUE(Raised().empty());
    // Nothing under the trustee cover.
    view.SetTrusteeMode(1);
    Access::Send(d, WM_SELECT_TYPE, CardType_Bomb, CardType_Bomb);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(WorkerTable, ThePartnersPlayAfterTheLocalPlayKeepsTheQuickTypes) {
    ASSERT_TRUE(Out(0, 1, Cards({0x05})));
    // The local play of the queen restarts the quick-type search; the next plays do not.
    ASSERT_TRUE(Out(1, 2, Cards({0x0C})));
    ASSERT_TRUE(Out(2, 3, Cards({0x0D})));
    ASSERT_TRUE(Out(3, 0, Cards({0x01})));
    SettleWorkers(t);
    EXPECT_TRUE(view.m_btBomb.IsEnabled());
    EXPECT_TRUE(view.m_btSingleLine.IsEnabled());
}

TEST_F(WorkerTable, PauseResetAndTheHandsEndLeaveTheQuickTypesOff) {
    using Stop = std::function<void()>;
    const std::vector<std::pair<const char*, Stop>> stops = {
        {"pause", [&] { ASSERT_TRUE(t.Message(SUB_S_PAUSE_GAME, records::Word(GT_OUT_CARD))); }},
        {"reset", [&] { ASSERT_TRUE(t.Message(SUB_S_RESET_GAME, records::Word(0))); }},
        {"hand's end",
         [&] {
             Access::WaitTypeSearch(d);
             view.DisableTypeButtons();
         }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        Access::SetHand(d, QuickHand());
        Access::StartTypeSearch(d);
        Access::TypeWorker(d).Join();  // every type published and posted, none handled
        stop();
        SettleWorkers(t);
        EXPECT_FALSE(view.m_btBomb.IsEnabled());
        EXPECT_FALSE(view.m_btSingleLine.IsEnabled());
    }
}

TEST(WorkerWatchers, ATVWatcherStartsNeitherSearch) {
    DialogHarness t(1, true);
    t.OpenGate();
    CGameClientDlg& d = *t.dialog;
    Access::SetTableMode(d, TABLE_MODE_TV);
    Access::SetHand(d, QuickHand());
    Access::StartHintSearch(d);
    Access::StartTypeSearch(d);
    EXPECT_FALSE(Access::HintWorker(d).IsPending());
    EXPECT_FALSE(Access::TypeWorker(d).IsPending());
    EXPECT_EQ(Access::HintWorker(d).Generation(), 0u);
    EXPECT_EQ(Access::TypeWorker(d).Generation(), 0u);
}

}  // namespace
