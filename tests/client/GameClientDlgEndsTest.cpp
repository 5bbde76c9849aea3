// The match and treasure ends: the hand closed on the table, the level board, the automatic
// ready inside a match or series, the result panels after the last hand, the bean lines, the
// sponsor panel's idle close, hostile records and a pending automatic pass.

#include <gtest/gtest.h>

#include "client/EndRecords.h"
#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/EndRecordBuilder.h"
#include "tests/client/EndTestSupport.h"
#include "tests/client/PlayTestSupport.h"

namespace {

using Access = GameClientDlgTestAccess;

// A hand in play with local game chair me, the board in the local order at levels 2 and 4.
class EndTable : public ::testing::Test {
protected:
    // The defaults give a player on chair 3 of a match table, and the derived fixtures change the
    // watcher flag or the table mode. The gate has to be open before anything else, because a
    // closed gate takes an end record without handling it. The hand, board and button are then set
    // by hand, with no play sent.
    explicit EndTable(WORD me = 3, bool watcher = false, DWORD mode = TABLE_MODE_MATCH)
        : t(me, watcher), m_me(me) {
        t.OpenGate();
        endtest::SeatNamedPlayers(t.frame);
        if (!watcher)
            t.frame.SetMe(1000 + me);
        Access::SetMeChair(d, me);
        Access::SetTableMode(d, mode);
        Access::SetLevels(d, 0, 0, 2, 4);
        tagLevelInfo board;
        board.dwTeamLevel = {2, 4};
        view.SetLevelInfo(&board);
        Access::SetCurrentUser(d, me);
        d.SetGameStatus(GS_PLAY);
        // The free scene's idle count-down ends with the game start.
        static_cast<void>(d.KillGameTimer(GT_IDLE_CLOSE));
        Access::SetHand(d, Cards({0x03, 0x13, 0x04}));
        view.m_btPass.SetVisible(true);
        view.m_btPass.Enable(true);
        // Setup leaves timer events and perhaps log lines behind. Clearing both last means that a
        // test sees just what the end record caused, which matters where it compares the whole log
        // or the number of chat lines.
        t.frame.ClearRecords();
        t.ClearLog();
    }
    // sizeDelta changes the number of bytes sent relative to the true record size, so 1 sends a
    // record one byte too long. The return value is the dialog's own verdict on the message.
    bool Match(const CMD_S_MatchEnd& end, int sizeDelta = 0) {
        return t.Message(SUB_S_GAME_END, scenetest::Bytes(end, sizeDelta));
    }
    bool Treasure(const CMD_S_TreasureEnd& end, int sizeDelta = 0) {
        return t.Message(SUB_S_TREASURE_END, scenetest::Bytes(end, sizeDelta));
    }
    // The last test relies on 0 as the answer when no such clock was started since the records
    // were cleared.
    UINT GameTimerSeconds(UINT id) const { return endtest::LastGameTimerSeconds(t.frame, id); }
    // The hand is closed on the table whichever end closed it.
    void ExpectHandClosed() {
        EXPECT_EQ(d.GetGameStatus(), GS_FREE);
        EXPECT_FALSE(view.m_btPass.IsVisible());
        EXPECT_FALSE(view.m_btPass.IsEnabled());
        EXPECT_TRUE(view.m_btStart.IsEnabled());
        // Chair 1 stands for the other seats. The built record leaves it three cards, which must
        // lie face up in its view seat, so SwitchViewChair is needed to find the control.
        const CMorveltCardControl& seat = view.m_UserCardControl[d.SwitchViewChair(1)];
        EXPECT_EQ(seat.GetCardCount(), 3);
        EXPECT_TRUE(seat.IsShowFaces());
    }

