// The search workers on real threads under load (ThreadSanitizer runs these too): hundreds of
// starts, restarts, presses, pauses, resumes and resets on the hardest hand while results
// arrive, and dialogs destroyed while both workers run.

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "client/ProtocolRecords.h"
#include "rules/RulesDeals.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/WorkerTestSupport.h"
#include "view/GameMessages.h"

namespace {

using Access = GameClientDlgTestAccess;

// The slowest hint deal: 27 cards holding both wild hearts, against a single nine.
const rulesdeals::HardDeal& Deal() {
    return rulesdeals::kHardHintDeals[0];
}

CCardList HardHand() {
    CMorveltCardAnalyse engine;
    engine.Init();
    return rulesdeals::HardHand(engine, Deal());
}

// The local chair 1 at the hard hand's level, on its turn against a single nine.
void SeatAtHardHand(DialogHarness& t) {
    CGameClientDlg& d = *t.dialog;
    t.OpenGate();
    Access::SetMeChair(d, 1);
    Access::SetLevel(d, Deal().level);
    d.SetGameStatus(GS_PLAY);
    Access::SetHand(d, HardHand());
    Access::SetTable(d, Cards({0x39}), CardType_Single);
    Access::SetCurrentUser(d, 1);
}

TEST(WorkerStress, HundredsOfStartsRestartsPausesAndResetsWhileResultsArrive) {
    DialogHarness t;
    CGameClientDlg& d = *t.dialog;
    SeatAtHardHand(t);
    std::mt19937 random(19);
    const WPARAM types[] = {CardType_Quarte,     CardType_Bomb,        CardType_TripleLink,
                            CardType_DoubleLink, CardType_TriplePlus2, CardType_SingleLink};
    for (int step = 0; step < 600; ++step) {
        switch (random() % 10) {
            case 0:
                Access::StartHintSearch(d);
                break;
            case 1:
                Access::StartTypeSearch(d);
                break;
            case 2:
                Access::Send(d, WM_AUTO_OUT);
                break;
            case 3: {
                const WPARAM type = types[random() % std::size(types)];
                Access::Send(d, WM_SELECT_TYPE, type, type);
                break;
            }
            case 4:
                ASSERT_TRUE(t.Message(SUB_S_PAUSE_GAME, records::Word(GT_OUT_CARD)));
                break;
            case 5:
                ASSERT_TRUE(
                    t.Message(SUB_S_RESUME_GAME, records::ResumeGame(GT_OUT_CARD, 9000, 1)));
                break;
            case 6:
                Access::Send(d, WM_SELECT_CHANGE, 0, 0);
                break;
            case 7:
                if (random() % 8 == 0) {
                    ASSERT_TRUE(t.Message(SUB_S_RESET_GAME, records::Word(0)));
                    SeatAtHardHand(t);
                }
                break;
            default:
                // Results arrive while the UI thread goes on.
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
                t.host.DrainPosted();
                break;
        }
    }

    // Whatever ran before, a last start settles to the engine's answers for its snapshot.
    SeatAtHardHand(t);
    Access::StartHintSearch(d);
    Access::StartTypeSearch(d);
    SettleWorkers(t);
    CMorveltCardAnalyse engine;
    engine.Init();
    const CCardList hand = rulesdeals::HardHand(engine, Deal());
    CCardListArray hints;
    engine.SearchHints(hand, hints, Access::TurnCards(d), CardType_Single, 96, 1, 1);
    EXPECT_EQ(Access::Hints(d), hints);
    CCardListArray bombs;
    engine.FindBomb(hand, bombs, 4, 1);
    EXPECT_EQ(Access::TypeCandidates(d).at(CardType_Bomb), bombs);
    EXPECT_EQ(d.GetView().m_btBomb.IsEnabled(), !bombs.empty());
}

TEST(WorkerStress, ADialogDestroyedWhileBothWorkersRunStopsThem) {
    std::mt19937 random(23);
    for (int round = 0; round < 24; ++round) {
        DialogHarness t;
        SeatAtHardHand(t);
        CGameClientDlg& d = *t.dialog;
        // Every other round holds both workers at their start, the others let them search.
        std::optional<WorkerGate> hintGate;
        std::optional<WorkerGate> typeGate;
        if (round % 2 == 0) {
            hintGate.emplace(Access::HintWorker(d));
            typeGate.emplace(Access::TypeWorker(d));
        }
        Access::StartHintSearch(d);
        Access::StartTypeSearch(d);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        t.host.DrainPosted();
        t.dialog.reset();      // joins both
        t.host.DrainPosted();  // posts to the closed window go nowhere
    }
}

}  // namespace
