// The scenes through the fake frame: each status from a byte-exact record, the size refusals,
// hostile chairs and counts, and a scene that arrives while a deal runs.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/SceneRecordBuilder.h"

namespace {

using namespace scenetest;
using Timer = platform::FakeGameFrame::TimerEvent;

// The event is compared as a whole, so kind, chair, id and seconds must agree. The parameters run
// id, chair, while the recorded event is built chair first, then id; swapping two of them would
// still compile and search for a different timer.
bool HasSet(const platform::FakeGameFrame& frame, UINT id, WORD chair, UINT seconds) {
    const auto& events = frame.TimerEvents();
    return std::find(events.begin(), events.end(), Timer{Timer::Kind::Set, chair, id, seconds}) !=
           events.end();
}
// Chair and seconds are ignored here, which makes a false result the stronger statement: no start
// of this timer was recorded for any chair. Kill events do not count.
bool HasAnySet(const platform::FakeGameFrame& frame, UINT id) {
    const auto& events = frame.TimerEvents();
    return std::any_of(events.begin(), events.end(),
                       [id](const Timer& e) { return e.kind == Timer::Kind::Set && e.id == id; });
}
// Matches whole lines, not parts of them, so a changed word or punctuation mark in the expected
// text makes it false.
bool ChatHas(const platform::FakeGameFrame& frame, const std::string& text) {
    const auto& chat = frame.Chat();
    return std::any_of(chat.begin(), chat.end(),
                       [&](const platform::ChatLine& l) { return l.text == text; });
}
// An id that the cart manager does not hold also gives false. A negative check therefore passes
// both for a sprite that was never created and for one that is no longer playing.
bool SpritePlays(CGameClientDlg& d, int id) {
    const CCartData* data = d.GetView().m_CartManager.Find(id);
    return data != nullptr && data->m_nState == CART_STATE_PLAYING;
}

TEST(GameClientDlgSceneTest, FreeSceneOffersTheStartAndTheIdleClose) {
    DialogHarness t;
    CMD_S_StatusFree scene = MakeFreeScene();
    // The 2 and the 14 of this rule come back in the chat line below as "2" and "A", so the line
    // is built from the record and level 14 is written as the ace.
    scene.TableInfo.LevelRule = {1, 2, 14, 0};
    ASSERT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(scene)));
    CGameClientView& view = t.dialog->GetView();
    EXPECT_EQ(t.frame.GetGameStatus(), GS_FREE);
    EXPECT_TRUE(view.m_btStart.IsVisible());
    EXPECT_TRUE(view.m_btStart.IsEnabled());
    EXPECT_TRUE(HasSet(t.frame, GT_IDLE_CLOSE, 1, 60));
    EXPECT_TRUE(
        ChatHas(t.frame, "在本房间内游戏必须从 2 打过 A, 中途如强行退出游戏, 则作逃跑处理!"));
    EXPECT_TRUE(t.frame.ReadyRequests().empty());
    EXPECT_FALSE(view.m_ChooseMode.IsVisible()) << "the sandbox remembers its layout";
}

// Same record as the free scene above; the genre alone makes the difference. The ready request
// goes out during delivery, and the idle count-down is then not started.
TEST(GameClientDlgSceneTest, FreeSceneReadiesAtOnceWhenTheGenreSaysSo) {
    DialogHarness t;
    t.frame.SetGenre(4);
    ASSERT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene())));
    EXPECT_EQ(t.frame.ReadyRequests().size(), 1u);
    EXPECT_FALSE(HasAnySet(t.frame, GT_IDLE_CLOSE));
}

TEST(GameClientDlgSceneTest, AMatchWithoutARememberedLayoutGetsColumns) {
    std::string options = kSandboxOptions;
    // The literal is 23 characters long, and the replacement has the same length. If the sandbox
    // options stop containing this exact text, find returns npos and replace throws
    // std::out_of_range, so the test fails instead of running on with a remembered layout.
    options.replace(options.find("<RemberMode Value=\"1\"/>"), 23, "<RemberMode Value=\"0\"/>");
    DialogHarness plain(1, false, options);
    ASSERT_TRUE(plain.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene())));
    EXPECT_TRUE(plain.dialog->GetView().m_ChooseMode.IsVisible());
    EXPECT_FALSE(plain.dialog->GetView().m_btChangeMode.IsEnabled());

    // A second harness with the same options keeps the two tables apart. The table mode in the
    // record is what differs: the ordinary table asks with the chooser, the match table goes
    // straight to layout 1.
    DialogHarness match(1, false, options);
    ASSERT_TRUE(match.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene(TABLE_MODE_MATCH))));
    EXPECT_FALSE(match.dialog->GetView().m_ChooseMode.IsVisible());
    EXPECT_EQ(match.dialog->GetLayoutMode(), 1u);
}

