/*
 * Tests the game frame without a socket: the application is given a loopback link, and the test
 * pushes into it what a server would send. RecordingDialog writes each call it gets as one line of
 * text, and HeadlessHost supplies a clock that moves only when a test advances it. A test
 * therefore pushes frames, advances the clock so that the frame polls the link, and then compares
 * the dialog's lines, the frames sent, the chat and the link's state. InitInstance has to come
 * first, since it creates both the dialog and the link.
 */
#include "platform/frame/GameFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/frame/GameFrameApp.h"
#include "platform/frame/LoopbackLink.h"
#include "platform/frame/RecordingDialog.h"
#include "platform/system/Log.h"
#include "platform/system/Paths.h"
#include "platform/windowing/HeadlessHost.h"

namespace {

using namespace platform;
using frametest::RecordingDialog;

// A user record with only the fields these tests look at; a player sits unless another status is
// given.
tagUserData User(DWORD id, WORD chair, const char* name, BYTE status = US_SIT) {
    tagUserData u;
    u.dwUserID = id;
    u.wChairID = chair;
    u.cbUserStatus = status;
    SetUserText(u.szName, name);
    return u;
}

// The application over a loopback link; the test plays the server.
class LoopbackApp : public CGameFrameApp {
public:
    // welcome: the server answers the hello at once with our protocol version; holdConnecting:
    // the connection is never made.
    explicit LoopbackApp(DWORD me, bool welcome = true, bool holdConnecting = false)
        : m_me(me), m_welcome(welcome), m_holdConnecting(holdConnecting) {}
    // The base class receives the pointer, and the copy kept here lets a test read the dialog's
    // log and set its handlers.
    CGameFrameDlg* CreateGameFrameDlg() override { return dialog = new RecordingDialog; }
    // Called during InitInstance. The plain pointer is taken before the link is moved into the
    // frame, because the unique_ptr is empty afterwards.
    std::unique_ptr<GameFrame> CreateFrame() override {
        auto owned = std::make_unique<LoopbackLink>();
        link = owned.get();
        // Set before the frame exists, so the frame never sees this link connected.
        link->HoldConnecting(m_holdConnecting);
        if (m_welcome) {
            // The welcome waits in the link until the first poll. Its payload is the version in
            // four bytes, low byte first.
            link->Push(FK_WELCOME, 0, {kProtocolVersion, 0, 0, 0});
        }
        return std::make_unique<GameFrame>(std::move(owned), m_me);
    }

    RecordingDialog* dialog = nullptr;
    // The frame owns the link, so this pointer is good only while the frame lives. The tests read
    // it before they call ExitInstance.
    LoopbackLink* link = nullptr;
    // The frame's log lines while the application lives.
    platform::LogCapture log;

private:
    // Kept from the constructor because CreateFrame runs only later, when InitInstance asks for
    // the frame.
    DWORD m_me;
    bool m_welcome;
    bool m_holdConnecting;
};

class GameFrameTest : public ::testing::Test {
protected:
    // A failed assertion here makes the test framework skip the test body, so no test runs with a
    // null link.
    void SetUp() override { ASSERT_TRUE(app.InitInstance()); }
    void Step(std::uint64_t ms = 10) { host.Advance(ms); }
    // Puts users 10 to 13 on chairs 0 to 3, which makes the local user 12 the one named me on
    // chair 2. One step delivers all four records, and each adds an enter line to the log.
    void SeatFour() {
        const char* names[] = {"east", "south", "me", "north"};
        for (WORD c = 0; c < 4; ++c) {
            app.link->Push(FK_USER_ENTER, 0, EncodeUser(User(10 + c, c, names[c]), false));
        }
        Step();
    }
    GameFrame& Frame() { return *app.GetFrame(); }
    std::vector<std::string>& Log() { return app.dialog->log; }

