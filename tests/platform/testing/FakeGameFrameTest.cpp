/*
 * Drives a FakeGameFrame and a RecordingDialog against each other in both directions. Calls made
 * on the dialog end up in the frame's lists, and events delivered by the frame end up in the
 * dialog's log. Game timers run on the host's virtual time, so a test moves them with Advance or
 * fires one directly. Posted messages take effect when the host drains its queue.
 */
#include "platform/testing/FakeGameFrame.h"

#include <gtest/gtest.h>

#include "platform/frame/RecordingDialog.h"
#include "platform/windowing/HeadlessHost.h"

namespace {

using namespace platform;
using frametest::RecordingDialog;

class FakeGameFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame.SeatFourPlayers(1);
        ASSERT_TRUE(frame.Open(dialog));
        // Opening the dialog may already log entries; each test starts from an empty log.
        dialog.log.clear();
    }
    // Declared first, so the host is built before the dialog and frame and destroyed after them.
    HeadlessHost host;
    RecordingDialog dialog;
    FakeGameFrame frame;
};

TEST_F(FakeGameFrameTest, RecordsWhatTheDialogSendsAndShows) {
    const BYTE pay[12] = {1, 0, 0, 0, 2, 0, 0, 0, 0x21, 0, 5, 0};
    dialog.SendData(4, pay, sizeof(pay));
    dialog.SendData(3);
    // The form with two numbers is a continue request: it shows up in ContinueRequests as {1, 3}
    // and not among the subs sent.
    dialog.SendData(1, 3);
    dialog.SendUserReady(nullptr, 0);
    dialog.InsertSystemString("系统");
    dialog.InsertGeneralString("聊天", 0xBB, true);
    dialog.AllowUserLookon(0, true);
    dialog.ActiveGameFrame();
    dialog.ExpandFrameControl(true);
    dialog.GetGameFrameView()->UpdateGameView(nullptr);
    dialog.PostMessage(WM_CLOSE);
    // The posted WM_CLOSE is handled here, before CloseRequests is checked.
    host.DrainPosted();

    EXPECT_EQ(frame.SentData(),
              (std::vector<FakeGameFrame::Sent>{{4, std::vector<BYTE>(pay, pay + 12)}, {3, {}}}));
    EXPECT_EQ(frame.SentSubs(), (std::vector<WORD>{4, 3}));
    EXPECT_EQ(frame.ContinueRequests(), (std::vector<std::pair<WORD, WORD>>{{1, 3}}));
    EXPECT_EQ(frame.ReadyRequests().size(), 1u);
    EXPECT_EQ(frame.Chat(), (std::vector<ChatLine>{{ChatLine::Kind::System, "系统", 0, true},
                                                   {ChatLine::Kind::General, "聊天", 0xBB, true}}));
    EXPECT_EQ(frame.LookonCalls(), (std::vector<FakeGameFrame::LookonCall>{{0, true}}));
    EXPECT_TRUE(frame.IsAllowUserLookon());
    EXPECT_EQ(frame.ActivateCount(), 1);
    EXPECT_EQ(frame.ExpandCalls(), (std::vector<bool>{true}));
    EXPECT_EQ(frame.RepaintCount(), 1);
    EXPECT_EQ(frame.CloseRequests(), 1);
    EXPECT_TRUE(dialog.IsWindow());  // recorded, not acted on
}

