// The game start and the deal on the headless clock: the 27 steps and the end step in each
// outcome, the Pelmo light-card draw, the refused start, pause, reset and a hand that runs out.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/SceneRecordBuilder.h"
#include "view/GameMessages.h"

namespace {

using namespace scenetest;
using Access = GameClientDlgTestAccess;
using Timer = platform::FakeGameFrame::TimerEvent;

// Tells whether the timer was set at some time since the records were last cleared. A later kill
// does not take the event away, so a test that asks about a new phase must clear the records
// first.
bool HasSet(const platform::FakeGameFrame& frame, UINT id, WORD chair) {
    const auto& events = frame.TimerEvents();
    return std::any_of(events.begin(), events.end(), [&](const Timer& e) {
        return e.kind == Timer::Kind::Set && e.id == id && e.chair == chair;
    });
}
// The whole line must match, so a longer line that contains the text does not count.
bool ChatHas(const platform::FakeGameFrame& frame, const std::string& text) {
    const auto& chat = frame.Chat();
    return std::any_of(chat.begin(), chat.end(),
                       [&](const platform::ChatLine& l) { return l.text == text; });
}
// Counts the sends since the last ClearRecords.
int SentCount(const platform::FakeGameFrame& frame, WORD sub) {
    const std::vector<WORD> subs = frame.SentSubs();
    return static_cast<int>(std::count(subs.begin(), subs.end(), sub));
}

// A table at chair 2 (identity seats) after a free scene of the given mode.
struct DealTable {
    explicit DealTable(DWORD mode = TABLE_MODE_NORMAL) : t(2) {
        EXPECT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene(mode))));
        // The free scene may leave records and log lines of its own. Both are cleared so that a
        // test can compare the log with an exact list.
        t.frame.ClearRecords();
        t.ClearLog();
    }
    bool Start(const CMD_S_GameStart& start, int sizeDelta = 0) {
        return t.Message(SUB_S_GAME_START, Bytes(start, sizeDelta));
    }
    CGameClientDlg& d() { return *t.dialog; }
    CGameClientView& view() { return t.dialog->GetView(); }
    DialogHarness t;
};

TEST(GameClientDlgDealTest, TwentySevenStepsThenTheEndStepWithoutTribute) {
    DealTable table;
    ASSERT_TRUE(table.Start(MakeGameStart(2, 2)));
    EXPECT_EQ(table.t.frame.GetGameStatus(), GS_PLAY);
    // A step takes 50 ms, so 500 ms deal 10 cards. Each seat's count and the local hand on show
    // grow together.
    table.t.host.Advance(500);
    EXPECT_EQ(table.view().GetCardCount(0), 10);
    EXPECT_EQ(table.view().m_HandCardControl.GetCardCount(), 10);
    table.t.host.Advance(850);  // 27 steps at 1350 ms
    EXPECT_EQ(table.view().GetCardCount(3), 27);
    EXPECT_FALSE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 2)) << "the end step is the 28th";
    // At 1400 ms the 28th tick deals nothing. It ends the deal, stops the timer and starts the
    // leader's clock. The leader is chair 2, the local one, so the play button appears as well.
    table.t.host.Advance(50);
    EXPECT_TRUE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 2));
    EXPECT_FALSE(table.d().HasTimer(IDT_DISPATCH_CARD));
    EXPECT_TRUE(table.view().m_btOutCard.IsVisible());
    EXPECT_EQ(table.view().GetTributePhase(), 0);
    EXPECT_EQ(Access::SeatHasPlayed(table.d())[2], 1);
    EXPECT_EQ(table.d().GetHandCardList().size(), 27);
}