    // Declared before the application, so the host is there when the application starts and
    // outlives it at the end.
    HeadlessHost host;
    LoopbackApp app{12};  // user 12 sits at chair 2
};

TEST_F(GameFrameTest, OpensTheTableInTheOrderTheGameNeeds) {
    // These lines are there before the clock has moved at all: opening the table does not wait for
    // the server.
    EXPECT_EQ(Log(), (std::vector<std::string>{"dialog.ctor", "view.OnCreate main=dialog",
                                               "InitGameFrame", "view.Layout 1024x768"}));
    EXPECT_EQ(AfxGetMainWnd(), app.dialog);
    // We said who we are.
    const auto sent = app.link->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // The hello goes out during InitInstance. Its token is empty because the session variable is
    // not set here.
    EXPECT_EQ(sent[0], (FrameRecord{FK_HELLO, 0, *EncodeHello(12, "")}));
    // Protocol version, reserved, client version, user id, an empty token.
    EXPECT_EQ(sent[0].payload, (std::vector<BYTE>{2, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 0, 0}));

    Log().clear();
    const char* names[] = {"east", "south", "me", "north"};
    for (WORD c = 0; c < 4; ++c) {
        app.link->Push(FK_USER_ENTER, 0, EncodeUser(User(10 + c, c, names[c]), false));
    }
    // The first payload byte is the watcher flag, and the dialog gets the rest: three bytes
    // pushed, two reported.
    app.link->Push(FK_SCENE, 0, {0, 0xAB, 0xCD});
    app.link->Push(FK_GAME, 101, std::vector<BYTE>(652, 1));
    EXPECT_TRUE(Log().empty());  // nothing arrives before the loop polls
    Step();
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"enter east 0", "enter south 1", "enter me 2",
                                        "enter north 3", "scene 0 player 2", "game 101 652"}));
}

// A server that sends the scene before our own user record: the scene waits for the record.
// A host's side pane given before the start keeps its strip free from the first layout on:
// the view is laid out once, at the width it keeps.
TEST(GameFrameSidePaneTest, APaneGivenBeforeTheStartLaysTheViewOutOnce) {
    HeadlessHost host;
    LoopbackApp app{12};
    // Has to come before InitInstance, which makes the first layout. 1024 - 240 leaves 784 for the
    // view.
    app.SetSidePaneWidth(240);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.dialog->log, (std::vector<std::string>{"dialog.ctor", "view.OnCreate main=dialog",
                                                         "InitGameFrame", "view.Layout 784x768"}));
    EXPECT_EQ(app.dialog->GetSidePaneRect(), CRect(784, 0, 1024, 768));
    app.dialog->SetSidePaneWidth(240);  // the pane itself sets it again: nothing moves
    // Still the four opening lines: setting the width it already has causes no second layout.
    EXPECT_EQ(app.dialog->log.size(), 4u);
    app.ExitInstance();
}

TEST_F(GameFrameTest, ScenesWaitForTheLocalUsersRecord) {
    Log().clear();
    app.link->Push(FK_USER_ENTER, 0, EncodeUser(User(10, 0, "east"), false));
    // User 12 has not entered yet, so this scene is held back, and so is the game message behind
    // it.
    app.link->Push(FK_SCENE, 0, {0});
    app.link->Push(FK_GAME, 101, {});
    app.link->Push(FK_SYSTEM_TEXT, 0, {'x'});
    Step();
    EXPECT_EQ(Log(), (std::vector<std::string>{"enter east 0"}));
    EXPECT_EQ(Frame().Chat().size(), 1u);  // texts do not wait
    app.link->Push(FK_USER_ENTER, 0, EncodeUser(User(12, 2, "me"), false));
    app.link->Push(FK_GAME, 102, {});
    Step();
    // Once the local record arrives, the held frames come first and in their old order, then the
    // new message 102. The scene's only byte was its flag, hence size 0.
    EXPECT_EQ(Log(), (std::vector<std::string>{"enter east 0", "enter me 2", "scene 0 player 0",
                                               "game 101 0", "game 102 0"}));
}

