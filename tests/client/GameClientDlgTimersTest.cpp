// Game timers started and stopped through the dialog, the count-down panels and what a clock
// running out does, and the window timers' ticks.

#include <gtest/gtest.h>

#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"

namespace {

using Access = GameClientDlgTestAccess;
using TimerEvent = platform::FakeGameFrame::TimerEvent;

// Builds the event expected from a started clock; the length is in seconds, while StartGameTimer
// takes milliseconds.
TimerEvent Set(WORD chair, UINT id, UINT seconds) {
    return {TimerEvent::Kind::Set, chair, id, seconds};
}
// Whole events are compared, so a recorded kill must carry chair 0 and length 0 too.
TimerEvent Kill(UINT id) {
    return {TimerEvent::Kind::Kill, 0, id, 0};
}

TEST(GameClientDlgTimersTest, StartGameTimerTakesWholeSecondsOfTheSceneLength) {
    DialogHarness t;
    CGameClientDlg& d = *t.dialog;
    // A length of 0 in StartGameTimer falls back on this stored one: 15500 ms gives 15 seconds. A
    // length passed in goes first, and 9999 ms is cut to 9 seconds, not rounded to 10. The call
    // with id 11 leaves no event.
    Access::SetTimerElapse(d, GT_OUT_CARD, 15500);
    d.StartGameTimer(GT_OUT_CARD, 2, 0);
    d.StartGameTimer(GT_OUT_CARD, 2, 9999);
    d.StartGameTimer(11, 2, 5000);  // outside 0..10
    EXPECT_EQ(t.frame.TimerEvents(),
              (std::vector<TimerEvent>{Set(2, GT_OUT_CARD, 15), Set(2, GT_OUT_CARD, 9)}));

    // While the server pauses the game no clock starts, but the fixed ones still do.
    t.frame.ClearRecords();
    // The flag holds back StartGameTimer alone; SetGameTimerSeconds does not look at it and passes
    // its 60 on as seconds.
    Access::SetGameTimerOn(d, false);
    d.StartGameTimer(GT_OUT_CARD, 2, 0);
    d.SetGameTimerSeconds(1, GT_IDLE_CLOSE, 60);
    EXPECT_EQ(t.frame.TimerEvents(), (std::vector<TimerEvent>{Set(1, GT_IDLE_CLOSE, 60)}));

    // The stored length comes back in milliseconds, uncut. An id outside the table gets 1000
    // instead of a read past its ends.
    EXPECT_EQ(d.GetTimerElapse(GT_OUT_CARD), 15500u);
    EXPECT_EQ(d.GetTimerElapse(11), 1000u);
    EXPECT_EQ(d.GetTimerElapse(-1), 1000u);
    // The upper bound is exclusive: 1 means below the range, 2 means at or above its end, 0 means
    // inside. With bounds 0 and 11, the value 10 still fits and 11 does not.
    EXPECT_EQ(CGameClientDlg::CheckRange(-1, 0, 11), 1);
    EXPECT_EQ(CGameClientDlg::CheckRange(11, 0, 11), 2);
    EXPECT_EQ(CGameClientDlg::CheckRange(10, 0, 11), 0);
}

TEST(GameClientDlgTimersTest, KillGameTimersReachesZeroToTenOnly) {
    DialogHarness t;
    CGameClientDlg& d = *t.dialog;
    // The ids 1, 6, 7 and 8 lie within 0 to 10, yet naming one of them alone kills nothing. GT_ALL
    // below does reach them.
    for (const WORD id : {1, 6, 7, 8, 11, 209, 214})
        d.KillGameTimers(id);
    EXPECT_TRUE(t.frame.TimerEvents().empty());
    for (const WORD id : {2, 3, 4, 5, 9, 10})
        d.KillGameTimers(id);
    EXPECT_EQ(t.frame.TimerEvents(),
              (std::vector<TimerEvent>{Kill(2), Kill(3), Kill(4), Kill(5), Kill(9), Kill(10)}));
    t.frame.ClearRecords();
    d.KillGameTimers(GT_ALL);
    std::vector<TimerEvent> all;
    for (UINT id = 0; id <= 10; ++id)
        all.push_back(Kill(id));
    EXPECT_EQ(t.frame.TimerEvents(), all);
}

TEST(GameClientDlgTimersTest, ReadyClockRunningOutByTableMode) {
    struct Case {
        DWORD mode;
        bool watcher;
        std::size_t readies;
        int closes;
    };
    const Case cases[] = {
        {TABLE_MODE_TV, false, 1, 0},      // presses ready
        {TABLE_MODE_MATCH, false, 1, 0},   // presses ready
        {TABLE_MODE_NORMAL, false, 0, 1},  // leaves the table
        {TABLE_MODE_PELMO, false, 0, 1},  {TABLE_MODE_PELMO_2, false, 0, 1},
        {TABLE_MODE_PELMO, true, 0, 0},  // a watcher only sees the clock
        {TABLE_MODE_TV, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " watcher " << c.watcher);
        DialogHarness t(1, c.watcher);
        Access::SetTableMode(*t.dialog, c.mode);
        // A tick with 3 seconds left must change nothing; the tick at 0 acts. The counts below
        // would come out too high if both did.
        EXPECT_TRUE(t.dialog->OnGameTimer(1, 3, GT_READY));
        EXPECT_TRUE(t.dialog->OnGameTimer(1, 0, GT_READY));
        // Posted messages are delivered before counting, so a close that the clock posts is
        // included.
        t.host.DrainPosted();
        EXPECT_EQ(t.frame.ReadyRequests().size(), c.readies);
        EXPECT_EQ(t.frame.CloseRequests(), c.closes);
    }
}

TEST(GameClientDlgTimersTest, CountDownPanelsAndTheIdleClose) {
    DialogHarness t;
    CGameClientView& view = t.dialog->GetView();
    // Two panels are shown and the third stays hidden, so one tick can show which panels take the
    // seconds and which ignore them.
    view.m_EndInfo.Show(true);
    view.m_TreasureEndInfo.Show(true);
    t.dialog->OnGameTimer(1, 7, GT_AUTO_READY);
    EXPECT_EQ(view.m_EndInfo.GetCountdown(), 7);
    EXPECT_EQ(view.m_TreasureEndInfo.GetCountdown(), 0);  // the automatic ready leaves it
    EXPECT_EQ(view.m_PelmoEndInfo.GetCountdown(), 0);     // hidden panels show nothing
    // Unlike the automatic ready, the ready clock and the idle clock also feed the treasure panel.
    t.dialog->OnGameTimer(1, 6, GT_READY);
    EXPECT_EQ(view.m_TreasureEndInfo.GetCountdown(), 6);
    t.dialog->OnGameTimer(1, 5, GT_IDLE_CLOSE);
    EXPECT_EQ(view.m_TreasureEndInfo.GetCountdown(), 5);
    EXPECT_EQ(t.frame.CloseRequests(), 0);

    // At 0 the clock is killed first, so it cannot ask for a second close; the request itself is
    // counted after the posted messages have run.
    t.dialog->OnGameTimer(1, 0, GT_IDLE_CLOSE);
    EXPECT_EQ(t.frame.TimerEvents(), (std::vector<TimerEvent>{Kill(GT_IDLE_CLOSE)}));
    t.host.DrainPosted();
    EXPECT_EQ(t.frame.CloseRequests(), 1);
    EXPECT_TRUE(t.dialog->IsWindow());  // the frame closes it, not the dialog
}

TEST(GameClientDlgTimersTest, TheAutomaticReadyAtZeroPressesReadyForAPlayer) {
    DialogHarness t;
    t.dialog->OnGameTimer(1, 0, GT_AUTO_READY);
    // No posted messages are drained here: the ready request is made within the tick itself.
    EXPECT_EQ(t.frame.ReadyRequests().size(), 1u);
    DialogHarness watcher(1, true);
    watcher.dialog->OnGameTimer(1, 0, GT_AUTO_READY);
    EXPECT_TRUE(watcher.frame.ReadyRequests().empty());
}

TEST(GameClientDlgTimersTest, OneShotWindowTimersActOnce) {
    DialogHarness t;
    t.dialog->SetTimer(IDT_AUTO_PASS, kAutoPassMs);
    t.dialog->SetTimer(IDT_READY_TIMEOUT, kReadyTimeoutMs);
    t.host.Advance(kAutoPassMs);
    EXPECT_EQ(t.frame.SentSubs(), (std::vector<WORD>{SUB_C_PASS_CARD}));
    // Three more periods pass, yet each command was sent once, so both timers stop themselves at
    // their first tick.
    t.host.Advance(kReadyTimeoutMs * 3);
    EXPECT_EQ(t.frame.SentSubs(), (std::vector<WORD>{SUB_C_PASS_CARD, SUB_C_READY_TIMEOUT}));

    // The selection tip with the right move button hidden only repaints.
    CGameClientView& view = t.dialog->GetView();
    // With the button hidden, two periods leave the flags at 0.
    view.m_btMoveR.SetVisible(false);
    view.m_wTipFlags = 0;
    t.dialog->SetTimer(IDT_SELECT_TIP, kSelectTipMs);
    t.host.Advance(kSelectTipMs * 2);
    EXPECT_EQ(view.m_wTipFlags, 0);
    view.m_btMoveR.SetVisible(true);
    // Visible but disabled is the state that brings up the tip: flag 2, placed at the button's
    // right edge and 9 pixels above its top.
    view.m_btMoveR.Enable(false);
    t.dialog->SetTimer(IDT_SELECT_TIP, kSelectTipMs);
    t.host.Advance(kSelectTipMs);
    EXPECT_EQ(view.m_wTipFlags, 2);
    EXPECT_EQ(view.m_ptTip,
              CPoint(view.m_btMoveR.GetRect().right, view.m_btMoveR.GetRect().top - 9));
}

}  // namespace