TEST(GameClientDlgDealTest, TributeAndRefusedTribute) {
    {
        DealTable table;
        CMD_S_GameStart start = MakeGameStart(2, 0);
        // The flag is 0 in both halves of this test, so the paying chairs decide the outcome:
        // chair 2 owes a card here, and 0xFFFF stands for no chair.
        start.bNoTribute = 0;
        start.wPayUser = {2, 0xFFFF};
        start.cbTributeState = {2, 0, 1, 0};
        ASSERT_TRUE(table.Start(start));
        EXPECT_EQ(table.t.frame.GetGameStatus(), GS_JINGONG);
        table.t.host.Advance(1400);
        EXPECT_TRUE(ChatHas(table.t.frame, "等待用户进贡"));
        EXPECT_EQ(table.view().GetTributePhase(), 1);
        EXPECT_EQ(table.view().m_cbTributeState[2], 1);
        EXPECT_TRUE(table.view().m_btPay.IsVisible());
        // The clock for the tribute runs on chair 0, the one given to MakeGameStart, although
        // chair 2 pays. The first play's clock must wait until the tribute is over.
        EXPECT_TRUE(HasSet(table.t.frame, GT_PAY_TRIBUTE, 0));
        EXPECT_FALSE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 0));
    }
    {
        DealTable table;
        CMD_S_GameStart start = MakeGameStart(2, 1);
        start.bNoTribute = 0;
        // With no payer left the tribute is refused. The status is GS_PLAY from the start, and the
        // end step announces the refusal and starts chair 1's clock.
        start.wPayUser = {0xFFFF, 0xFFFF};
        ASSERT_TRUE(table.Start(start));
        EXPECT_EQ(table.t.frame.GetGameStatus(), GS_PLAY);
        table.t.host.Advance(1400);
        EXPECT_TRUE(ChatHas(table.t.frame, "本局抗贡"));
        EXPECT_EQ(table.view().GetTributePhase(), 3);
        EXPECT_TRUE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 1));
        EXPECT_FALSE(table.view().m_btOutCard.IsVisible()) << "chair 1 leads";
    }
}

TEST(GameClientDlgDealTest, PelmoDrawAnnouncesEachCopyOfTheLightCardAndFinishesOnce) {
    DealTable table(TABLE_MODE_PELMO);
    CMD_S_GameStart start = MakeGameStart(2, 2);
    start.LevelInfo.dwLightCard = 0x39;  // ids 54 and 55, both in chair 2's hand
    ASSERT_TRUE(table.Start(start));
    EXPECT_EQ(table.t.frame.GetGameStatus(), GS_PELMO_DEAL);
    CMorveltCardControl& chosen = table.view().m_ChooseCardControl;
    // A tick of the draw takes 40 ms. After 24 of them the card shown is still a random one, and
    // the 25th puts the real light card in its place.
    table.t.host.Advance(24 * 40);
    ASSERT_EQ(chosen.GetCardCount(), 1);
    EXPECT_LT(GetCardId(chosen.GetFanCards()[0].nValue), 64) << "a random card of the deck";
    table.t.host.Advance(40);
    EXPECT_EQ(chosen.GetFanCards()[0].nValue, 0x39) << "tick 25: the real light card";
    // 25 + 35 = 60 ticks end the draw. The deal is not started by this but by the end of the
    // card's move.
    table.t.host.Advance(35 * 40);
    EXPECT_FALSE(table.d().HasTimer(IDT_LIGHT_CARD)) << "tick 60 ends the draw";
    EXPECT_FALSE(table.d().HasTimer(IDT_DISPATCH_CARD)) << "the move comes first";

    // The move's end starts the deal; each copy is announced at the step that deals it.
    table.t.host.Advance(2100);
    ASSERT_TRUE(table.d().HasTimer(IDT_DISPATCH_CARD));
    // The loop goes one deal step at a time. Its two limits stop it when all 27 cards are out, and
    // also if the deal should stall.
    for (int step = 0; step < 27 && table.d().GetDispatchCount() < 27; ++step) {
        table.t.host.Advance(50);
        int copies = 0;
        // Both copies share the byte 0x39 and differ only in their id, so the id is stripped
        // before the comparison. The number of announcements must equal the copies in the hand
        // after every step: none too early, none late, none twice.
        for (const tagHandCard& card : table.view().m_HandCardControl.GetFanCards())
            copies += GetCardByte(card.nValue) == 0x39 ? 1 : 0;
        EXPECT_EQ(SentCount(table.t.frame, SUB_C_LIGHT_CARD), copies);
    }
    // This runs past the end step, so a second finish command or a third announcement would show
    // here.
    table.t.host.Advance(500);
    EXPECT_EQ(SentCount(table.t.frame, SUB_C_LIGHT_CARD), 2);
    EXPECT_EQ(SentCount(table.t.frame, SUB_C_DISPATCH_FINISH), 1);
    EXPECT_FALSE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 2)) << "the play starts on BEGIN_OUT";
}

