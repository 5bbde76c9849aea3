// The program's frame, opened by the application base with a minimal game dialog, against the
// scripted server over TCP on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/frame/GameFrameApp.h"
#include "platform/frame/RecordingDialog.h"
#include "platform/frame/SessionToken.h"
#include "platform/system/Log.h"
#include "platform/testing/ScriptedServer.h"
#include "platform/windowing/HeadlessHost.h"

namespace {

using namespace platform;
using frametest::RecordingDialog;

// Uses the base class's own frame, so the link is a real socket to the address given by the
// /Server: key.
class TcpApp : public CGameFrameApp {
public:
    CGameFrameDlg* CreateGameFrameDlg() override { return dialog = new RecordingDialog; }
    RecordingDialog* dialog = nullptr;
    // The frame's log lines while the application lives.
    platform::LogCapture log;
};

// The record as hex digits, the form in which a script line carries its payload. The false marks a
// player, not a watcher.
std::string UserHex(DWORD id, WORD chair, const char* name) {
    tagUserData u;
    u.dwUserID = id;
    u.wChairID = chair;
    u.cbUserStatus = US_SIT;
    SetUserText(u.szName, name);
    return ToHex(EncodeUser(u, false));
}

TEST(EndToEndTest, FrameTalksToTheScriptedServerOverTcp) {
    std::vector<BYTE> start(652);
    // Neighbouring bytes differ, so a shifted or shortened payload fails the comparison. Values
    // wrap at 256: index 37 gives 259, stored as 3.
    for (std::size_t i = 0; i < start.size(); ++i) {
        start[i] = static_cast<BYTE>(i * 7);
    }
    std::vector<BYTE> answer(112);
    for (std::size_t i = 0; i < answer.size(); ++i) {
        answer[i] = static_cast<BYTE>(255 - i);
    }
    // Numbers in the payloads are little-endian: 02000000 is protocol version 2. The raw line is a
    // header of kind 0x4d, which is 77, with sub 0 and size 0. The game frame 102 sent after it
    // must not reach the dialog, and the final step waits for the client to hang up.
    const std::string script =
        "# who we are (the token from the launcher's variable), then the table\n"
        "expect hello 0 " +
        ToHex(*EncodeHello(12, "s3cret-token")) +
        "\n"
        "send welcome 0 02000000\n"
        "send table_info 0 04000000\n"
        "send user_enter 0 " +
        UserHex(10, 0, "east") +
        "\n"
        "send user_enter 0 " +
        UserHex(11, 1, "south") +
        "\n"
        "send user_enter 0 " +
        UserHex(12, 2, "me") +
        "\n"
        "send user_enter 0 " +
        UserHex(13, 3, "north") +
        "\n"
        "send scene 0 00a1a2a3\n"
        "send game 101 " +
        ToHex(start) +
        "\n"
        "expect command 2 " +
        ToHex(answer) +
        "\n"
        "# a frame of an unknown kind: the client must hang up\n"
        "raw 4d0000000000\n"
        "send game 102 -\n"
        "closed\n";
    // The error text is shown if the script does not parse, so a typing mistake is not taken for a
    // fault of the client.
    std::string error;
    auto steps = ParseServerScript(script, &error);
    ASSERT_TRUE(steps.has_value()) << error;
    ScriptedServer server(std::move(*steps));
    ASSERT_TRUE(server.Start());

    HeadlessHost host;
    TcpApp app;
    // The port is known only once the server has started, so the command line is built after
    // Start.
    app.SetCommandLine(CommandLine("/opt/morvelt/morvelt",
                                   {"/Server:" + server.Address(), "/UserID:12", "/Attribute:4"}));
    ::setenv(kSessionTokenVariable, "s3cret-token", 1);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(std::getenv(kSessionTokenVariable), nullptr) << "no later program inherits it";
    // The reply goes out from inside the message handler, which is what the script's expect
    // command step waits for.
    app.dialog->onGame = [&](WORD sub) {
        if (sub == 101) {
            app.dialog->SendData(2, answer.data(), static_cast<WORD>(answer.size()));
        }
    };
    // The client runs in this thread, on a virtual clock that moves one poll interval a turn. The
    // short real sleep gives the sockets and the server time to work. The turn count bounds the
    // wait if the script never finishes.
    for (int i = 0; i < 20000 && !server.Done(); ++i) {
        host.Advance(GameFrame::kPollIntervalMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host.Advance(GameFrame::kPollIntervalMs);
    server.Join();

    EXPECT_TRUE(server.Passed()) << (server.Failures().empty() ? "" : server.Failures()[0]);
    auto& log = app.dialog->log;
    // The first four lines are the dialog's construction, the view's creation, InitGameFrame and
    // the first layout. The scene's payload has four bytes, of which the first is a flag, hence 3
    // in its line.
    const std::vector<std::string> after(log.begin() + 4, log.end());  // past the opening
    EXPECT_EQ(after,
              (std::vector<std::string>{"enter east 0", "enter south 1", "enter me 2",
                                        "enter north 3", "scene 0 player 3", "game 101 652"}));
    EXPECT_EQ(app.dialog->lastData, start);
    EXPECT_EQ(app.dialog->GetGameGenre(), 4);
    EXPECT_EQ(app.dialog->GetMeChairID(), 2);
    ASSERT_EQ(app.log.Lines().size(), 1u);
    EXPECT_NE(app.log.Lines()[0].find("unknown kind"), std::string::npos) << app.log.Lines()[0];
    // The log must not reveal the session token.
    EXPECT_EQ(app.log.Lines()[0].find("s3cret"), std::string::npos);
    ASSERT_EQ(app.GetFrame()->Chat().size(), 1u);
    EXPECT_EQ(app.GetFrame()->Chat()[0].text, kLinkLostText);
    EXPECT_TRUE(app.dialog->IsWindow());  // the table stays open
    EXPECT_EQ(std::string(app.m_lpCmdLine),
              "/Server:" + server.Address() + " /UserID:12 /Attribute:4");
}

TEST(EndToEndTest, NoServerListeningIsALostLinkNotACrash) {
    HeadlessHost host;
    TcpApp app;
    // The test counts on nothing listening on port 1 of this machine. InitInstance succeeds all
    // the same, because the failed connection is only noticed in later polls.
    app.SetCommandLine(CommandLine("/opt/morvelt/morvelt", {"/Server:127.0.0.1:1", "/UserID:5"}));
    ASSERT_TRUE(app.InitInstance());
    for (int i = 0; i < 2000 && app.GetFrame()->Chat().empty(); ++i) {
        host.Advance(GameFrame::kPollIntervalMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(app.GetFrame()->Chat().size(), 1u);
    EXPECT_EQ(app.GetFrame()->Chat()[0].text, kLinkLostText);
    EXPECT_EQ(app.log.Lines().size(), 1u);
}

// Against a real socket: a server of another version is refused, and one that sends half a
// frame and then nothing is hung up on once the partial-frame time-out passes on the virtual
// clock.
TEST(EndToEndTest, VersionMismatchAndHalfAFrameOverTcp) {
    // The first server answers with version 1 and is refused. The second answers with version 2,
    // then sends a header of kind 1, sub 0x65 = 101 and size 0x20 = 32, followed by only 4 of the
    // 32 bytes.
    const std::pair<std::string, const char*> cases[] = {
        {"expect hello 0 " + ToHex(*EncodeHello(5, "")) + "\nsend welcome 0 01000000\nclosed\n",
         kVersionRefusedText},
        {"expect hello 0 " + ToHex(*EncodeHello(5, "")) +
             "\nsend welcome 0 02000000\nraw 01006500200001020304\nclosed\n",
         kLinkTimedOutText},
    };
    for (const auto& [script, chat] : cases) {
        auto steps = ParseServerScript(script);
        ASSERT_TRUE(steps.has_value());
        ScriptedServer server(std::move(*steps));
        ASSERT_TRUE(server.Start());
        HeadlessHost host;
        TcpApp app;
        app.SetCommandLine(
            CommandLine("/opt/morvelt/morvelt", {"/Server:" + server.Address(), "/UserID:5"}));
        ASSERT_TRUE(app.InitInstance());
        for (int i = 0; i < 20000 && !server.Done(); ++i) {
            host.Advance(GameFrame::kPollIntervalMs);
            // The sleep is shorter than the virtual step, so a time-out of several seconds can
            // pass without a wait of that length.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        server.Join();
        EXPECT_TRUE(server.Passed()) << (server.Failures().empty() ? "" : server.Failures()[0]);
        ASSERT_EQ(app.log.Lines().size(), 1u) << chat;
        ASSERT_EQ(app.GetFrame()->Chat().size(), 1u) << app.log.Lines()[0];
        EXPECT_EQ(app.GetFrame()->Chat()[0].text, chat) << app.log.Lines()[0];
        app.ExitInstance();
    }
}

TEST(EndToEndTest, ScriptErrorsNameTheLine) {
    std::string error;
    // The first line is well formed, so the message has to name the second, which is where the
    // unknown kind stands.
    EXPECT_FALSE(ParseServerScript("send game 101 -\nexpect nosuchkind 0 -\n", &error));
    EXPECT_NE(error.find("line 2"), std::string::npos);
    EXPECT_FALSE(ParseServerScript("raw abc\n", &error));
    EXPECT_FALSE(ParseServerScript("dance\n", &error));
}

}  // namespace