TEST_F(GameFrameTest, UsersByChairAndByViewChair) {
    SeatFour();
    EXPECT_EQ(Frame().GetMeChairID(), 2);
    EXPECT_STREQ(Frame().GetMeUserData()->szName, "me");
    for (WORD c = 0; c < 4; ++c) {
        ASSERT_NE(Frame().GetUserData(c), nullptr);
        EXPECT_EQ(Frame().GetUserData(c)->wChairID, c);
    }
    // A chair past the table gives null in the frame as well as in the view, up to the largest
    // 16-bit value.
    for (WORD bad : {WORD{4}, WORD{100}, WORD{0xFFFF}}) {
        EXPECT_EQ(Frame().GetUserData(bad), nullptr);
        EXPECT_EQ(app.dialog->View().GetUserInfo(bad), nullptr);
    }
    // The view's own numbering is used here. With the local user on chair 2, view place 2 is that
    // user and place 0 is east.
    EXPECT_STREQ(app.dialog->View().GetUserInfo(2)->szName, "me");
    EXPECT_STREQ(app.dialog->View().GetUserInfo(0)->szName, "east");
    EXPECT_FALSE(Frame().IsLookonMode());

    // The record of a leaving user is the same as on entering. Afterwards the chair is empty in
    // both the frame and the view.
    app.link->Push(FK_USER_LEAVE, 0, EncodeUser(User(13, 3, "north"), false));
    Step();
    EXPECT_EQ(Log().back(), "leave north 3");
    EXPECT_EQ(Frame().GetUserData(3), nullptr);
    EXPECT_EQ(app.dialog->View().GetUserInfo(3), nullptr);
}

TEST_F(GameFrameTest, WatcherOfAChair) {
    SeatFour();
    tagUserData me = User(12, 1, "me");
    // The user gives up chair 2 as a player first, then enters again with the watcher flag set,
    // now behind chair 1.
    app.link->Push(FK_USER_LEAVE, 0, EncodeUser(User(12, 2, "me"), false));
    app.link->Push(FK_USER_ENTER, 0, EncodeUser(me, true));
    app.link->Push(FK_LOOKON_PERMISSION, 0, {1});
    Step();
    EXPECT_TRUE(Frame().IsLookonMode());
    EXPECT_EQ(Frame().GetMeChairID(), 1);
    // Both south and the watcher have chair 1 in their records. The lookup must find the player,
    // though the watcher entered later.
    EXPECT_STREQ(Frame().GetUserData(1)->szName, "south");  // the player, not the watcher
    EXPECT_TRUE(Frame().IsAllowLookon());
    EXPECT_EQ(Log().back(), "lookon");
}

TEST_F(GameFrameTest, GameTimerTicksEverySecondDownToZeroThenStops) {
    SeatFour();
    Log().clear();
    // The arguments are chair 3, timer id 4 and 3 seconds. The log lines give the chair, the
    // seconds left and the id.
    ASSERT_TRUE(app.dialog->SetGameTimer(3, 4, 3));
    EXPECT_EQ(app.dialog->View().GetUserTimer(Frame().SwitchViewChairID(3)), 3);
    // The first tick comes after a full second, so 999 ms bring nothing and one more brings the
    // tick.
    Step(999);
    EXPECT_TRUE(Log().empty());
    Step(1);
    EXPECT_EQ(app.dialog->View().GetUserTimer(3), 2);
    // Five more seconds pass but only two ticks are left; after the tick at zero the timer is
    // gone.
    Step(5000);
    EXPECT_EQ(Log(), (std::vector<std::string>{"timer 3 2 4", "timer 3 1 4", "timer 3 0 4"}));
    EXPECT_FALSE(Frame().GameTimers().IsRunning(4));
    EXPECT_EQ(app.dialog->View().GetUserTimer(3), 0);
}

TEST_F(GameFrameTest, SeveralTimersReplaceAndKillZeroAsAnOrdinaryId) {
    SeatFour();
    Log().clear();
    // The id here is 0, which must work like any other id and not mean all timers or none.
    app.dialog->SetGameTimer(0, 0, 5);
    app.dialog->SetGameTimer(1, 209, 2);
    app.dialog->SetGameTimer(2, 3, 9);
    Step(500);
    // The same id starts again at 500 ms with one second to run, so it ends at 1500 ms. Timer 209
    // ticks at 1000 and 2000 ms, which puts the line of timer 3 between its two.
    app.dialog->SetGameTimer(2, 3, 1);  // replaces the 9 s count-down, from now
    EXPECT_TRUE(app.dialog->KillGameTimer(0));
    // The second call finds no timer any more and says so. Timer 0 was stopped before its first
    // tick, so it leaves no line in the log.
    EXPECT_FALSE(app.dialog->KillGameTimer(0));
    Step(1500);
    EXPECT_EQ(Log(), (std::vector<std::string>{"timer 1 1 209", "timer 2 0 3", "timer 1 0 209"}));
    EXPECT_EQ(Frame().GameTimers().Count(), 0u);
}