TEST(GameClientDlgSceneTest, AnOddChairSeesItsTeamFirstAndTheEnginesPlayTheBankersLevel) {
    DialogHarness t(1);
    CMD_S_StatusFree scene = MakeFreeScene();
    // Levels {5, 9} are in server order with team 0 as banker. For chair 1 the board is swapped to
    // {9, 5} and the banker index becomes 1, so the banker's level reads 5 in either order. The
    // three engines must get that 5; indexing the swapped board with the unswapped banker would
    // give them 9.
    scene.TableInfo.LevelInfo.dwTeamLevel = {5, 9};
    ASSERT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(scene)));
    EXPECT_EQ(t.dialog->GetGameLogic().m_bLevelValue, 5);
    EXPECT_EQ(t.dialog->GetHintLogic().m_bLevelValue, 5);
    EXPECT_EQ(t.dialog->GetTypeLogic().m_bLevelValue, 5);
    const tagLevelInfo& board = t.dialog->GetView().m_LevelInfo;
    EXPECT_EQ(board.dwTeamLevel[0], 9u);
    EXPECT_EQ(board.dwTeamLevel[1], 5u);
    EXPECT_EQ(board.dwBankerTeam, 1u);
}

TEST(GameClientDlgSceneTest, TributeSceneForAPayerWhoHasNotPaid) {
    DialogHarness t(1);
    CMD_S_StatusJinGong scene = MakeTributeScene();
    scene.wPayUser = {1, 3};
    // Indexed by server chair. The view keeps its states by view seat, and chair 2's value is 2
    // here, so a copy made without turning the seats would leave 2 at index 2 instead of the
    // expected 1.
    scene.cbTributeState = {0, 1, 2, 1};
    ASSERT_TRUE(t.frame.DeliverScene(GS_JINGONG, Bytes(scene)));
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
    EXPECT_EQ(t.frame.GetGameStatus(), GS_JINGONG);
    EXPECT_EQ(d.GetDispatchCount(), 27);
    EXPECT_EQ(d.GetHandCardList().size(), 27);
    EXPECT_TRUE(d.GetHandCardList().Contains(MakeTaggedCard(27))) << "chair 1's cards";
    EXPECT_EQ(view.GetTributePhase(), 1);
    EXPECT_EQ(view.m_cbTributeState[2], 1) << "chair 1 sits at view seat 2";
    EXPECT_TRUE(ChatHas(t.frame, "等待用户进贡"));
    EXPECT_TRUE(HasSet(t.frame, GT_PAY_TRIBUTE, 1, 15));
    EXPECT_TRUE(view.m_btPay.IsVisible());
    EXPECT_FALSE(view.m_btPay.IsEnabled()) << "the tribute checks answer false for now";
    EXPECT_FALSE(view.m_HandCardControl.GetMarkedCards().empty());
    EXPECT_EQ(view.m_UserCardControl[0].GetCardCount(), 27) << "backs at the other seats";
}

TEST(GameClientDlgSceneTest, TributeSceneWhenTheLocalPlayerHasPaid) {
    DialogHarness t(1);
    CMD_S_StatusJinGong scene = MakeTributeScene();
    // Chair 1 is the one payer; 0xFFFF leaves the second place empty. The nonzero paid card of
    // chair 1 is what tells this scene from the one above: the pay button stays hidden and the
    // card lies in the fan at view seat 2.
    scene.wPayUser = {1, 0xFFFF};
    scene.dwPaidCard[1] = static_cast<DWORD>(MakeTaggedCard(30));
    ASSERT_TRUE(t.frame.DeliverScene(GS_JINGONG, Bytes(scene)));
    const CGameClientView& view = t.dialog->GetView();
    EXPECT_FALSE(view.m_btPay.IsVisible());
    ASSERT_EQ(view.m_OutCardControl[2].GetCardCount(), 1);
    EXPECT_EQ(view.m_OutCardControl[2].GetFanCards()[0].nValue, MakeTaggedCard(30));
}

