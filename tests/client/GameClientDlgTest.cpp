// Construction, InitGameFrame, the resets, the message map and the log file.

#include "client/GameClientDlg.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/client/DialogHarness.h"
#include "view/GameMessages.h"

namespace {

TEST(GameClientDlgTest, InitGameFrameOpensTheTableWithTheOptionsFile) {
    DialogHarness t;
    ASSERT_TRUE(t.opened);
    CGameClientDlg& d = *t.dialog;
    EXPECT_EQ(d.GetWindowText(), "Morvelt游戏");
    EXPECT_EQ(d.GetIcon(true), 128u);
    EXPECT_EQ(d.GetIcon(false), 128u);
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

TEST(GameClientDlgTest, TheMusicLoopsFromTheSoundFolderAndAudioGoesFirst) {
    DialogHarness t(1, false,
                    std::string(kSandboxOptions)
                        .replace(std::string(kSandboxOptions).find("<BGM Value=\"0\"/>"), 16,
                                 "<BGM Value=\"1\"/>"));
    const platform::AudioStream music = t.dialog->GetBackMusic();
    ASSERT_NE(music, 0u);
    const platform::RecordingAudio::StreamInfo* info = t.audio->Find(music);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->loop);
    EXPECT_TRUE(info->playing);
    EXPECT_EQ(info->path, t.folder / "sound/bgm.mp3");
    EXPECT_EQ(t.audio->ShutdownCount(), 0);
}

TEST(GameClientDlgTest, WriteLogAppendsOneLinePerCallWhileAnotherHandleHoldsTheFile) {
    DialogHarness t;
    t.capture.reset();
    std::ofstream other(t.folder / "Morvelt.log", std::ios::app);
    t.dialog->WriteLog("first");
    t.dialog->WriteLog("CGameClientDlg::X", 12, "second");
    EXPECT_EQ(t.ReadFile("Morvelt.log"), "first\nCGameClientDlg::X\t12\tsecond\n");
}

TEST(GameClientDlgTest, ResetGameFrameClearsTheHandStateAndTheFrameClocks) {
    DialogHarness t;
    t.frame.ClearRecords();
    t.dialog->ResetGameFrame();
    EXPECT_EQ(t.dialog->GetMeChairIDOfGame(), INVALID_CHAIR);
    EXPECT_EQ(t.dialog->GetCurrentUser(), INVALID_CHAIR);
    ASSERT_EQ(t.frame.TimerEvents().size(), 1u);
    EXPECT_EQ(t.frame.TimerEvents()[0].kind, platform::FakeGameFrame::TimerEvent::Kind::Kill);
    EXPECT_EQ(t.frame.TimerEvents()[0].id, 0u);
}

TEST(GameClientDlgTest, UnhandledMessagesReachTheFramesClosePath) {
    DialogHarness t;
    // Every private message of a later part is taken and answers 0.
    for (UINT msg = WM_START; msg <= WM_CHANGE_MODE; ++msg)
        EXPECT_EQ(t.dialog->SendMessage(msg, 0, 0), 0);
    t.dialog->SendMessage(WM_CLOSE);
    EXPECT_EQ(t.frame.CloseRequests(), 1);
    EXPECT_TRUE(t.dialog->IsWindow());
}

}  // namespace