TEST_F(GameFrameTest, ResettingTheTableStopsTheGameTimers) {
    SeatFour();
    app.dialog->SetGameTimer(2, 214, 30);
    app.dialog->SetGameTimer(2, 209, 60);
    Log().clear();
    app.link->Push(FK_RESET_TABLE, 0, {});
    Step();
    EXPECT_EQ(Log(), (std::vector<std::string>{"ResetGameFrame"}));
    EXPECT_EQ(Frame().GameTimers().Count(), 0u);
    // Longer than the 30 s timer and as long as the 60 s one: a timer that survived the reset
    // would have ticked by now.
    Step(60000);
    EXPECT_EQ(Log().size(), 1u);
}

// A frame event asked for while a handler runs waits for the handler to return.
TEST_F(GameFrameTest, DeliveriesNeverNest) {
    SeatFour();
    Log().clear();
    app.dialog->onTimer = [&](WORD, UINT, UINT) {
        // Asked for inside the timer handler. Run at once, its line would come before the
        // handler's own, and the dialog would be entered a second time.
        Frame().ResetTable();
        Log().push_back("handler done");
    };
    app.dialog->SetGameTimer(0, 10, 1);
    Step(1000);
    // A one-second timer ticks once, at zero. The reset comes in the same step, but after the
    // handler has returned.
    EXPECT_EQ(Log(), (std::vector<std::string>{"timer 0 0 10", "handler done", "ResetGameFrame"}));
}

TEST_F(GameFrameTest, SendsGoToTheServerAndNoReplyArrivesInsideTheCall) {
    SeatFour();
    // Taking the list also empties it, so the hello is not counted below.
    app.link->TakeSent();
    app.dialog->onGame = [&](WORD) {
        const BYTE cmd[4] = {1, 2, 3, 4};
        // The log must not grow during SendData. The second game frame is already waiting in the
        // link, and it may not be delivered from inside the call.
        const std::size_t before = Log().size();
        EXPECT_TRUE(app.dialog->SendData(2, cmd, 4));
        EXPECT_EQ(Log().size(), before);
    };
    app.link->Push(FK_GAME, 102, {});
    app.link->Push(FK_GAME, 103, {});
    Step();
    // Without this the handler would still hold references to this test's locals in later
    // deliveries.
    app.dialog->onGame = nullptr;
    app.dialog->SendData(3);
    app.dialog->SendData(1, 3);
    app.dialog->SendUserReady(nullptr, 0);
    app.dialog->AllowUserLookon(0, true);
    EXPECT_TRUE(Frame().IsAllowUserLookon());
    const auto sent = app.link->TakeSent();
    // Two from the handler, which ran once for each game frame, and one from each of the four
    // calls after it.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], (FrameRecord{FK_GAME_COMMAND, 2, {1, 2, 3, 4}}));
    EXPECT_EQ(sent[2], (FrameRecord{FK_GAME_COMMAND, 3, {}}));
    // The two-number form sends another kind of frame: 1 and 3, each as two bytes with the low
    // byte first.
    EXPECT_EQ(sent[3], (FrameRecord{FK_CONTINUE_MATCH, 0, {1, 0, 3, 0}}));
    EXPECT_EQ(sent[4], (FrameRecord{FK_READY, 0, {}}));
    // The user id 0 takes four bytes, and the last byte is the permission.
    EXPECT_EQ(sent[5], (FrameRecord{FK_ALLOW_LOOKON, 0, {0, 0, 0, 0, 1}}));
}

TEST_F(GameFrameTest, HandlerFalseIsLoggedAndTheLinkGoesOn) {
    SeatFour();
    // Makes the handler report failure. That is worth one line in the log, but unlike a malformed
    // frame it does not close the link.
    app.dialog->gameResult = false;
    app.link->Push(FK_GAME, 111, {});
    Step();
    app.dialog->gameResult = true;
    app.link->Push(FK_GAME, 102, {});
    Step();
    ASSERT_EQ(app.log.Lines().size(), 1u);
    EXPECT_NE(app.log.Lines()[0].find("OnGameMessage(111"), std::string::npos);
    EXPECT_EQ(Log().back(), "game 102 0");
    EXPECT_EQ(app.link->GetState(), ServerLink::State::Open);
}