TEST(GameClientDlgSceneTest, ReturnTributeSceneTakesTwoPairsAtMost) {
    DialogHarness t(2);
    CMD_S_StatusHuanGong scene = MakeReturnTributeScene();
    // In this phase a hand may hold 28 cards, 27 plus the tribute received. A check against 27, as
    // the playing scene makes, would refuse the local chair's hand.
    scene.cbHandCardCount = {26, 27, 28, 27};
    // Index 27 is the 28th slot, which has to be filled because the count above now includes it.
    // Its card must differ from the rest of chair 2's hand.
    scene.dwHandCardData[2][27] = static_cast<DWORD>(MakeTaggedCard(0));
    // The index is the payer and the value the receiver: 0 to 2, 1 to 3, 2 to 1, and 7 is no
    // chair. The view stores the pairs flat, payer then receiver, so the first two become {0, 2,
    // 1, 3} and leave no room for 2 to 1.
    scene.wTributePartner = {2, 3, 1, 7};  // three partners and a chair that is none
    scene.dwTributeCard = {static_cast<DWORD>(MakeTaggedCard(1)), 5, 0, 0};
    ASSERT_TRUE(t.frame.DeliverScene(GS_HUANGONG, Bytes(scene)));
    const CGameClientView& view = t.dialog->GetView();
    EXPECT_EQ(t.frame.GetGameStatus(), GS_HUANGONG);
    EXPECT_EQ(t.dialog->GetHandCardList().size(), 28);
    EXPECT_EQ(view.m_wTributePair[0], 0);
    EXPECT_EQ(view.m_wTributePair[1], 2);
    EXPECT_EQ(view.m_wTributePair[2], 1);
    EXPECT_EQ(view.m_wTributePair[3], 3);
    EXPECT_EQ(view.m_dwTributeCard[2], 0u) << "the third partner is dropped";
    EXPECT_TRUE(view.m_btReturn.IsVisible()) << "chair 0 paid the local chair 2";
    // The clock is recorded under chair 0 although the local chair 2 is the one returning a card.
    EXPECT_TRUE(HasSet(t.frame, GT_RETURN_TRIBUTE, 0, 15));
    EXPECT_TRUE(ChatHas(t.frame, "等待用户还贡"));
}

TEST(GameClientDlgSceneTest, PlayingSceneRestoresTurnMarksCountsAndClock) {
    DialogHarness t(2);  // identity seats: chair c sits at view seat c
    CMD_S_StatusPlay scene = MakePlayScene();
    // The counts drive two separate rules. A chair below 27 cards with nothing on the table is
    // taken to have passed, and a small hand starts the few-cards sprite: 5 cards at seat 2 do, 12
    // at seat 3 do not.
    scene.cbHandCardCount = {27, 20, 5, 12};
    scene.wCurrentUser = 2;
    // The turn's cards count only together with a valid winner. The same card is therefore entered
    // twice, as the turn to beat and as chair 3's play on the table.
    scene.wTurnWinner = 3;
    scene.dwTurnCardData[0] = static_cast<DWORD>(MakeTaggedCard(81));
    scene.cbTurnCardCount = 1;
    scene.dwTurnCardType = 1;
    scene.dwTurnOutCard[3][0] = static_cast<DWORD>(MakeTaggedCard(81));
    scene.cbTurnOutCount[3] = 1;
    scene.wRankOrder = {0, 0xFFFF, 0xFFFF, 0xFFFF};
    ASSERT_TRUE(t.frame.DeliverScene(GS_PLAY, Bytes(scene)));
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
    EXPECT_EQ(t.frame.GetGameStatus(), GS_PLAY);
    EXPECT_FALSE(view.m_bPass[0]) << "27 cards and no play: no pass mark";
    EXPECT_TRUE(view.m_bPass[1]) << "20 cards and no play";
    EXPECT_FALSE(view.m_bPass[3]) << "its play lies on the table";
    EXPECT_EQ(view.m_OutCardControl[3].GetCardCount(), 1);
    EXPECT_EQ(d.GetOutCardList()[3].size(), 1);
    EXPECT_EQ(d.GetTurnCardList().size(), 1);
    EXPECT_EQ(view.GetCardCount(2), 5);
    EXPECT_TRUE(SpritePlays(d, CARTID_CARD_ALARM + 2));
    EXPECT_FALSE(SpritePlays(d, CARTID_CARD_ALARM + 3)) << "12 cards: no warning";
    EXPECT_TRUE(SpritePlays(d, CARTID_RANK_RESTORE + 0));
    EXPECT_TRUE(view.m_btOutCard.IsVisible());
    EXPECT_TRUE(view.m_btPass.IsVisible());
    EXPECT_EQ(t.frame.ActivateCount(), 1);
    EXPECT_TRUE(HasSet(t.frame, GT_OUT_CARD, 2, 15));
}

