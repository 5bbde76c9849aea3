// Construction, InitGameFrame, the resets, the message map and the log file.

#include "client/GameClientDlg.h"

#include <gtest/gtest.h>

#include <fstream>

#include "client/GameClientApp.h"
#include "tests/client/DialogHarness.h"
#include "view/GameMessages.h"

namespace {

// The harness opens the dialog itself, so the checks below read what InitGameFrame left behind
// before a scene record arrived.
TEST(GameClientDlgTest, InitGameFrameOpensTheTableWithTheOptionsFile) {
    DialogHarness t;
    // An ASSERT, because the later checks would read an uninitialised dialog if opening had
    // failed.
    ASSERT_TRUE(t.opened);
    CGameClientDlg& d = *t.dialog;
    EXPECT_EQ(d.GetWindowText(), "Morvelt游戏");
    EXPECT_EQ(d.GetIcon(true), 128u);
    EXPECT_EQ(d.GetIcon(false), 128u);
    // While the own chair is still INVALID_CHAIR the map is the identity: chair 0 at seat 0, up to
    // chair 3 at seat 3.
    EXPECT_EQ(d.GetSeatMap(), (std::array<WORD, 4>{0, 1, 2, 3}));
    EXPECT_EQ(d.GetMeChairIDOfGame(), INVALID_CHAIR);
    EXPECT_EQ(d.IsSceneReceived(), 0);
    EXPECT_EQ(d.IsGameTimerOn(), 1);
    // The sandbox options: classic layout with sort order 0, seat direction 1, no music.
    EXPECT_EQ(d.GetSortType(), 0);
    EXPECT_EQ(d.GetView().GetSeatDirection(), 1);
    EXPECT_EQ(d.GetGameOption().m_nReplayPlayer, 2);
    // An empty replay folder in the file becomes the folder under the configuration folder.
    EXPECT_TRUE(std::filesystem::is_directory(d.GetReplayPath()));
    // The three engines are initialised: each knows its deck.
    EXPECT_TRUE(d.GetGameLogic().IsDeckCard(MakeTaggedCard(0)));
    EXPECT_TRUE(d.GetHintLogic().IsDeckCard(MakeTaggedCard(0)));
    EXPECT_TRUE(d.GetTypeLogic().IsDeckCard(MakeTaggedCard(0)));
}

TEST(GameClientDlgTest, TheMusicLoopsFromTheSoundFolder) {
    // The searched element is 16 characters long and is swapped for one of equal length. The
    // offset comes from a second copy of the same constant, so it fits the first. If the options
    // text lost the element, find would give npos and replace would throw, so the test could not
    // run on unchanged options.
    DialogHarness t(1, false,
                    std::string(kSandboxOptions)
                        .replace(std::string(kSandboxOptions).find("<BGM Value=\"0\"/>"), 16,
                                 "<BGM Value=\"1\"/>"));
    const platform::AudioStream music = t.dialog->GetBackMusic();
    ASSERT_NE(music, 0u);
    const platform::RecordingAudio::StreamInfo* info = t.audio->Find(music);
    // Stops the test before the null pointer is read by the checks that follow.
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->loop);
    EXPECT_TRUE(info->playing);
    EXPECT_EQ(info->path, t.folder / "sound/bgm.mp3");
    EXPECT_EQ(t.audio->ShutdownCount(), 0);
}

TEST(GameClientDlgTest, WriteLogAppendsOneLinePerCallWhileAnotherHandleHoldsTheFile) {
    DialogHarness t;
    // Drops the capture from which the next test reads its lines, since here the text has to be
    // read back from the file on disk.
    t.capture.reset();
    // Append mode leaves the file's content alone, and the handle stays open across both calls, so
    // WriteLog has to work without having the file to itself. The longer call joins its three
    // arguments with tabs.
    std::ofstream other(t.folder / "Morvelt.log", std::ios::app);
    t.dialog->WriteLog("first");
    t.dialog->WriteLog("CGameClientDlg::X", 12, "second");
    EXPECT_EQ(t.ReadFile("Morvelt.log"), "first\nCGameClientDlg::X\t12\tsecond\n");
}