TEST(GameClientDlgDealTest, AShortStartIsRefusedSilentlyAfterTheTableIsCleared) {
    std::string options = kSandboxOptions;
    // With RemberMode at 0 the dialog asks for the layout, so the choice panel is open when the
    // start arrives. 23 is the length of the text replaced.
    options.replace(options.find("<RemberMode Value=\"1\"/>"), 23, "<RemberMode Value=\"0\"/>");
    DialogHarness t(2, false, options);
    ASSERT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene())));
    ASSERT_TRUE(t.dialog->GetView().m_ChooseMode.IsVisible());
    // The pass mark shows how far the handler got: it is still set at the end, so the refusal came
    // before the marks are cleared.
    t.dialog->GetView().SetPassFlag(1, true);
    t.frame.ClearRecords();
    t.ClearLog();
    // The record is one byte short. The panel has been closed by then, with the columns taken as
    // the layout and a chat line written, so a refused start still changes that much.
    EXPECT_FALSE(t.Message(SUB_S_GAME_START, Bytes(MakeGameStart(2), -1)));
    EXPECT_TRUE(t.LogLines().empty());
    EXPECT_FALSE(t.dialog->GetView().m_ChooseMode.IsVisible());
    EXPECT_EQ(t.dialog->GetLayoutMode(), 1u);
    EXPECT_FALSE(t.frame.Chat().empty());
    EXPECT_TRUE(t.dialog->GetView().m_bPass[1]) << "pass marks go only after the size test";
    EXPECT_FALSE(t.dialog->HasTimer(IDT_DISPATCH_CARD));
}

TEST(GameClientDlgDealTest, AStartWithAnEmptyChairIsRefused) {
    DealTable table;
    // The record itself is whole. It is the missing player at chair 3 that makes the start fail,
    // before the deal timer is set.
    table.t.frame.RemoveUserAt(3);
    EXPECT_FALSE(table.Start(MakeGameStart(2)));
    EXPECT_FALSE(table.d().HasTimer(IDT_DISPATCH_CARD));
}

TEST(GameClientDlgDealTest, APauseStopsTheClocksAndTheReadyButNotTheDeal) {
    DealTable table;
    ASSERT_TRUE(table.Start(MakeGameStart(2, 2)));
    table.t.host.Advance(500);
    // The pause arrives after 10 of the 27 cards. The deal's timer keeps running, while the game's
    // clocks and the buttons stop.
    ASSERT_TRUE(table.t.Message(SUB_S_PAUSE_GAME, RecordBuilder(8).Word(0, GT_OUT_CARD)));
    EXPECT_EQ(table.d().IsGameTimerOn(), 0);
    EXPECT_FALSE(table.view().m_btScore.IsEnabled());
    EXPECT_FALSE(table.view().m_btSort.IsEnabled());
    // 500 + 1000 = 1500 ms is past the end step at 1400, so the leader's clock has had its chance
    // to start and was held back by the pause.
    table.t.host.Advance(1000);
    EXPECT_EQ(table.d().GetDispatchCount(), 27) << "the deal ran on";
    EXPECT_FALSE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 2));
    table.d().SendMessage(WM_START, 0, 0);
    EXPECT_TRUE(table.t.frame.ReadyRequests().empty());

    // A resume for another chair restarts its clock and enables nothing.
    ASSERT_TRUE(table.t.Message(
        SUB_S_RESUME_GAME, RecordBuilder(16).Dword(4, GT_OUT_CARD).Dword(8, 9000).Dword(12, 1)));
    // Offset 4 of the resume record names the clock and offset 12 the chair. Chair 1 gets its
    // clock back, but the buttons stay off until the record names the local chair 2.
    EXPECT_TRUE(HasSet(table.t.frame, GT_OUT_CARD, 1));
    EXPECT_FALSE(table.view().m_btScore.IsEnabled());
    ASSERT_TRUE(table.t.Message(
        SUB_S_RESUME_GAME, RecordBuilder(16).Dword(4, GT_OUT_CARD).Dword(8, 9000).Dword(12, 2)));
    EXPECT_TRUE(table.view().m_btScore.IsEnabled()) << "the local chair's resume";
}