// The record is a playing scene's; the status passed with it selects the deal, and the out-card
// clock must stay off.
TEST(GameClientDlgSceneTest, PelmoDealSceneStartsNoClock) {
    DialogHarness t(2);
    ASSERT_TRUE(t.frame.DeliverScene(GS_PELMO_DEAL, Bytes(MakePlayScene(TABLE_MODE_PELMO))));
    EXPECT_EQ(t.frame.GetGameStatus(), GS_PELMO_DEAL);
    EXPECT_FALSE(HasAnySet(t.frame, GT_OUT_CARD));
}

TEST(GameClientDlgSceneTest, ARecordOneByteShortOrLongOnlyOpensTheGate) {
    struct Case {
        BYTE status;
        std::vector<BYTE> bytes;
        const char* test;
    };
    const std::vector<Case> cases = {
        {GS_FREE, Bytes(MakeFreeScene()), "wDataSize!=sizeof(CMD_S_StatusFree)"},
        {GS_JINGONG, Bytes(MakeTributeScene()), "wDataSize!=sizeof(CMD_S_StatusJinGong)"},
        {GS_HUANGONG, Bytes(MakeReturnTributeScene()), "wDataSize!=sizeof(CMD_S_StatusHuanGong)"},
        {GS_PLAY, Bytes(MakePlayScene()), "wDataSize!=sizeof(CMD_S_StatusPlay)"},
    };
    for (const Case& c : cases) {
        for (const int delta : {-1, 1}) {
            SCOPED_TRACE(std::string(c.test) + " " + std::to_string(delta));
            DialogHarness t(1);
            // None of the cases delivers this status, so a handler that changed the status before
            // checking the size would be caught below.
            t.frame.SetGameStatus(GS_NEXT_ROUND);
            std::vector<BYTE> bytes = c.bytes;
            // Minus one cuts the last byte off, plus one appends a zero. The contents stay
            // otherwise valid, so the size alone causes the refusal.
            bytes.resize(static_cast<size_t>(static_cast<int>(bytes.size()) + delta), 0);
            EXPECT_FALSE(t.frame.DeliverScene(c.status, bytes));
            EXPECT_EQ(t.LogLines(),
                      std::vector<std::string>{"CGameClientDlg::OnGameSceneMessage\t" +
                                               std::string(c.test)});
            // The receipt flag, the local chair and the one lookon call are set even though the
            // record is refused; that work comes before the size check and must stay there.
            EXPECT_EQ(t.dialog->IsSceneReceived(), 1);
            EXPECT_EQ(t.dialog->GetMeChairIDOfGame(), 1);
            EXPECT_EQ(t.frame.LookonCalls().size(), 1u);
            EXPECT_EQ(t.frame.GetGameStatus(), GS_NEXT_ROUND);
            EXPECT_TRUE(t.frame.Chat().empty());
            EXPECT_TRUE(t.dialog->GetHandCardList().empty());
            const auto& events = t.frame.TimerEvents();
            const bool playing = c.status == GS_PLAY;
            // Eleven events are the ids 0 to 10, killed before the size is looked at. The other
            // scenes touch no timer when they refuse.
            EXPECT_EQ(events.size(), playing ? 11u : 0u) << "the playing scene kills 0..10";
            EXPECT_FALSE(HasAnySet(t.frame, GT_OUT_CARD));
        }
    }
}