TEST(GameClientDlgTest, ALogLineIsCutAt127BytesWhereACharacterEnds) {
    DialogHarness t;
    // 42 three-byte characters: 126 bytes fit, the 43rd does not, whatever the byte budget says.
    std::string text;
    // Fifty characters make 150 bytes, well over the limit. A plain cut at 127 would keep one byte
    // of the 43rd character and leave broken UTF-8 at the end.
    for (int i = 0; i < 50; ++i)
        text += "牌";
    t.dialog->WriteLog(text);
    // One line for one call: the part beyond the limit is dropped, not carried over to a second
    // line.
    ASSERT_EQ(t.capture->Lines().size(), 1u);
    EXPECT_EQ(t.capture->Lines()[0], text.substr(0, 126));
}

TEST(GameClientDlgTest, ResetGameFrameClearsTheHandStateAndTheFrameClocks) {
    DialogHarness t;
    // Opening the dialog may have recorded timer events; clearing them leaves just those of the
    // reset.
    t.frame.ClearRecords();
    t.dialog->ResetGameFrame();
    EXPECT_EQ(t.dialog->GetMeChairIDOfGame(), INVALID_CHAIR);
    EXPECT_EQ(t.dialog->GetCurrentUser(), INVALID_CHAIR);
    // The reset records a single kill with id 0, unlike KillGameTimers(GT_ALL), which records
    // eleven, one for each id from 0 to 10.
    ASSERT_EQ(t.frame.TimerEvents().size(), 1u);
    EXPECT_EQ(t.frame.TimerEvents()[0].kind, platform::FakeGameFrame::TimerEvent::Kind::Kill);
    EXPECT_EQ(t.frame.TimerEvents()[0].id, 0u);
}

TEST(GameClientDlgTest, UnhandledMessagesReachTheFramesClosePath) {
    DialogHarness t;
    // Every private message of a later part is taken and answers 0.
    for (UINT msg = WM_START; msg <= WM_CHANGE_MODE; ++msg)
        EXPECT_EQ(t.dialog->SendMessage(msg, 0, 0), 0);
    // The close goes to the frame as a request, and the window survives it: the frame decides when
    // the dialog ends.
    t.dialog->SendMessage(WM_CLOSE);
    EXPECT_EQ(t.frame.CloseRequests(), 1);
    EXPECT_TRUE(t.dialog->IsWindow());
}

// The application object with the command line the user gave, read by InitGameFrame.
class CommandLineApp : public CGameClientApp {
public:
    explicit CommandLineApp(const std::vector<std::string>& args) {
        SetCommandLine(platform::CommandLine("/opt/morvelt/morvelt", args));
    }
};

// True as soon as one of the six is visible, so a false result proves that all of them are hidden.
bool QuickTypeButtonsVisible(CGameClientView& view) {
    return view.m_btThree2.IsVisible() || view.m_btThreeLine.IsVisible() ||
           view.m_btDoubleLine.IsVisible() || view.m_btBomb.IsVisible() ||
           view.m_btSingleLine.IsVisible() || view.m_btQuarte.IsVisible();
}