TEST_F(GameFrameTest, BadFramesCloseTheLinkWithOneLogLineAndOneChatLine) {
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        const char* logged;
    };
    // The encoder does not check the chair, so a record with chair 7 can be built; the receiving
    // side has to refuse it.
    auto badUser = EncodeFrame({FK_USER_ENTER, 0, EncodeUser(User(1, 7, "x"), false)});
    // The first case is only a header: its size bytes FF FF announce 65535, so it fails without
    // any payload.
    const Case cases[] = {
        {"too large", {FK_GAME, 0, 101, 0, 0xFF, 0xFF}, "too large"},
        {"unknown kind", EncodeFrame({77, 0, {}}), "unknown kind"},
        {"malformed user", badUser, "chair 7"},
        {"scene without flag", EncodeFrame({FK_SCENE, 103, {}}), "watcher flag"},
    };
    for (const Case& c : cases) {
        // Each case closes its link for good, so each needs an application and a clock of its own.
        HeadlessHost caseHost;
        LoopbackApp caseApp(12);
        ASSERT_TRUE(caseApp.InitInstance());
        caseApp.link->Push(FK_USER_ENTER, 0, EncodeUser(User(12, 2, "me"), false));
        caseHost.Advance(10);
        caseApp.dialog->log.clear();
        caseApp.link->Push(FK_GAME, 102, {});
        // The bad bytes lie between two good frames. Message 102 before them is still delivered,
        // and 103 after them is not.
        caseApp.link->PushBytes(c.bytes);
        caseApp.link->Push(FK_GAME, 103, {});
        // Time enough for several polls: closing must be reported once, not again at each poll.
        caseHost.Advance(50);
        EXPECT_EQ(caseApp.dialog->log, (std::vector<std::string>{"game 102 0"})) << c.name;
        EXPECT_EQ(caseApp.link->GetState(), ServerLink::State::Closed) << c.name;
        ASSERT_EQ(caseApp.log.Lines().size(), 1u) << c.name;
        EXPECT_NE(caseApp.log.Lines()[0].find(c.logged), std::string::npos)
            << caseApp.log.Lines()[0];
        ASSERT_EQ(caseApp.GetFrame()->Chat().size(), 1u) << c.name;
        EXPECT_EQ(caseApp.GetFrame()->Chat()[0].text, kLinkLostText);
        caseApp.ExitInstance();
    }
}

TEST_F(GameFrameTest, LostConnectionIsReportedInTheChat) {
    SeatFour();
    // The text ends at its zero byte, so the chat shows hi without the x.
    app.link->Push(FK_SYSTEM_TEXT, 0, {'h', 'i', 0, 'x'});
    app.link->Drop("the server closed the connection");
    Step();
    // The text sent before the break is still shown, and the notice of the lost link comes after
    // it.
    ASSERT_EQ(Frame().Chat().size(), 2u);
    EXPECT_EQ(Frame().Chat()[0], (ChatLine{ChatLine::Kind::System, "hi", 0, true}));
    EXPECT_EQ(Frame().Chat()[1].text, kLinkLostText);
    EXPECT_EQ(app.log.Lines().size(), 1u);
    // Sending on a closed link fails by its result alone.
    EXPECT_FALSE(app.dialog->SendData(3));
}

TEST_F(GameFrameTest, CloseAsksTheDialogThenLeavesAndDestroysTheWindow) {
    SeatFour();
    app.link->TakeSent();
    // With this the dialog says that the player may not simply leave, so a close counts as
    // fleeing.
    app.dialog->canLeave = false;
    app.dialog->SetGameTimer(2, 3, 10);
    // A close that counts as fleeing asks first: cancelled, the table stays as it was.
    host.QueueMessageBoxAnswer(IDCANCEL);
    app.dialog->PostMessage(WM_CLOSE);
    Step();
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0].text, kLeaveAsFleeingText);
    EXPECT_EQ(host.MessageBoxes()[0].style, MB_OKCANCEL);
    // After Cancel nothing has been sent, the window is open and the timer still runs.
    EXPECT_TRUE(app.link->Sent().empty());
    EXPECT_TRUE(app.dialog->IsWindow());
    EXPECT_EQ(Frame().GameTimers().Count(), 1u);
    // Confirmed, the player leaves as fleeing.
    app.dialog->PostMessage(WM_CLOSE);
    Step();
    // The host keeps a list of all boxes shown, so this is one more than before. No answer was
    // queued for this one, and it counts as confirmed.
    EXPECT_EQ(host.MessageBoxes().size(), 2u);
    const auto sent = app.link->Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The one payload byte tells the server that the player fled; a plain leave carries 0.
    EXPECT_EQ(sent[0], (FrameRecord{FK_LEAVE, 0, {1}}));
    EXPECT_FALSE(app.dialog->IsWindow());
    EXPECT_TRUE(app.IsFinished());
    EXPECT_EQ(Frame().GameTimers().Count(), 0u);
    EXPECT_TRUE(Frame().Chat().empty());  // our own close is no lost connection
    // Only now does the application let go of the dialog; until here its window is destroyed but
    // the object can still be read.
    app.ExitInstance();
    EXPECT_EQ(app.GetMainDialog(), nullptr);
}

