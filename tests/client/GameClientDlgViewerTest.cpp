// The replay viewer on the headless clock: a hand written by the replay writer, opened, played to
// the pause after the deal and on to the end, stepped back and forward; hostile files skipped or
// refused; the open button.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/ProtocolRecords.h"
#include "replay/ActionKinds.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayDocument.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/PlayTestSupport.h"
#include "tests/client/SceneRecordBuilder.h"
#include "view/GameMessages.h"
#include "view/ViewIds.h"

namespace {

using Access = GameClientDlgTestAccess;

// Card bytes used below.
constexpr int SA = 0x31, S5 = 0x35, H5 = 0x25, C3 = 0x13, HK = 0x2D, S4 = 0x34, D3 = 0x03,
              SK = 0x3D, HJ = 0x2B, CT = 0x1A, D6 = 0x06, S3 = 0x33, CA = 0x11, H8 = 0x28,
              D8 = 0x08;

// One hand written through the replay writer: alice records from view seat 2, both teams at
// level 2, her team plays its level; seat 3 pays the king of hearts to her and gets the three of
// clubs back; seat 1 goes out first, seat 3 second.
class SampleHand {
public:
    SampleHand() {
        m_doc.Init(1001, "Morvelt", "alice", "");
        m_doc.AddPlayer(1001, "alice", "Alice", 2);
        m_doc.AddPlayer(1002, "bob", "Bob", 3);
        m_doc.AddPlayer(1003, "carol", "Carol", 0);
        m_doc.AddPlayer(1004, "dave", "Dave", 1);
        Add<CActionGameStart>(0, [](auto& a) { a.Init(true, 2, 2, 3, 3, GameStartNoPayer); });
        Deal(0, 2, {SA, S5, H5, C3});
        Deal(0, 3, {HK, S4, D3});
        Deal(0, 0, {SK, HJ, CT, D6, S3});
        Deal(1, 1, {CA, H8, D8});
        Tribute<CActionJinGong>(9350, 3, 2, HK);
        Tribute<CActionHuanGong>(14020, 2, 3, C3);
        Add<CActionNewTurn>(14020, [](auto& a) { a.Init(3); });
        Discard(16500, 3, {C3, D3}, 0);
        Pass(18210, 0, 1);
        Discard(20400, 1, {H8, D8}, 2);
        Pass(23010, 2, 3);
        Pass(24300, 3, 0);
        Pass(25120, 0, 1);
        Add<CActionNewTurn>(25120, [](auto& a) { a.Init(1); });
        Discard(27000, 1, {CA}, 2);
        Add<CActionRank>(27000, [](auto& a) { a.Init(1, 1); });
        Pass(29400, 2, 3);
        Pass(30100, 3, 0);
        Pass(31800, 0, 3);
        Add<CActionNewTurn>(31800, [](auto& a) { a.Init(3); });
        Discard(33500, 3, {S4}, 0);
        Add<CActionRank>(33500, [](auto& a) { a.Init(3, 2); });
        Add<CActionGameEnd>(34000, [](auto& a) { a.Init(g_strResultLost, {}); });
    }

    CReplayDocument& Document() { return m_doc; }
    std::size_t Count() const { return m_doc.GetActions().size(); }

    template <typename A>
    void Add(DWORD time, const std::function<void(A&)>& init) {
        m_tick = time;
        auto action = std::make_unique<A>();
        init(*action);
        m_doc.AddAction(std::move(action));
    }

private:
    void Deal(DWORD time, WORD seat, const CCardList& cards) {
        Add<CActionDispatch>(time, [&](auto& a) {
            a.Init(seat);
            a.AddCards(cards);
        });
    }
    template <typename A>
    void Tribute(DWORD time, BYTE giver, BYTE receiver, int card) {
        const BYTE givers[2] = {giver, TributeNoSeat};
        const BYTE receivers[2] = {receiver, TributeNoSeat};
        const DWORD cards[2] = {static_cast<DWORD>(card), 0};
        Add<A>(time, [&](auto& a) { a.Init(givers, receivers, cards); });
    }
    void Discard(DWORD time, WORD seat, const CCardList& cards, BYTE next) {
        Add<CActionDiscard>(time, [&](auto& a) { a.Init(seat, cards, next); });
    }
    void Pass(DWORD time, WORD seat, BYTE next) {
        Add<CActionPass>(time, [&](auto& a) { a.Init(seat, next); });
    }