TEST(GameClientDlgDealTest, AResetMidDealLeavesAUsableTable) {
    DealTable table;
    ASSERT_TRUE(table.Start(MakeGameStart(2, 2)));
    table.t.host.Advance(500);
    ASSERT_TRUE(table.t.Message(SUB_S_RESET_GAME, RecordBuilder(8)));
    // A count of 27 is also the resting state, so the reset puts it there and not to 0.
    EXPECT_EQ(table.d().GetDispatchCount(), 27) << "no deal runs";
    EXPECT_FALSE(table.d().HasTimer(IDT_DISPATCH_CARD));
    EXPECT_TRUE(table.view().m_btStart.IsVisible());
    // The broken-off deal would have ended 900 ms after the reset. The wait covers that, and an
    // end step left over would show as a clock or a log line.
    table.t.host.Advance(2000);
    EXPECT_FALSE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 2));
    EXPECT_TRUE(table.t.LogLines().empty());

    ASSERT_TRUE(table.Start(MakeGameStart(2, 2)));
    // One step gives one card. A count left from the first deal would give a different number
    // here.
    table.t.host.Advance(50);
    EXPECT_EQ(table.view().GetCardCount(0), 1) << "the next deal starts from its first card";
    // 50 + 1400 = 1450 ms, enough for all 27 steps and the end step at 1400.
    table.t.host.Advance(1400);
    EXPECT_TRUE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 2));
}

TEST(GameClientDlgDealTest, AHandThatRunsOutLogsAndEndsTheDeal) {
    // The two cuts hit two different tests. At 500 ms 10 cards are out and the next step needs
    // more than the list holds. At 1370 all 27 are out since 1350, and only the end step at 1400
    // meets the empty list.
    for (const int cut : {500, 1370}) {
        SCOPED_TRACE(cut);
        DealTable table;
        ASSERT_TRUE(table.Start(MakeGameStart(2, 2)));
        table.t.host.Advance(static_cast<std::uint64_t>(cut));
        Access::HandCardList(table.d()).clear();
        table.t.host.Advance(100);
        const std::string expected =
            cut < 1350 ? "发牌错误，扑克列表长度小于发牌数" : "发牌错误，扑克列表为空";
        // After the first cut two ticks fall into the 100 ms, yet exactly one line is expected:
        // the step that fails must stop the timer, or the next would log again.
        EXPECT_EQ(table.t.LogLines(),
                  std::vector<std::string>{"CGameClientDlg::DispatchUserCard\t" + expected});
        EXPECT_FALSE(table.d().HasTimer(IDT_DISPATCH_CARD));
        EXPECT_EQ(table.d().GetDispatchCount(), 27);
        EXPECT_TRUE(table.d().IsWindow());
        EXPECT_TRUE(table.Start(MakeGameStart(2, 2))) << "the table takes the next hand";
    }
}

TEST(GameClientDlgDealTest, AScenePlayedMidDealOrAfterTheDrawLeadsToNoDeal) {
    {
        DealTable table;
        ASSERT_TRUE(table.Start(MakeGameStart(2, 2)));
        table.t.host.Advance(500);
        // The scene brings its own full hand and takes the place of the running deal, which must
        // not go on to add cards or start a clock.
        ASSERT_TRUE(table.t.frame.DeliverScene(GS_PLAY, Bytes(MakePlayScene())));
        table.t.frame.ClearRecords();
        table.t.host.Advance(2000);
        EXPECT_FALSE(table.d().HasTimer(IDT_DISPATCH_CARD));
        EXPECT_FALSE(HasSet(table.t.frame, GT_FIRST_OUT_CARD, 2));
        EXPECT_EQ(table.d().GetHandCardList().size(), 27);
    }
    {
        DealTable table(TABLE_MODE_PELMO);
        ASSERT_TRUE(table.Start(MakeGameStart(2, 2)));
        // 60 ticks of 40 ms end the draw, so the scene arrives while the card is still moving and
        // no deal timer exists yet to be stopped.
        table.t.host.Advance(60 * 40);
        ASSERT_TRUE(table.t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene(TABLE_MODE_PELMO))));
        table.t.frame.ClearRecords();
        // The move takes up to 2100 ms and a deal 1400, together 3500. After 4000 a deal started
        // by the old move would have finished and sent its command.
        table.t.host.Advance(4000);
        EXPECT_FALSE(table.d().HasTimer(IDT_DISPATCH_CARD)) << "the move's end starts nothing";
        EXPECT_EQ(SentCount(table.t.frame, SUB_C_DISPATCH_FINISH), 0);
    }
}

}  // namespace