// A close that is no flight leaves without a question; the options command reaches the dialog.
TEST_F(GameFrameTest, OptionsCommandAndAPlainCloseAskNothing) {
    SeatFour();
    app.link->TakeSent();
    // Posted, not called, so the command reaches the dialog in the next step, as a menu choice
    // would.
    app.dialog->PostMessage(WM_COMMAND, IDM_GAME_OPTION, 0);
    Step();
    EXPECT_EQ(Log().back(), "OnGameOption");
    app.dialog->PostMessage(WM_CLOSE);
    Step();
    EXPECT_TRUE(host.MessageBoxes().empty());
    // The dialog allows leaving by default here, so the frame is sent with 0 and no box appears.
    EXPECT_EQ(app.link->Sent(), (std::vector<FrameRecord>{{FK_LEAVE, 0, {0}}}));
    EXPECT_FALSE(app.dialog->IsWindow());
    app.ExitInstance();
}

TEST_F(GameFrameTest, RepaintRequestsFromAnotherThreadArePostedToTheUiThread) {
    auto& view = app.dialog->View();
    // Clears what opening the window left to paint, so that the last check counts only this test's
    // repaint.
    host.PaintNow();
    const std::size_t before = view.RepaintRequests();
    std::thread worker([&] {
        view.UpdateGameView(nullptr);
        view.UpdateGameView(nullptr);
    });
    // Joined before the counter is read, so the worker has made both its calls and no longer
    // touches the view.
    worker.join();
    EXPECT_EQ(view.RepaintRequests(), before);  // not touched off the UI thread
    host.DrainPosted();
    // The second call found a post still waiting and added none, so a busy worker cannot fill the
    // queue.
    EXPECT_EQ(view.RepaintRequests(), before + 1);  // the two posts were one
    view.UpdateGameView(nullptr);
    EXPECT_EQ(view.RepaintRequests(), before + 2);
    // Two requests on the UI thread's side, but one paint covers them both.
    EXPECT_EQ(host.PaintNow(), 1u);
}

// A server that does not answer the hello with our version is refused before anything of the
// table reaches the dialog.
TEST(GameFrameLinkTest, AServerOfAnotherVersionIsRefused) {
    // In the first case the welcome names the wrong version; in the second a user record comes
    // where the welcome belongs.
    const std::pair<const char*, FrameRecord> cases[] = {
        {"protocol version 3", {FK_WELCOME, 0, {3, 0, 0, 0}}},
        {"kind 3", {FK_USER_ENTER, 0, EncodeUser(User(12, 2, "me"), false)}},
    };
    for (const auto& [logged, first] : cases) {
        HeadlessHost host;
        // The false keeps the application from pushing its own welcome, so the test's frame is the
        // first the client sees.
        LoopbackApp app(12, false);
        ASSERT_TRUE(app.InitInstance());
        app.dialog->log.clear();
        app.link->Push(first);
        app.link->Push(FK_GAME, 101, {});
        host.Advance(10);
        EXPECT_EQ(app.link->GetState(), ServerLink::State::Closed) << logged;
        // The log was cleared after the opening, so an empty one shows that neither the first
        // frame nor the game message behind it got through.
        EXPECT_TRUE(app.dialog->log.empty()) << logged;
        ASSERT_EQ(app.log.Lines().size(), 1u) << logged;
        EXPECT_NE(app.log.Lines()[0].find(logged), std::string::npos) << app.log.Lines()[0];
        ASSERT_EQ(app.GetFrame()->Chat().size(), 1u) << logged;
        EXPECT_EQ(app.GetFrame()->Chat()[0].text, kVersionRefusedText);
        app.ExitInstance();
    }
}