    // The order of these members matters: d is bound to the dialog inside t, and view to the view
    // inside d. C++ initialises members in declaration order, so moving t below them would bind
    // references through an object not yet built.
    DialogHarness t;
    WORD m_me;
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
};

// TABLE_MODE_NORMAL instead of the match mode, for the tests that send SUB_S_TREASURE_END.
class TreasureTable : public EndTable {
protected:
    TreasureTable() : EndTable(3, false, TABLE_MODE_NORMAL) {}
};

class WatchedMatchTable : public EndTable {
protected:
    WatchedMatchTable() : EndTable(3, true) {}
};

class WatchedTreasureTable : public EndTable {
protected:
    WatchedTreasureTable() : EndTable(3, true, TABLE_MODE_NORMAL) {}
};

TEST_F(EndTable, AHandInsideTheMatchClosesTheTableAndReadiesThePlayer) {
    ASSERT_TRUE(Match(endtest::MakeMatchEnd(0)));
    ExpectHandClosed();
    // The board {5, 9} with banker team 0, turned for the odd local chair.
    EXPECT_EQ(view.m_LevelInfo.dwTeamLevel, (std::array<DWORD, 2>{9, 5}));
    // The sent board has banker team 0. Local chair 3 is odd, so the two teams swap places: levels
    // {5, 9} become {9, 5} and the banker index becomes 1. Both must turn together, or the banker
    // mark would sit on the wrong level.
    EXPECT_EQ(view.m_LevelInfo.dwBankerTeam, 1u);
    EXPECT_FALSE(view.m_MatchEnd.IsVisible());

    // The ready request goes out 3000 ms after the end. Nothing may have been sent at 2900 ms, and
    // the next 100 ms bring exactly one request.
    t.host.Advance(2900);
    EXPECT_TRUE(t.frame.ReadyRequests().empty());
    t.host.Advance(100);
    EXPECT_EQ(t.frame.ReadyRequests().size(), 1u);
}

// The hand end is shown to a watcher as well, but the automatic ready speaks for a player, so its
// timer must not even be armed.
TEST_F(WatchedMatchTable, AWatcherIsNeverReadied) {
    ASSERT_TRUE(Match(endtest::MakeMatchEnd(0)));
    EXPECT_FALSE(d.HasTimer(IDT_AUTO_READY));
    EXPECT_EQ(view.m_HandCardControl.GetCardCount(), 5);  // chair 3's remaining cards
}

TEST_F(EndTable, TheLastHandShowsTheMatchPanelOfTheRoom) {
    struct Case {
        WORD attribute;
        WORD flee;
        bool regional;
        WORD shownFlee;
    };
    const Case cases[] = {
        {0, 0xFFFF, false, 0xFFFF},
        {516, 1, true, 1},
        {0, 9, false, 0xFFFF},  // a chair outside 0..3 names nobody
    };
    // One dialog serves all the cases, so both panels are hidden again before each record.
    // Otherwise a panel left open by the previous case could pass the visibility check.
    for (const Case& c : cases) {
        // The trace number joins both inputs: attribute 516 with flee chair 1 gives 516 * 100 + 1
        // = 51601.
        SCOPED_TRACE(c.attribute * 100 + c.flee);
        view.m_wMatchAttribute = c.attribute;
        view.m_MatchEnd.Show(false);
        view.m_OstrelMatchEnd.Show(false);
        // Armed by hand so that the later check proves the last hand stops a running ready timer,
        // and not merely that it starts none.
        d.SetTimer(IDT_AUTO_READY, 3000);
        CMD_S_MatchEnd end = endtest::MakeMatchEnd(1);
        end.wFleeChair = c.flee;
        end.lResult = -2;
        ASSERT_TRUE(Match(end));
        EXPECT_FALSE(d.HasTimer(IDT_AUTO_READY));
        // Attribute 516 selects the regional panel and 0 the plain one. The cast brings both arms
        // to a const reference to the common panel type, so the checks below read the view's own
        // panel.
        const view::MatchEndPanel& shown =
            c.regional ? static_cast<const view::MatchEndPanel&>(view.m_OstrelMatchEnd)
                       : view.m_MatchEnd;
        const view::MatchEndPanel& hidden =
            c.regional ? static_cast<const view::MatchEndPanel&>(view.m_MatchEnd)
                       : view.m_OstrelMatchEnd;
        EXPECT_TRUE(shown.IsVisible());
        EXPECT_TRUE(shown.m_btContinue.IsVisible());
        EXPECT_FALSE(hidden.IsVisible());
        // The result -2 was set above, while the score and the round count come from the record
        // builder. Together they show that the panel received the record's data.
        EXPECT_EQ(shown.GetData().lResult, -2);
        EXPECT_EQ(shown.GetData().lScore, 12);
        EXPECT_EQ(shown.GetData().dwRoundCount, 4);
    }
}

// With a flee chair in 0..3 the hand still closes in full, but the levels {5, 9} of the record are
// not taken over. The board keeps the {2, 4} of the fixture.
TEST_F(EndTable, AFlightKeepsTheBoard) {
    CMD_S_MatchEnd end = endtest::MakeMatchEnd(0);
    end.wFleeChair = 1;
    ASSERT_TRUE(Match(end));
    ExpectHandClosed();
    EXPECT_EQ(view.m_LevelInfo.dwTeamLevel, (std::array<DWORD, 2>{2, 4}));
}

// The size is judged before anything changes: the oversized record leaves the game status and the
// pass button as they were. The same table must then still accept the correct record.
TEST_F(EndTable, RecordsAtTheirSizeAndOneByteOver) {
    EXPECT_FALSE(Match(endtest::MakeMatchEnd(0), 1));
    EXPECT_EQ(d.GetGameStatus(), GS_PLAY);
    EXPECT_TRUE(view.m_btPass.IsVisible());
    EXPECT_TRUE(Match(endtest::MakeMatchEnd(0)));
    ExpectHandClosed();
}

TEST_F(TreasureTable, RecordsAtTheirSizeAndOneByteOver) {
    EXPECT_FALSE(Treasure(endtest::MakeTreasureEnd(0), 1));
    EXPECT_EQ(d.GetGameStatus(), GS_PLAY);
    EXPECT_TRUE(view.m_btPass.IsVisible());
    EXPECT_TRUE(Treasure(endtest::MakeTreasureEnd(0)));
    ExpectHandClosed();
}

TEST_F(EndTable, HostileCountsAreClampedAndAPendingPassIsNeverSent) {
    d.SetTimer(IDT_AUTO_PASS, 800);
    CMD_S_MatchEnd end = endtest::MakeMatchEnd(0);
    // The limit is 27 cards per seat. 255 and 28 are both cut to 27, and 27 itself is within the
    // limit. Two counts are too high, yet the log expected below holds a single line for the
    // record.
    end.Remains.cbCardCount = {255, 28, 0, 27};
    ASSERT_TRUE(Match(end));
    EXPECT_EQ(view.m_UserCardControl[d.SwitchViewChair(0)].GetCardCount(), 27);
    EXPECT_EQ(view.m_UserCardControl[d.SwitchViewChair(1)].GetCardCount(), 27);
    EXPECT_EQ(t.LogLines(),
              std::vector<std::string>{"CGameClientDlg::OnSubMatchEnd\tcbCardCount > 27"});
    // The pass the last trick left pending: back on turn, it would still have gone out.
    d.SetGameStatus(GS_PLAY);
    t.host.Advance(800);
    EXPECT_TRUE(t.frame.SentSubs().empty());
}

// The treasure end has to stop the pending pass too. Putting the status back to GS_PLAY removes
// the guard that would otherwise hide a timer still running.
TEST_F(TreasureTable, APendingPassIsNeverSent) {
    d.SetTimer(IDT_AUTO_PASS, 800);
    ASSERT_TRUE(Treasure(endtest::MakeTreasureEnd(0)));
    d.SetGameStatus(GS_PLAY);
    t.host.Advance(800);
    EXPECT_TRUE(t.frame.SentSubs().empty());
}

// Inside the series there is one line per chair and no panel. The number in a line is the chair
// plus one, so chair 1 appears as player 2 with its loss of 20, in colour 0xCC.
TEST_F(TreasureTable, InsideTheSeriesEveryChairsBeansGoToTheChat) {
    ASSERT_TRUE(Treasure(endtest::MakeTreasureEnd(0)));
    ExpectHandClosed();
    ASSERT_EQ(t.frame.Chat().size(), 4u);
    EXPECT_EQ(t.frame.Chat()[0].text, "[1号玩家] 游戏豆20 ");
    EXPECT_EQ(t.frame.Chat()[1].text, "[2号玩家] 游戏豆-20 ");
    EXPECT_EQ(t.frame.Chat()[1].color, 0xCCu);
    EXPECT_FALSE(view.m_TreasureEndInfo.IsVisible());
    EXPECT_FALSE(view.m_FalmoEndDlg.IsVisible());
    t.host.Advance(3000);
    EXPECT_EQ(t.frame.ReadyRequests().size(), 1u);
}

TEST_F(WatchedTreasureTable, AWatcherGetsTheBeanLinesButNoReady) {
    ASSERT_TRUE(Treasure(endtest::MakeTreasureEnd(0)));
    EXPECT_EQ(t.frame.Chat().size(), 4u);
    EXPECT_FALSE(d.HasTimer(IDT_AUTO_READY));
}

TEST_F(TreasureTable, TheSeriesEndShowsTheSponsorOrTheTreasurePanel) {
    // Kind 3 alone opens the sponsor panel. It runs last, so its idle clock and its close request
    // cannot reach another case.
    for (const DWORD kind : {0u, 1u, 2u, 4u, 3u}) {
        SCOPED_TRACE(kind);
        t.frame.ClearRecords();
        view.m_FalmoEndDlg.SetVisible(false);
        view.m_TreasureEndInfo.SetVisible(false);
        d.SetTimer(IDT_AUTO_READY, 3000);
        CMD_S_TreasureEnd end = endtest::MakeTreasureEnd(1, kind);
        end.wFleeChair = 2;
        ASSERT_TRUE(Treasure(end));
        EXPECT_TRUE(t.frame.Chat().empty());
        EXPECT_FALSE(d.HasTimer(IDT_AUTO_READY));
        const bool sponsor = kind == 3;
        EXPECT_EQ(view.m_FalmoEndDlg.IsVisible(), sponsor);
        EXPECT_EQ(view.m_TreasureEndInfo.IsVisible(), !sponsor);
        EXPECT_EQ(GameTimerSeconds(GT_IDLE_CLOSE), sponsor ? 15u : 0u);
        if (sponsor) {
            const tagFalmoEndInfo& info = view.m_FalmoEndDlg.GetData();
            EXPECT_EQ(info.wFleeChair, 2);
            EXPECT_EQ(info.szName[1], "nick1[name1]");
            EXPECT_EQ(info.lBeans[1], -20);
            // The sponsor panel gets the levels in the order of the record, not turned for the
            // local chair.
            EXPECT_EQ(info.LevelInfo.dwTeamLevel[0], 5u);  // as sent
            EXPECT_TRUE(view.m_FalmoEndDlg.m_btContinue.IsVisible());
        } else {
            EXPECT_EQ(view.m_TreasureEndInfo.GetScores(),
                      (std::array<LONGLONG, 4>{20, -20, 20, -20}));
            EXPECT_TRUE(view.m_TreasureEndInfo.m_btGoOn.IsVisible());
        }
        // A flight keeps the board.
        EXPECT_EQ(view.m_LevelInfo.dwTeamLevel, (std::array<DWORD, 2>{2, 4}));
        // Only the sponsor panel closes the window by itself, 15 s later.
        const int closes = t.frame.CloseRequests();
        // The two steps stand half a second either side of the limit: at 14.5 s nobody may have
        // asked to close, and at 15.5 s the sponsor case has added exactly one request.
        t.host.Advance(14500);
        EXPECT_EQ(t.frame.CloseRequests(), closes);
        t.host.Advance(1000);
        EXPECT_EQ(t.frame.CloseRequests(), closes + (sponsor ? 1 : 0));
    }
}

}  // namespace
