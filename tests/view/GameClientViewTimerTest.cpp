// The view's timers on the headless clock.

#include <gtest/gtest.h>

#include "ViewHarness.h"
#include "view/GameMessages.h"
#include "widgets/CartData.h"

namespace {

class ViewTimerTest : public ::testing::Test {
protected:
    PlainResources res;
    ViewHarness h{res.Folder()};
    CGameClientView& v = *h.view;
};

TEST_F(ViewTimerTest, ShakeStepsFiveTicksAndComesToRest) {
    v.m_nShakeSpace = 5;
    v.m_ptShakeSrc = v.m_ptShakeOrigin = CPoint(6, 6);
    v.StartShake();
    std::vector<CPoint> origins;
    for (int i = 0; i < 5; ++i) {
        h.host.Advance(40);
        origins.push_back(v.GetShakeOrigin());
    }
    // The fifth tick moves once more and rests at once.
    EXPECT_EQ(origins, (std::vector<CPoint>{{1, 6}, {6, 6}, {6, 1}, {6, 6}, {6, 6}}));
    EXPECT_EQ(v.m_nShakeStep, 0);
    h.host.Advance(400);
    EXPECT_EQ(v.GetShakeOrigin(), CPoint(6, 6));

    // Stopped half way it rests at once; a restart keeps counting the steps.
    v.StartShake();
    h.host.Advance(40);
    v.StartShake();
    h.host.Advance(40);
    EXPECT_EQ(v.GetShakeOrigin(), CPoint(6, 6));
    EXPECT_EQ(v.m_nShakeStep, 2);
    h.host.Advance(40);
    EXPECT_EQ(v.GetShakeOrigin(), CPoint(6, 1));
    v.StopShake();
    EXPECT_EQ(v.GetShakeOrigin(), CPoint(6, 6));
    EXPECT_EQ(v.m_nShakeStep, 0);
}

TEST_F(ViewTimerTest, TributeAnimationFinishesOnceWithItsPhase) {
    v.SetTributePhase(2);
    v.StartTributeAnimation();
    h.host.Advance(40 * 49);
    EXPECT_TRUE(h.Sent().empty());
    EXPECT_EQ(v.m_cbTributeTick, 49);
    h.host.Advance(40);
    EXPECT_EQ(h.Sent(), (std::vector<ReceivedMessage>{{WM_TRIBUTE_FINISH, 2, 0}}));
    EXPECT_EQ(v.m_cbTributeTick, 0);
    h.host.Advance(400);
    EXPECT_EQ(h.Sent().size(), 1u);

    h.ClearSent();
    v.StartTributeAnimation();
    h.host.Advance(400);
    v.StopTributeAnimation();
    h.host.Advance(4000);
    EXPECT_TRUE(h.Sent().empty());
    EXPECT_EQ(v.m_cbTributeTick, 0);
}

TEST_F(ViewTimerTest, TributeDisplayEndsThreeSecondsAfterItIsDone) {
    v.SetTributeState(1, 1);
    v.SetTributePhase(3);
    h.host.Advance(2999);
    EXPECT_EQ(v.GetTributePhase(), 3);
    h.host.Advance(1);
    EXPECT_EQ(v.GetTributePhase(), 0);
    EXPECT_EQ(v.m_cbTributeState[1], 0);
}

TEST_F(ViewTimerTest, TipAndNoticeExpire) {
    v.ShowTipMessage("请出牌");
    h.frame.ClearRecords();
    h.host.Advance(2000);
    EXPECT_EQ(v.m_bShowTip, 0);
    EXPECT_EQ(h.frame.RepaintCount(), 0);  // gone with the next paint, not by its own

    v.m_dwTableMode = 4;
    v.ShowNotice("座位已更换");
    h.host.Advance(100 * 29);
    EXPECT_EQ(v.m_bShowNotice, 1);
    h.host.Advance(100);
    EXPECT_EQ(v.m_bShowNotice, 0);
    // An empty notice stops the count but keeps the flag.
    v.ShowNotice("又一次");
    v.ShowNotice("");
    h.host.Advance(5000);
    EXPECT_EQ(v.m_bShowNotice, 1);
}

TEST_F(ViewTimerTest, ReplayClocksCountDownUnlessPaused) {
    v.SetReplayMode(true);
    v.SetReplayClock(1, 3, true);
    h.host.Advance(1000);
    EXPECT_EQ(v.m_cbReplayClock[1], 2);
    v.SetReplayPause(true);
    h.host.Advance(5000);
    EXPECT_EQ(v.m_cbReplayClock[1], 2);
    v.SetReplayPause(false);
    h.host.Advance(5000);
    EXPECT_EQ(v.m_cbReplayClock[1], 0);
    v.SetReplayClock(1, 3, false);
    v.SetReplayMode(false);
    h.host.Advance(5000);
    EXPECT_EQ(v.m_cbReplayClock[1], 3);
}

// Nothing wakes the loop while no clock counts down: at rest, paused, or run down to zero.
TEST_F(ViewTimerTest, ReplayClockTimerRunsOnlyWhileAClockCountsDown) {
    const auto idle = [&] { return !h.host.Loop().NextTimerDue().has_value(); };
    v.SetReplayMode(true);
    EXPECT_TRUE(idle());
    v.SetReplayClock(2, 2, true);
    EXPECT_FALSE(idle());
    v.SetReplayPause(true);
    EXPECT_TRUE(idle());
    v.SetReplayPause(false);
    h.host.Advance(2000);
    EXPECT_EQ(v.m_cbReplayClock[2], 0);
    EXPECT_TRUE(idle());
}

TEST(ViewSpriteTimerTest, SpriteTickRepaintsOnlyWhileAnAnimationRuns) {
    // The built resource folder holds the sprite list, loaded at the first layout.
    ViewHarness h(MORVELT_RESOURCE_DIR);
    CGameClientView& v = *h.view;
    ASSERT_GT(v.m_CartManager.GetCount(), 4);
    h.frame.ClearRecords();
    // Nothing playing: no timer at all, so the loop sleeps.
    EXPECT_FALSE(h.host.Loop().NextTimerDue().has_value());
    h.host.Advance(200);
    EXPECT_EQ(h.frame.RepaintCount(), 0);
    v.m_CartManager.Play(4);  // a bomb at the top seat's point
    const std::uint64_t firstTick = h.host.Loop().NowMs() + 20;
    h.host.Advance(10);
    v.m_CartManager.Play(4);  // a restart keeps the tick's phase
    EXPECT_EQ(h.host.Loop().NextTimerDue(), firstTick);
    h.host.Advance(190);
    EXPECT_GT(h.frame.RepaintCount(), 0);
    EXPECT_EQ(v.m_CartManager.Find(4)->m_ptSrc, v.m_ptCartBomb[0]);
    // Once the last animation stops, the next tick is the last one.
    v.m_CartManager.StopAll();
    h.host.Advance(20);
    EXPECT_FALSE(h.host.Loop().NextTimerDue().has_value());
}

}  // namespace