// Each time-out fires on the virtual clock, closing the link with one log and one chat line,
// and not a millisecond before its time.
TEST(GameFrameLinkTest, TimeOutsCloseTheLinkOnce) {
    struct Case {
        const char* name;
        bool connecting;
        std::vector<BYTE> server;  // bytes the server sends
        std::uint64_t timeoutMs;
        const char* logged;
    };
    const std::vector<BYTE> welcome = EncodeFrame({FK_WELCOME, 0, {kProtocolVersion, 0, 0, 0}});
    std::vector<BYTE> half = welcome;
    // The header announces 10 payload bytes and only 2 follow. The welcome before it is complete,
    // so the partial-frame limit applies and not the one for a missing welcome.
    half.insert(half.end(), {FK_GAME, 0, 101, 0, 10, 0, 1, 2});
    // Connecting and waiting for the welcome share one limit but are logged differently. The idle
    // case gets its welcome and then silence.
    const Case cases[] = {
        {"connect never completes", true, {}, GameFrame::kConnectTimeoutMs, "not made within 10 s"},
        {"no welcome", false, {}, GameFrame::kConnectTimeoutMs, "no welcome within 10 s"},
        {"idle", false, welcome, GameFrame::kIdleTimeoutMs, "nothing from the server for 30 s"},
        {"half a frame", false, half, GameFrame::kPartialFrameTimeoutMs,
         "part of a frame and no more for 10 s"},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        LoopbackApp app(12, false, c.connecting);
        ASSERT_TRUE(app.InitInstance());
        app.link->PushBytes(c.server);
        host.Advance(c.timeoutMs - 10);
        // Not a check for Open, because in the first case the link is still connecting at this
        // point.
        EXPECT_NE(app.link->GetState(), ServerLink::State::Closed) << c.name;
        EXPECT_TRUE(app.log.Lines().empty()) << c.name;
        // Ends 10 ms past the limit, which leaves room for the poll that notices it.
        host.Advance(20);
        EXPECT_EQ(app.link->GetState(), ServerLink::State::Closed) << c.name;
        // A whole limit again on the closed link, so a time-out that fired twice would show as a
        // second line below.
        host.Advance(c.timeoutMs);
        ASSERT_EQ(app.log.Lines().size(), 1u) << c.name;
        EXPECT_NE(app.log.Lines()[0].find(c.logged), std::string::npos) << app.log.Lines()[0];
        ASSERT_EQ(app.GetFrame()->Chat().size(), 1u) << c.name;
        EXPECT_EQ(app.GetFrame()->Chat()[0].text, kLinkTimedOutText);
        app.ExitInstance();
    }
}

// Keep-alives both ways hold a quiet table open: the client sends one when it has sent nothing
// for a while, and the server's reset the idle clock.
TEST(GameFrameLinkTest, KeepAlivesHoldAQuietLinkOpen) {
    HeadlessHost host;
    LoopbackApp app(12);
    ASSERT_TRUE(app.InitInstance());
    app.link->TakeSent();
    for (int i = 0; i < 12; ++i) {
        // Each round is a second shorter than the client's own keep-alive interval, so the
        // server's frame arrives before the client has been quiet that long.
        host.Advance(GameFrame::kKeepAliveMs - 1000);
        app.link->Push(FK_KEEPALIVE, 0, {});
    }
    // Lets the frame pushed in the last round be read before the state is checked.
    host.Advance(10);
    EXPECT_EQ(app.link->GetState(), ServerLink::State::Open);
    EXPECT_TRUE(app.log.Lines().empty());
    const auto sent = app.link->TakeSent();
    // A lower bound, because the rounds are shorter than the interval: the client sends somewhat
    // fewer than one keep-alive a round.
    EXPECT_GE(sent.size(), 9u);
    for (const FrameRecord& f : sent) {
        EXPECT_EQ(f, (FrameRecord{FK_CLIENT_KEEPALIVE, 0, {}}));
    }
    // Nothing of the keep-alives reaches the dialog.
    EXPECT_EQ(app.dialog->log.back(), "view.Layout 1024x768");
    app.ExitInstance();
}