TEST_F(FakeGameFrameTest, UsersSeatsAndFlagsAsTheTestSetsThem) {
    EXPECT_EQ(dialog.GetMeChairID(), 1);
    // With the own chair at 1, chair 1 is shown at view position 2 and chair 3 at position 0. That
    // is why the view's user 0 below is player3.
    EXPECT_EQ(dialog.SwitchViewChairID(1), 2);
    EXPECT_EQ(dialog.SwitchViewChairID(3), 0);
    EXPECT_STREQ(dialog.GetUserData(3)->szName, "player3");
    EXPECT_STREQ(dialog.GetGameFrameView()->GetUserInfo(0)->szName, "player3");
    // Four players fill chairs 0 to 3, so chair 4 yields null, just like a chair whose user was
    // removed.
    EXPECT_EQ(dialog.GetUserData(4), nullptr);
    frame.RemoveUserAt(3);
    EXPECT_EQ(dialog.GetUserData(3), nullptr);

    FakeGameFrame watching;
    RecordingDialog other;  // no window: queries need none
    watching.Bind(&other);
    watching.SeatFourPlayers(0, true);
    watching.SetAllowLookonFlag(true);
    EXPECT_TRUE(other.IsLookonMode());
    EXPECT_TRUE(other.IsAllowLookon());
    EXPECT_EQ(other.GetMeChairID(), 0);
}

TEST_F(FakeGameFrameTest, DeliversAsTheFrameWouldAndCountsTimersDownOnVirtualTime) {
    frame.EnterUser(MakeUser(7, 0, "newcomer"));
    frame.ChangeUserStatus(0, US_READY);
    EXPECT_TRUE(frame.DeliverScene(0, {1, 2, 3}));
    EXPECT_TRUE(frame.DeliverGameMessage(102, {9}));
    frame.ChangeLookonPermission(false);
    // The last number of a scene or game entry is the byte count: three bytes for the scene, one
    // for message 102.
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"enter newcomer 0", "status newcomer 0 3",
                                                    "scene 0 player 3", "game 102 1", "lookon"}));
    EXPECT_EQ(dialog.lastData, (std::vector<BYTE>{9}));

    dialog.log.clear();
    // Chair 1, timer 3, two seconds. The view shows them at position 2, where chair 1 sits.
    dialog.SetGameTimer(1, 3, 2);
    dialog.SetGameTimer(2, 209, 60);
    dialog.KillGameTimer(209);
    EXPECT_EQ(dialog.GetGameFrameView()->GetUserTimer(2), 2);
    // Two seconds give two ticks carrying the seconds left, 1 and then 0. Timer 209 was killed
    // before any time passed and logs nothing.
    host.Advance(2000);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"timer 1 1 3", "timer 1 0 3"}));
    using E = FakeGameFrame::TimerEvent;
    EXPECT_EQ(frame.TimerEvents(), (std::vector<E>{{E::Kind::Set, 1, 3, 2},
                                                   {E::Kind::Set, 2, 209, 60},
                                                   {E::Kind::Kill, 0, 209, 0}}));

    dialog.log.clear();
    dialog.SetGameTimer(0, 214, 3);
    // Firing by hand delivers one tick without advancing the clock, so 3 seconds become 2. An id
    // that isn't running returns false.
    EXPECT_TRUE(frame.FireGameTimer(214));
    EXPECT_FALSE(frame.FireGameTimer(999));
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"timer 0 2 214"}));
}

// A test may answer a message with another from inside the handler: that one waits until the
// handler has returned and arrives with its own bytes, though the caller's vector is gone.
TEST_F(FakeGameFrameTest, AMessageDeliveredInsideAHandlerArrivesAfterIt) {
    // Starts true, so the later check for false also proves that the handler ran and that both
    // nested deliveries returned false.
    bool nested = true;
    dialog.onGame = [&](WORD sub) {
        if (sub == 101) {
            nested = frame.DeliverGameMessage(102, std::vector<BYTE>{4, 5, 6});
            nested = nested || frame.DeliverScene(3, std::vector<BYTE>(40, 7));
            dialog.log.push_back("handler done");
        }
    };
    EXPECT_TRUE(frame.DeliverGameMessage(101, {1}));
    EXPECT_FALSE(nested);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"game 101 1", "handler done", "game 102 3",
                                                    "scene 3 player 40"}));
    // The scene came last, so its 40 bytes are what remains, not the three of message 102.
    EXPECT_EQ(dialog.lastData, std::vector<BYTE>(40, 7));
}

}  // namespace