TEST(GameClientDlgSceneTest, HostileCountsAndHandsRefuseTheScene) {
    // Each edit spoils one value of an otherwise valid record of the right size. The values 28 and
    // 11 are the first ones over their limits of 27 and 10, and the name is the text expected in
    // the log.
    struct Case {
        const char* name;
        void (*edit)(CMD_S_StatusPlay&);
    } cases[] = {
        {"cbTurnCardCount > 27", [](CMD_S_StatusPlay& s) { s.cbTurnCardCount = 28; }},
        {"cbHandCardCount > 27", [](CMD_S_StatusPlay& s) { s.cbHandCardCount[3] = 200; }},
        {"cbTurnOutCount > 10", [](CMD_S_StatusPlay& s) { s.cbTurnOutCount[0] = 11; }},
        {"chair 2: the same card twice",
         [](CMD_S_StatusPlay& s) { s.dwHandCardData[2][1] = s.dwHandCardData[2][0]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case keeps the log to the single line asserted below.
        DialogHarness t(2);
        CMD_S_StatusPlay scene = MakePlayScene();
        c.edit(scene);
        EXPECT_FALSE(t.frame.DeliverScene(GS_PLAY, Bytes(scene)));
        ASSERT_EQ(t.LogLines().size(), 1u);
        EXPECT_NE(t.LogLines()[0].find(c.name), std::string::npos) << t.LogLines()[0];
        EXPECT_TRUE(t.dialog->GetHandCardList().empty());
    }
}

// A bad chair is treated as nobody and the scene is still accepted, unlike a bad count, which
// refuses the whole record.
TEST(GameClientDlgSceneTest, HostileChairsCountAsNone) {
    DialogHarness t(2);
    CMD_S_StatusPlay scene = MakePlayScene();
    scene.wCurrentUser = 9;
    scene.wTurnWinner = 0x8000;
    // One valid turn card with no valid winner: the list must end up empty, as there is nobody the
    // play could belong to.
    scene.cbTurnCardCount = 1;
    scene.dwTurnCardData[0] = static_cast<DWORD>(MakeTaggedCard(3));
    // The 77 is skipped without moving the others up. Chair 3 keeps its index 1, giving the sprite
    // offset 4 * 1 + 3 = 7.
    scene.wRankOrder = {77, 3, 0xFFFF, 0xFFFF};
    scene.wTributePartner = {5, 0xFFFE, 0xFFFF, 0xFFFF};
    ASSERT_TRUE(t.frame.DeliverScene(GS_PLAY, Bytes(scene)));
    CGameClientDlg& d = *t.dialog;
    EXPECT_EQ(d.GetCurrentUser(), INVALID_CHAIR);
    EXPECT_TRUE(d.GetTurnCardList().empty());
    EXPECT_FALSE(HasAnySet(t.frame, GT_OUT_CARD));
    EXPECT_FALSE(d.GetView().m_btOutCard.IsVisible());
    EXPECT_TRUE(SpritePlays(d, CARTID_RANK_RESTORE + 4 * 1 + 3)) << "place 2 is chair 3";
    for (const auto& line : t.frame.Chat())
        EXPECT_EQ(line.text.find("进贡"), std::string::npos) << line.text;
}

TEST(GameClientDlgSceneTest, APlaceFourFinisherStartsNoFewCardsSprite) {
    DialogHarness t(2);
    CMD_S_StatusPlay scene = MakePlayScene();
    // Chair 3 stands at index 2, so its sprite is 4 * 2 + 3 = 11. Chair 2 comes last and sits at
    // view seat 2, which is the alarm sprite checked below.
    scene.wRankOrder = {0, 1, 3, 2};
    ASSERT_TRUE(t.frame.DeliverScene(GS_PLAY, Bytes(scene)));
    EXPECT_TRUE(SpritePlays(*t.dialog, CARTID_RANK_RESTORE + 4 * 2 + 3));
    EXPECT_FALSE(SpritePlays(*t.dialog, CARTID_CARD_ALARM + 2));
}

TEST(GameClientDlgSceneTest, TributeLinesNameBothSidesOfEachTribute) {
    DialogHarness t(2);
    CMD_S_StatusPlay scene = MakePlayScene(TABLE_MODE_MATCH);
    scene.wTributePartner = {3, 0xFFFF, 0xFFFF, 0xFFFF};
    // Each card stands in its giver's slot: chair 0 pays 0x0D, the king of diamonds, and chair 3
    // returns 0x03, the three. The lines name the players by chair number plus one, so chairs 0
    // and 3 read as 1 and 4.
    scene.dwTributeCard = {0x0D, 0, 0, 0x03};
    ASSERT_TRUE(t.frame.DeliverScene(GS_PLAY, Bytes(scene)));
    EXPECT_TRUE(ChatHas(t.frame, "[1号玩家] 进贡给 [4号玩家] 一张方块K"));
    EXPECT_TRUE(ChatHas(t.frame, "[4号玩家] 还贡给 [1号玩家] 一张方块3"));
}

}  // namespace
