// User events, the ready count, leaving without fleeing, the ready action, the continue answer
// and the ways the table window closes.

#include <gtest/gtest.h>

#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "view/GameMessages.h"

namespace {

using Access = GameClientDlgTestAccess;

// A watcher may leave in any of the tested states, and a player may leave a free table. Once a
// hand is running, a player can leave only under a level rule, and then only before the first game
// is counted or after a team has passed the target level.
TEST(GameClientDlgFrameEventsTest, CanLeaveWithoutFleeTable) {
    struct Case {
        DWORD rule;  // bEnabled of the level rule
        BYTE status;
        int gameCount;
        DWORD level0, level1;
        bool watcher;
        bool result;
    };
    // The target level is 5 in all rows. With one game counted, levels 4 and 5 still bind the
    // player, while 4 and 6 release him because 6 is above 5. Reaching 5 is not enough, as the row
    // with 5 and 5 shows. Without a rule, a game count of 0 does not help.
    const Case cases[] = {
        {0, GS_FREE, 0, 2, 2, false, true},
        {0, GS_PLAY, 0, 2, 2, false, false},
        {0, GS_JINGONG, 0, 2, 2, false, false},
        {0, GS_HUANGONG, 0, 2, 2, false, false},
        {0, GS_PELMO_DEAL, 0, 2, 2, false, false},
        {0, GS_NEXT_ROUND, 0, 2, 2, false, false},
        // A level rule from 2 to 5.
        {1, GS_PLAY, 1, 4, 5, false, false},
        {1, GS_PLAY, 1, 4, 6, false, true},
        {1, GS_FREE, 1, 4, 5, false, true},
        {1, GS_PLAY, 0, 4, 5, false, true},
        {2, GS_NEXT_ROUND, 3, 5, 5, false, false},  // any non-zero rule counts
        {0, GS_PLAY, 0, 2, 2, true, true},
        {1, GS_PLAY, 1, 4, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " status " << int(c.status)
                                        << " count " << c.gameCount << " watcher " << c.watcher);
        // A new dialog per row keeps the history and status of one case out of the next.
        DialogHarness t(1, c.watcher);
        Access::SetLevels(*t.dialog, c.rule, 5, c.level0, c.level1);
        tagHistoryInfo history;
        history.nGameCount = c.gameCount;
        t.dialog->GetView().m_HistoryInfo.SetData(history, 1, {});
        t.dialog->SetGameStatus(c.status);
        EXPECT_EQ(t.dialog->CanLeaveWithoutFlee(), c.result);
    }
}

// The count follows ready events, not distinct chairs: chair 0 reporting ready a second time is
// the fifth. Counting the seconds from the fourth event, the fifth comes at 9 s, nothing has been
// sent at 18 s, and the time-out goes out at 19 s.
TEST(GameClientDlgFrameEventsTest, FourReadyPlayersStartTheTimeOutAndAFifthRestartsIt) {
    DialogHarness t;
    for (WORD chair = 0; chair < 3; ++chair)
        t.frame.ChangeUserStatus(chair, US_READY);
    t.frame.ChangeUserStatus(3, US_SIT);  // not ready: not counted
    EXPECT_EQ(t.dialog->GetReadyCount(), 3);
    // Twice the ten-second time-out, to show that three ready players do not start it.
    t.host.Advance(20000);
    EXPECT_TRUE(t.frame.SentSubs().empty());

    t.frame.ChangeUserStatus(3, US_READY);
    t.host.Advance(9000);
    t.frame.ChangeUserStatus(0, US_READY);  // the fifth restarts the ten seconds
    t.host.Advance(9000);
    EXPECT_TRUE(t.frame.SentSubs().empty());
    t.host.Advance(1000);
    EXPECT_EQ(t.frame.SentSubs(), (std::vector<WORD>{SUB_C_READY_TIMEOUT}));
    // The time-out fires once and does not repeat.
    t.host.Advance(30000);
    EXPECT_EQ(t.frame.SentSubs().size(), 1u);
}

TEST(GameClientDlgFrameEventsTest, WatchersStatusEventsNeverCount) {
    DialogHarness t;
    tagUserData watcher = platform::MakeUser(3000, 0, "watcher", {}, 0, US_READY);
    // Five events are more than the four that would start the time-out. The last argument marks
    // the user as a watcher, so his US_READY status must not count.
    for (int i = 0; i < 5; ++i)
        t.dialog->OnEventUserStatus(&watcher, 0, true);
    EXPECT_EQ(t.dialog->GetReadyCount(), 0);
}

TEST(GameClientDlgFrameEventsTest, APlayerComingOrGoingResetsTheHistoryNames) {
    DialogHarness t;
    tagHistoryInfo history;
    // Any non-zero count would do here. It makes the reset visible, since a cleared history reads
    // 0.
    history.nGameCount = 3;
    t.dialog->GetView().m_HistoryInfo.SetData(history, 1, {});
    t.frame.EnterUser(platform::MakeUser(77, 2, "newcomer"));
    EXPECT_EQ(t.dialog->GetView().m_HistoryInfo.GetHistoryInfo().nGameCount, 0);

    // Not at a TV table, and not for a watcher.
    t.dialog->GetView().m_HistoryInfo.SetData(history, 1, {});
    // Two events follow, each for a different reason to keep the history: a watcher enters at an
    // ordinary table, then a player leaves at a TV table. The count is checked once after both, so
    // a reset by either would show.
    t.frame.EnterUser(platform::MakeUser(78, 2, "watcher"), true);
    Access::SetTableMode(*t.dialog, TABLE_MODE_TV);
    t.frame.LeaveUser(platform::MakeUser(77, 2, "newcomer"));
    EXPECT_EQ(t.dialog->GetView().m_HistoryInfo.GetHistoryInfo().nGameCount, 3);
}

TEST(GameClientDlgFrameEventsTest, OnStartClearsTheTableAndAsksToBeReady) {
    DialogHarness t;
    CGameClientView& view = t.dialog->GetView();
    // Everything the start should clear is first put into the opposite state. Otherwise the checks
    // below would also pass on a fresh view.
    view.m_btStart.SetVisible(true);
    view.m_EndInfo.Show(true);
    view.m_dwShowCard[0][2] = 0x25;
    view.SetCardCount(1, 20);
    view.m_ChooseMode.SetVisible(true);
    t.dialog->SendMessage(WM_START, 0, 0);

    EXPECT_EQ(t.frame.ReadyRequests().size(), 1u);
    EXPECT_FALSE(view.m_btStart.IsVisible());
    EXPECT_FALSE(view.m_EndInfo.IsVisible());
    EXPECT_FALSE(view.m_ChooseMode.IsVisible());
    // 0xFFFFFFFF marks an empty slot of the shown cards, and 0 would not do as the cleared value.
    EXPECT_EQ(view.m_dwShowCard[0][2], 0xFFFFFFFFu);
    EXPECT_EQ(view.GetCardCount(1), 0);
    ASSERT_EQ(t.frame.Chat().size(), 1u);
    EXPECT_EQ(t.frame.Chat()[0].color, 0xBBu);
    // The idle close, the automatic ready and the ready clock stop.
    using Kind = platform::FakeGameFrame::TimerEvent::Kind;
    EXPECT_EQ(t.frame.TimerEvents(),
              (std::vector<platform::FakeGameFrame::TimerEvent>{{Kind::Kill, 0, GT_IDLE_CLOSE, 0},
                                                                {Kind::Kill, 0, GT_AUTO_READY, 0},
                                                                {Kind::Kill, 0, GT_READY, 0}}));

    // Paused: nothing at all; a watcher clears but does not ask.
    t.frame.ClearRecords();
    // With the game timers off the start is ignored as a whole. The start button staying visible
    // proves that even the clearing did not run.
    Access::SetGameTimerOn(*t.dialog, false);
    view.m_btStart.SetVisible(true);
    t.dialog->SendMessage(WM_START, 0, 0);
    EXPECT_TRUE(t.frame.ReadyRequests().empty());
    EXPECT_TRUE(t.frame.TimerEvents().empty());
    EXPECT_TRUE(view.m_btStart.IsVisible());

    DialogHarness watcher(1, true);
    watcher.dialog->SendMessage(WM_START, 0, 0);
    EXPECT_TRUE(watcher.frame.ReadyRequests().empty());
}

TEST(GameClientDlgFrameEventsTest, ContinueSendsTheRequestAndClosesLeaveOnlyCloses) {
    DialogHarness t;
    // The first parameter decides: 1 sends the continue request and then closes, 0 closes without
    // a request.
    t.dialog->SendMessage(WM_CONTINUE_GAME, 1, 0);
    // The close is posted and not carried out inside SendMessage, so the queue must be drained
    // before the frame can show a request.
    t.host.DrainPosted();
    EXPECT_EQ(t.frame.ContinueRequests(), (std::vector<std::pair<WORD, WORD>>{{1, 3}}));
    EXPECT_EQ(t.frame.CloseRequests(), 1);

    t.dialog->SendMessage(WM_CONTINUE_GAME, 0, 0);
    t.host.DrainPosted();
    EXPECT_EQ(t.frame.ContinueRequests().size(), 1u);
    // The records are not cleared between the two halves, so this is the total of both closes.
    EXPECT_EQ(t.frame.CloseRequests(), 2);
    EXPECT_TRUE(t.dialog->IsWindow());
}

TEST(GameClientDlgFrameEventsTest, CloseTriggersAllReachTheFramesClosePath) {
    // Each trigger posts WM_CLOSE; the frame records one close request and the window stays
    // until the frame closes it.
    struct Trigger {
        const char* name;
        // A plain function pointer is enough, because the lambdas capture nothing and take the
        // dialog as their argument.
        void (*fire)(CGameClientDlg&);
    };
    const Trigger triggers[] = {
        {"CloseGameWindow", [](CGameClientDlg& d) { d.CloseGameWindow(); }},
        {"quit button", [](CGameClientDlg& d) { d.SendMessage(WM_CLOSE); }},
        {"leave button", [](CGameClientDlg& d) { d.SendMessage(WM_CONTINUE_GAME, 0, 0); }},
        {"idle clock", [](CGameClientDlg& d) { d.OnGameTimer(1, 0, GT_IDLE_CLOSE); }},
        {"ready clock", [](CGameClientDlg& d) { d.OnGameTimer(1, 0, GT_READY); }},
    };
    for (const Trigger& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        // A new harness per trigger makes the count of exactly one meaningful.
        DialogHarness t;
        trigger.fire(*t.dialog);
        t.host.DrainPosted();
        EXPECT_EQ(t.frame.CloseRequests(), 1);
        EXPECT_TRUE(t.dialog->IsWindow());
    }
}

}  // namespace