TEST(GameClientDlgTest, TheReplayKeyOfTheCommandLineReachesTheViewer) {
    struct Case {
        std::vector<std::string> args;
        std::string opened;
    };
    // An empty second field means that no replay is requested. Quotes around a path are stripped,
    // blanks inside it are kept, and other arguments may come before the key.
    const Case cases[] = {
        {{}, ""},
        {{"/UserID:3"}, ""},
        {{"replay=/tmp/a b.rep"}, "/tmp/a b.rep"},
        {{"/UserID:3", "replay=\"/tmp/c.rep\""}, "/tmp/c.rep"},
        {{"replay=\"/tmp/open"}, ""},  // no closing quote: the line leaves it out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // Built before the harness, so the command line is in place at the dialog's first opening
        // as well, and destroyed after it.
        CommandLineApp app(c.args);
        DialogHarness t;
        // The harness has already run InitGameFrame once. Two buttons are shown again by hand so
        // that the second run has something to hide when a replay is given, and something to leave
        // alone when none is.
        for (CUIButton* b : {&t.dialog->GetView().m_btThree2, &t.dialog->GetView().m_btQuarte})
            b->SetVisible(true);
        ASSERT_TRUE(t.dialog->InitGameFrame());
        EXPECT_EQ(t.dialog->GetRequestedReplay(), c.opened);
        EXPECT_EQ(QuickTypeButtonsVisible(t.dialog->GetView()), c.opened.empty());
        EXPECT_EQ(app.m_nCmdShow, 3);  // maximised
    }
}

TEST(GameClientDlgTest, TheSortOrderComesFromTheOptionsOnlyInTheClassicLayout) {
    const auto options = [](const char* currentMode) {
        std::string text = kSandboxOptions;
        // Both elements are adjacent and 24 characters each, hence the length 48. The sort order
        // becomes 2 in both variants; the layout mode is the one difference between them.
        text.replace(
            text.find("<CurCardRule Value=\"0\"/><CurrentMode Value=\"0\"/>"), 48,
            std::string("<CurCardRule Value=\"2\"/><CurrentMode Value=\"") + currentMode + "\"/>");
        return text;
    };
    DialogHarness classic(1, false, options("0"));
    EXPECT_EQ(classic.dialog->GetSortType(), 2);
    DialogHarness columns(1, false, options("1"));
    // Checks just that the stored order 2 is not taken over, without fixing which order the
    // columns use.
    EXPECT_NE(columns.dialog->GetSortType(), 2);
}

// Says whether the dialog's view was still a window when the audio was shut down.
class OrderAudio final : public platform::AudioService {
public:
    // The flag lives in the test, not here, because the dialog owns this object and destroys it
    // before the test reads the result.
    explicit OrderAudio(bool* viewAliveAtShutdown) : m_seen(viewAliveAtShutdown) {}
    bool Init() override { return true; }
    bool IsReady() const override { return true; }
    platform::AudioStream CreateStream(const std::string&) override { return 1; }
    bool SetLoop(platform::AudioStream, bool) override { return true; }
    bool Play(platform::AudioStream) override { return true; }
    bool IsPlaying(platform::AudioStream) const override { return true; }
    bool Stop(platform::AudioStream) override { return true; }
    void FreeStream(platform::AudioStream) override {}
    // Until the test has set the view, a shutdown counts as having seen none.
    void Shutdown() override { *m_seen = view != nullptr && view->IsWindow(); }
    const CWnd* view = nullptr;

private:
    bool* m_seen;
};

TEST(GameClientDlgTest, DestroyingTheDialogReleasesTheAudioBeforeAnyMember) {
    bool viewAlive = false;
    platform::HeadlessHost host;
    platform::FakeGameFrame frame;
    frame.SeatFourPlayers(1);
    auto audio = std::make_unique<OrderAudio>(&viewAlive);
    // Taken before the move hands the object to the dialog. It may be used as long as the dialog
    // lives, so the test leaves it alone after the reset.
    OrderAudio* probe = audio.get();
    auto dialog = std::make_unique<CGameClientDlg>(std::move(audio));
    ASSERT_TRUE(frame.Open(*dialog));
    probe->view = &dialog->GetView();
    ASSERT_TRUE(probe->view->IsWindow());
    dialog.reset();
    // The flag began as false, so true proves both that Shutdown was called and that the view was
    // still a window then.
    EXPECT_TRUE(viewAlive);
}

}  // namespace