    DWORD m_tick = 0;
    ScopedReplayClock m_clock{{[this] { return m_tick; }, [] { return 1237061109u; }}};
    CReplayDocument m_doc;
};

// A replay file around the given action elements, with the sample's players.
std::string ReplayXml(const std::string& actions) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><replay name="Morvelt" version="1"><players>)"
           R"(<player id="1001" name="alice" nickname="Alice" seat="2"/>)"
           R"(<player id="1002" name="bob" nickname="Bob" seat="3"/>)"
           "</players><actions>" +
           actions + "</actions><description/></replay>";
}

// A viewer (the dialog at chair 2 of the fake frame) with the sample hand saved in its folder.
class GameClientDlgViewerTest : public ::testing::Test {
protected:
    GameClientDlgViewerTest() : t(2) { EXPECT_TRUE(m_sample.Document().Save(SamplePath())); }

    std::string SamplePath() const { return t.folder / "sample.rep"; }
    bool Open(const std::string& path) { return Access::OpenReplay(*t.dialog, path); }
    bool OpenText(const std::string& text) {
        t.WriteFile("in.rep", text);
        return Open(t.folder / "in.rep");
    }
    void Send(UINT msg) { Access::Send(*t.dialog, msg); }
    CGameClientView& view() { return t.dialog->GetView(); }
    const CCardList& Hand(WORD seat) { return Access::ReplayHands(*t.dialog)[seat]; }
    bool Stepping() { return t.dialog->HasTimer(IDT_REPLAY_STEP); }
    bool SpritePlaying(int id) {
        const CCartData* sprite = view().m_CartManager.Find(id);
        return sprite != nullptr && sprite->m_nState == CART_STATE_PLAYING;
    }
    bool LogHas(const std::string& part) {
        const std::vector<std::string> lines = t.LogLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
    std::array<BYTE, 4> Clocks() {
        std::array<BYTE, 4> clocks{};
        std::copy(std::begin(view().m_cbReplayClock), std::end(view().m_cbReplayClock),
                  clocks.begin());
        return clocks;
    }

    SampleHand m_sample;
    DialogHarness t;
};

TEST_F(GameClientDlgViewerTest, OpeningSeatsThePlayersAndShowsTheViewerControls) {
    ASSERT_TRUE(Open(SamplePath()));
    EXPECT_TRUE(view().IsReplayMode());
    EXPECT_EQ(t.frame.ExpandCalls(), std::vector<bool>{false});
    EXPECT_TRUE(Stepping());
    EXPECT_EQ(Access::ViewerDocument(*t.dialog)->GetActions().size(), m_sample.Count());
    const char* nick[4] = {"Carol", "Dave", "Alice", "Bob"};
    for (WORD s = 0; s < 4; ++s) {
        ASSERT_NE(view().m_pReplayUser[s], nullptr);
        EXPECT_STREQ(view().m_pReplayUser[s]->szNickName, nick[s]);
        EXPECT_TRUE(view().m_UserCardControl[s].IsShowFaces());
    }
    EXPECT_EQ(view().m_pReplayUser[3]->dwUserID, 1002u);
    EXPECT_STREQ(view().m_pReplayUser[3]->szName, "bob");

    for (CUIButton* bt : {&view().m_btReReplay, &view().m_btReStop, &view().m_btRePrev,
                          &view().m_btReNext, &view().m_btReOpen}) {
        EXPECT_TRUE(bt->IsVisible());
        EXPECT_TRUE(bt->IsEnabled());
    }
    EXPECT_FALSE(view().m_btReplay.IsVisible());
    EXPECT_TRUE(view().m_btReplay.IsEnabled());
    for (CUIButton* bt : {&view().m_btReSort, &view().m_btSort, &view().m_btTrust,
                          &view().m_btLastTurn, &view().m_btScore})
        EXPECT_FALSE(bt->IsVisible());
    EXPECT_FALSE(view().m_btQuarte.IsEnabled());
    EXPECT_TRUE(view().m_btChangeMode.IsVisible());
}

TEST_F(GameClientDlgViewerTest, ANewFileClearsTheSeatsItLeavesEmptyAndCutsLongNames) {
    ASSERT_TRUE(Open(SamplePath()));
    // 11 three-byte characters do not fit the 32-byte field with its terminator; seat 9 is no
    // seat of the table.
    t.WriteFile("long.rep",
                R"(<?xml version="1.0"?><replay name="Morvelt"><players>)"
                R"(<player id="7" name="一二三四五六七八九十一" nickname="x" seat="3"/>)"
                R"(<player id="8" name="ghost" nickname="g" seat="9"/>)"
                "</players><actions/></replay>");
    ASSERT_TRUE(Open(t.folder / "long.rep"));
    EXPECT_STREQ(view().m_pReplayUser[3]->szName, "一二三四五六七八九十");
    for (WORD s = 0; s < 3; ++s)
        EXPECT_EQ(view().m_pReplayUser[s], nullptr);
}

TEST_F(GameClientDlgViewerTest, TheDealPausesOnceThenPlayGoesOnToTheEnd) {
    ASSERT_TRUE(Open(SamplePath()));
    t.host.Advance(200);
    // The first step: the start and the four hands, then the pause.
    EXPECT_EQ(Hand(2), (CCardList{SA, S5, H5, C3}));
    EXPECT_EQ(view().m_UserCardControl[0].GetCardCount(), 5);
    EXPECT_EQ(view().GetCardCount(1), 3);
    EXPECT_EQ(Access::ReplayDispatchCount(*t.dialog), 4);
    EXPECT_FALSE(Stepping());
    EXPECT_TRUE(view().m_btReplay.IsVisible());
    EXPECT_FALSE(view().m_btReStop.IsVisible());
    EXPECT_TRUE(LogHas("replay paused after the deal"));
    // Seat 3 owes tribute and has the payer's clock; the board shows both teams at level 2.
    EXPECT_EQ(view().GetTributePhase(), 1);
    EXPECT_EQ(view().m_cbTributeState[3], 1);
    EXPECT_EQ(Clocks(), (std::array<BYTE, 4>{0, 0, 0, 30}));
    EXPECT_EQ(view().m_LevelInfo.dwBankerTeam, 0u);
    EXPECT_EQ(view().m_LevelInfo.dwTeamLevel, (std::array<DWORD, 2>{2, 2}));
    EXPECT_EQ(view().m_LevelInfo.dwLightCard, 1u);
    EXPECT_EQ(t.dialog->GetGameLogic().m_bLevelValue, 2);
    EXPECT_TRUE(SpritePlaying(CARTID_LEVEL_ARROW));
    // Paused: the clocks stand.
    t.host.Advance(3000);
    EXPECT_EQ(Clocks()[3], 30);

    Send(WM_REPLAY_PLAY);
    EXPECT_TRUE(view().m_btReStop.IsVisible());
    t.host.Advance(1000);  // playing again, the clock goes on from where it stood
    EXPECT_EQ(Clocks()[3], 29);
    t.host.Advance(8200);  // the clock at 9400: the tribute is paid
    EXPECT_EQ(Hand(3), (CCardList{S4, D3}));
    EXPECT_TRUE(Hand(2).Contains(HK));
    EXPECT_EQ(Hand(2).front(), SA);  // sorted by logic value
    EXPECT_EQ(view().m_cbTributeState[2], 2);
    EXPECT_TRUE(view().HasTimer(IDT_TRIBUTE_ANIMATE));
    EXPECT_EQ(view().m_wTributePair[0], 3);
    EXPECT_EQ(view().m_wTributePair[1], 2);
    t.host.Advance(2000);  // the animation's end moves the display to the return phase
    EXPECT_EQ(view().GetTributePhase(), 2);

    t.host.Advance(9000);  // the clock at 20400: seat 1 has just played two eights
    EXPECT_EQ(view().m_OutCardControl[1].GetCardCount(), 2);
    EXPECT_EQ(Hand(1), CCardList{CA});
    EXPECT_EQ(view().GetCardCount(1), 1);
    EXPECT_EQ(view().m_bPass[0], 1);
    EXPECT_EQ(view().GetTributePhase(), 0);
    EXPECT_EQ(Hand(3), (CCardList{S4}));
    const std::array<BYTE, 4> clocks = Clocks();
    EXPECT_EQ(clocks[0] + clocks[1] + clocks[3], 0);
    EXPECT_GE(clocks[2], 44);  // seat 2's first clock of the hand, 45 s

    t.host.Advance(6600);  // 27000: seat 1 goes out first
    EXPECT_EQ(view().GetUserRank(1), 1);
    EXPECT_TRUE(SpritePlaying(22 + 1 + 4 * 1));
    t.host.Advance(6600);  // 33600: seat 3 second
    EXPECT_EQ(view().GetUserRank(3), 2);
    EXPECT_TRUE(SpritePlaying(22 + 3 + 4 * 2));
    EXPECT_TRUE(Stepping());

    t.host.Advance(400);  // the end comes alone in the last step: not carried out
    EXPECT_FALSE(Stepping());
    EXPECT_FALSE(view().m_btRePrev.IsEnabled());
    EXPECT_FALSE(view().m_btReNext.IsEnabled());
    EXPECT_EQ(Clocks(), (std::array<BYTE, 4>{}));
    EXPECT_TRUE(LogHas("replay at the end of the hand"));
    EXPECT_EQ(t.host.MessageBoxes().size(), 0u);
}

TEST_F(GameClientDlgViewerTest, RestartPlaysFromTheFirstActionWithoutTheDealPause) {
    ASSERT_TRUE(Open(SamplePath()));
    t.host.Advance(200);
    Send(WM_REPLAY_PLAY);
    t.host.Advance(9200);
    Send(WM_REPLAY_RESTART);
    EXPECT_EQ(view().m_UserCardControl[2].GetCardCount(), 0);
    EXPECT_TRUE(Stepping());
    EXPECT_TRUE(view().m_btReStop.IsVisible());
    EXPECT_FALSE(view().m_btReplay.IsVisible());
    EXPECT_EQ(Clocks(), (std::array<BYTE, 4>{}));
    t.host.Advance(200);
    EXPECT_EQ(Hand(3), (CCardList{HK, S4, D3}));
    EXPECT_EQ(Access::ReplayDispatchCount(*t.dialog), 8);
    EXPECT_TRUE(Stepping()) << "the count is not reset, so the deal does not pause again";
}

TEST_F(GameClientDlgViewerTest, SteppingRecreatesTheTableSilentlyAndEndsPaused) {
    ASSERT_TRUE(Open(SamplePath()));
    t.host.Advance(200);
    t.frame.ClearRecords();
    // The cursor stands on the tribute (action 5): a step forward carries it out, unanimated.
    Send(WM_REPLAY_NEXT);
    EXPECT_EQ(t.frame.SoundCalls(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(Hand(2).Contains(HK));
    EXPECT_FALSE(view().HasTimer(IDT_TRIBUTE_ANIMATE));
    EXPECT_EQ(view().GetTributePhase(), 2);
    EXPECT_FALSE(Stepping());
    EXPECT_TRUE(view().m_btReplay.IsVisible());

    Send(WM_REPLAY_PREV);  // back to before the tribute
    EXPECT_FALSE(Hand(2).Contains(HK));
    EXPECT_TRUE(Hand(3).Contains(HK));

    for (std::size_t i = 0; i < m_sample.Count(); ++i)
        Send(WM_REPLAY_NEXT);
    // Stepping stops one short of the last action and then disables itself.
    EXPECT_EQ(Access::ViewerDocument(*t.dialog)->GetCursor(), m_sample.Count() - 1);
    EXPECT_EQ(Hand(3), CCardList{});
    EXPECT_FALSE(view().m_btReNext.IsEnabled());
    EXPECT_FALSE(view().m_btRePrev.IsEnabled());
    EXPECT_TRUE(view().m_btReReplay.IsEnabled());
}

TEST_F(GameClientDlgViewerTest, TheColumnLayoutShowsTheSeatHandsInColumns) {
    Access::Send(*t.dialog, WM_CHANGE_MODE, ColumnLayout, 0);
    ASSERT_TRUE(Open(SamplePath()));
    t.host.Advance(200);
    EXPECT_TRUE(view().m_UserCardControl[2].IsColumnMode());
    EXPECT_EQ(view().m_UserCardControl[2].GetColumnCount(), 3);  // A, 5 5, 3
}

// Hostile files: every action that names a seat, level, place or card the table has no place
// for is skipped with a log line, and the table draws.
TEST_F(GameClientDlgViewerTest, ActionsTheTableHasNoPlaceForAreSkipped) {
    struct Case {
        const char* what;
        const char* action;
    };
    const Case cases[] = {
        {"dispatch seat", R"(<action name="dispatch" time="0" seat="7" data="SA"/>)"},
        {"dispatch card", R"(<action name="dispatch" time="0" seat="2" data="SAHR"/>)"},
        {"blank card", R"(<action name="dispatch" time="0" seat="2" data="D0"/>)"},
        {"joker face", R"(<action name="dispatch" time="0" seat="2" data="rK"/>)"},
        {"discard seat", R"(<action name="Discard" time="0" data="SAD1"/>)"},
        {"discard next", R"(<action name="Discard" time="0" seat="2" data="SAS3"/>)"},
        {"pass next", R"(<action name="Pass" time="0" seat="2" data="200"/>)"},
        {"new turn seat", R"(<action name="NewTurn" time="0" seat="4" data=""/>)"},
        {"rank seat", R"(<action name="Rank" time="0" seat="65535" data="1"/>)"},
        {"level 0", R"(<action name="GameStart" time="0" data="1,0:2,2,4,4"/>)"},
        {"level 15", R"(<action name="GameStart" time="0" data="1,2:R,2,4,4"/>)"},
        {"first seat", R"(<action name="GameStart" time="0" data="1,2:2,9,4,4"/>)"},
        {"tribute seat", R"(<action name="JinGong" time="0" seat="9" data="3,5:2,5HKD0"/>)"},
        {"tribute card", R"(<action name="JinGong" time="0" seat="3" data="3,5:2,5S0D0"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.ClearLog();
        // A valid deal first, then the hostile action, then one more so that it is not last.
        ASSERT_TRUE(OpenText(
            ReplayXml(std::string(R"(<action name="dispatch" time="0" seat="3" data="SKS9"/>)") +
                      c.action + R"(<action name="NewTurn" time="500" seat="3" data=""/>)")));
        t.host.Advance(200);
        EXPECT_TRUE(LogHas("replay action skipped")) << c.action;
        EXPECT_EQ(Hand(2), CCardList{});
        EXPECT_EQ(Hand(3), (CCardList{SK, 0x39}));
        EXPECT_EQ(view().m_LevelInfo.dwLightCard, 0u);
        EXPECT_EQ(view().m_OutCardControl[2].GetCardCount(), 0);
        EXPECT_EQ(Clocks(), (std::array<BYTE, 4>{}));
        t.host.PaintNow();
    }
}

TEST_F(GameClientDlgViewerTest, TheAceLevelAndOddPlacesStayInsideTheirPictures) {
    ASSERT_TRUE(OpenText(ReplayXml(R"(<action name="GameStart" time="0" data="0,A:K,1,4,4"/>)"
                                   R"(<action name="Rank" time="0" seat="3" data="4"/>)"
                                   R"(<action name="Rank" time="0" seat="2" data="0"/>)"
                                   R"(<action name="Rank" time="0" seat="1" data="3"/>)"
                                   R"(<action name="NewTurn" time="500" seat="1" data=""/>)")));
    t.host.Advance(200);
    // The ace is the board's 14 and the engine's 1; their team plays, so their level counts.
    EXPECT_EQ(view().m_LevelInfo.dwTeamLevel, (std::array<DWORD, 2>{14, 13}));
    EXPECT_EQ(view().m_LevelInfo.dwBankerTeam, 1u);
    EXPECT_EQ(t.dialog->GetGameLogic().m_bLevelValue, 13);
    EXPECT_TRUE(SpritePlaying(CARTID_LEVEL_ARROW + 1));
    // No payer: the first seat's first clock, no tribute phase.
    EXPECT_EQ(view().GetTributePhase(), 0);
    EXPECT_EQ(Clocks(), (std::array<BYTE, 4>{0, 45, 0, 0}));
    // Places 4 and 0 are kept for the seat but start no sprite; place 3 does.
    EXPECT_EQ(view().GetUserRank(3), 4);
    EXPECT_EQ(view().GetUserRank(2), 0);
    EXPECT_FALSE(SpritePlaying(22 + 3 + 16));  // the shuffle
    EXPECT_FALSE(SpritePlaying(22 + 2));       // a level arrow
    EXPECT_TRUE(SpritePlaying(22 + 1 + 12));
    t.host.PaintNow();
}

TEST_F(GameClientDlgViewerTest, AFileThatDoesNotLoadIsRefusedAndStepsNothing) {
    ASSERT_TRUE(Open(SamplePath()));
    t.host.Advance(200);
    t.frame.ClearRecords();
    ASSERT_FALSE(OpenText(ReplayXml(R"(<action name="discard" time="0" seat="2" data=""/>)")));
    // The box comes from the queue, after the open has returned.
    EXPECT_EQ(t.host.MessageBoxes().size(), 0u);
    t.host.DrainPosted();
    ASSERT_EQ(t.host.MessageBoxes().size(), 1u);
    EXPECT_EQ(t.host.MessageBoxes()[0].text, "打开存盘文件失败！");
    ASSERT_EQ(t.frame.Chat().size(), 1u);
    EXPECT_NE(t.frame.Chat()[0].text.find("打开存盘文件失败："), std::string::npos);
    EXPECT_NE(t.frame.Chat()[0].text.find("discard"), std::string::npos);
    EXPECT_TRUE(view().IsReplayMode());
    EXPECT_EQ(view().m_UserCardControl[2].GetCardCount(), 0);
    for (CUIButton* bt : {&view().m_btReplay, &view().m_btRePrev, &view().m_btReNext})
        EXPECT_FALSE(bt->IsEnabled());
    // Nothing is left to carry out: play runs straight to the end.
    Send(WM_REPLAY_PLAY);
    Send(WM_REPLAY_NEXT);
    Send(WM_REPLAY_PREV);
    Send(WM_REPLAY_PLAY);
    t.host.Advance(400);
    EXPECT_FALSE(Stepping());
    EXPECT_EQ(Hand(2), CCardList{});

    EXPECT_FALSE(Open(t.folder / "missing.rep"));
    t.host.DrainPosted();
    EXPECT_EQ(t.host.MessageBoxes().size(), 2u);
}

TEST_F(GameClientDlgViewerTest, RestartOnAnEmptyDocumentChangesOnlyTheButtonsAndTheTimer) {
    ASSERT_TRUE(OpenText(ReplayXml("")));
    Send(WM_REPLAY_PAUSE);
    EXPECT_FALSE(Stepping());
    Send(WM_REPLAY_RESTART);
    EXPECT_TRUE(Stepping());
    EXPECT_TRUE(view().m_btReStop.IsVisible());
    t.host.Advance(200);
    EXPECT_FALSE(Stepping());
    EXPECT_FALSE(view().m_btReNext.IsEnabled());
}

TEST_F(GameClientDlgViewerTest, TheOpenButtonAsksForAReplayFileInTheReplayFolder) {
    ASSERT_TRUE(OpenText(ReplayXml("")));
    t.host.QueueOpenFileAnswer(std::nullopt);
    Send(WM_REPLAY_OPEN);
    ASSERT_EQ(t.host.OpenFileRequests().size(), 1u);
    const platform::OpenFileRequest& request = t.host.OpenFileRequests()[0];
    EXPECT_EQ(request.defaultExt, ".rep");
    EXPECT_EQ(request.filter, "游戏存盘文件(*.rep)|*.rep|所有文件 (*.*)|*.*||");
    EXPECT_EQ(request.initialFolder, t.dialog->GetReplayPath());
    EXPECT_FALSE(request.initialFolder.empty());
    EXPECT_EQ(Access::ViewerDocument(*t.dialog)->GetActions().size(), 0u);

    // A name without its extension gets ".rep".
    t.host.QueueOpenFileAnswer(t.folder / "sample");
    Send(WM_REPLAY_OPEN);
    EXPECT_EQ(Access::ViewerDocument(*t.dialog)->GetActions().size(), m_sample.Count());
    EXPECT_TRUE(Stepping());
}

TEST_F(GameClientDlgViewerTest, ViewingAndRecordingKeepTheirOwnDocuments) {
    using namespace scenetest;
    ASSERT_TRUE(t.frame.DeliverScene(GS_FREE, Bytes(MakeFreeScene())));
    ASSERT_TRUE(t.Message(SUB_S_GAME_START, Bytes(MakeGameStart(2, 3))));
    const CReplayDocument* recording = Access::ReplayDocument(*t.dialog);
    ASSERT_NE(recording, nullptr);
    const std::size_t recorded = recording->GetActions().size();

    ASSERT_TRUE(Open(SamplePath()));
    EXPECT_EQ(Access::ReplayDocument(*t.dialog), recording);
    EXPECT_EQ(recording->GetActions().size(), recorded);
    // A play at the table goes into the recording only.
    t.host.Advance(2000);
    ASSERT_TRUE(t.Message(SUB_S_OUT_CARD, records::OutCard(3, 0, Cards({0x05}))));
    EXPECT_EQ(recording->GetActions().size(), recorded + 1);
    EXPECT_EQ(Access::ViewerDocument(*t.dialog)->GetActions().size(), m_sample.Count());
    // Opening another file replaces the viewer's document, never the recording.
    ASSERT_TRUE(Open(SamplePath()));
    EXPECT_EQ(Access::ReplayDocument(*t.dialog), recording);
    EXPECT_EQ(recording->GetActions().size(), recorded + 1);
}

TEST_F(GameClientDlgViewerTest, TheControlsDoNothingBeforeAFileIsOpen) {
    for (UINT msg : {WM_REPLAY_RESTART, WM_REPLAY_PLAY, WM_REPLAY_NEXT, WM_REPLAY_PREV,
                     WM_REPLAY_OPEN, WM_REPLAY_PAUSE})
        Send(msg);
    EXPECT_FALSE(Stepping());
    EXPECT_FALSE(view().IsReplayMode());
    EXPECT_TRUE(t.host.OpenFileRequests().empty());
}

}  // namespace