// A flood waits its turn: one turn of the loop hands the dialog a bounded number of frames,
// in order, and the chat history keeps only its newest lines.
TEST_F(GameFrameTest, AFloodIsDeliveredInBoundedTurnsAndTheChatIsBounded) {
    SeatFour();
    Log().clear();
    for (WORD n = 0; n < 100; ++n) {
        app.link->Push(FK_GAME, n, {});
    }
    // Exactly one poll, so the log shows how many frames a single turn may deliver.
    Step(GameFrame::kPollIntervalMs);
    EXPECT_EQ(Log().size(), GameFrame::kMaxFramesPerPoll);
    // Five polls in all have to be enough for the 100 frames, and none may be lost or delivered
    // twice.
    for (int i = 0; i < 4; ++i) {
        Step(GameFrame::kPollIntervalMs);
    }
    ASSERT_EQ(Log().size(), 100u);
    EXPECT_EQ(Log()[99], "game 99 0");

    const std::size_t texts = 20000;
    for (std::size_t n = 0; n < texts; ++n) {
        const std::string text = "line " + std::to_string(n);
        app.link->Push(FK_SYSTEM_TEXT, 0, std::vector<BYTE>(text.begin(), text.end()));
    }
    // The <= gives one poll more than the whole-number quotient, which covers a last turn that is
    // not full.
    for (std::size_t i = 0; i <= texts / GameFrame::kMaxFramesPerPoll; ++i) {
        Step(GameFrame::kPollIntervalMs);
    }
    ASSERT_EQ(Frame().Chat().size(), GameFrame::kMaxChatLines);
    EXPECT_EQ(Frame().Chat().back().text, "line 19999");
    // Lines are numbered from 0, so with N lines kept out of 20000 the oldest is number 20000 - N.
    // The older ones were dropped from the front.
    EXPECT_EQ(Frame().Chat().front().text,
              "line " + std::to_string(texts - GameFrame::kMaxChatLines));
}

}  // namespace

namespace {

// Changes the show command from within InitGameFrame, which runs before the first layout, so the
// window comes up maximised and is laid out once at that size.
class MaximisingDialog : public RecordingDialog {
public:
    bool InitGameFrame() override {
        SetWindowText("Morvelt游戏");
        const HICON icon = AfxGetGameFrameApp()->LoadIcon(128);
        SetIcon(icon, true);
        SetIcon(icon, false);
        AfxGetGameFrameApp()->m_nCmdShow = SW_SHOWMAXIMIZED;
        return RecordingDialog::InitGameFrame();
    }
};

// Keeps the base class's way of making the frame, so whether there is a link depends on the
// command line alone.
class PlainApp : public CGameFrameApp {
public:
    CGameFrameDlg* CreateGameFrameDlg() override { return dialog = new MaximisingDialog; }
    MaximisingDialog* dialog = nullptr;
};

TEST(GameFrameAppTest, ShowCommandSetInInitGameFrameAndWorkDirectory) {
    HeadlessHost host;
    PlainApp app;
    // The constructor registers the application, so the global accessor works before InitInstance.
    EXPECT_EQ(AfxGetGameFrameApp(), &app);
    EXPECT_EQ(CGameFrameApp::GetWorkDirectory(), ExecutableFolder());
    // Until a directory is set, the folder of the executable is used. The getter is static and
    // still sees the value set through this object.
    app.SetWorkDirectory("/tmp/sandbox");
    EXPECT_EQ(CGameFrameApp::GetWorkDirectory(), "/tmp/sandbox");
    EXPECT_STREQ(app.m_pszAppName, "Morvelt");

    ASSERT_TRUE(app.InitInstance());  // no /Server: key: a table without a server
    // The frame itself exists; only its link is null, so code that uses Link has to allow for
    // that.
    EXPECT_EQ(app.GetFrame()->Link(), nullptr);
    EXPECT_TRUE(app.dialog->IsZoomed());
    EXPECT_EQ(app.dialog->GetWindowText(), "Morvelt游戏");
    EXPECT_EQ(app.dialog->GetIcon(true), 128u);
    EXPECT_EQ(app.dialog->GetIcon(false), 128u);
    EXPECT_FALSE(app.InitInstance());  // once only
    // A maximised window fills the host's work area, so the expected size is read from the host
    // and not written as a number.
    EXPECT_EQ(app.dialog->log.back(), "view.Layout " + std::to_string(host.WorkArea().Width()) +
                                          "x" + std::to_string(host.WorkArea().Height()));
}

}  // namespace
