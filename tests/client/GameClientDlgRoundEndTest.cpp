// The end of a hand at ordinary, level-rule and Pelmo tables: the panel's rows, the remaining
// hands, the level board, the history, the next hand of a series or the free table, the score
// flights, the series-won line, hostile records, and the low-points box shown only once the
// handler has finished.

#include <gtest/gtest.h>

#include "client/EndRecords.h"
#include "client/ProtocolRecords.h"
#include "tests/client/DialogHarness.h"
#include "tests/client/EndRecordBuilder.h"
#include "tests/client/EndTestSupport.h"
#include "tests/client/PlayTestSupport.h"

namespace {

using Access = GameClientDlgTestAccess;

bool Plays(const CGameClientView& view, int id) {
    return view.m_CartManager.IsPlaying(id);
}

// A hand in play at an ordinary table: local game chair 1 (odd, so the board swaps) at seat 2,
// the board in the local order with the local team at level 2 and the other team at 4.
class RoundEnd : public ::testing::Test {
protected:
    explicit RoundEnd(bool watcher = false) : t(1, watcher) {}

    void SetUp() override {
        t.OpenGate();
        endtest::SeatNamedPlayers(t.frame);
        if (!d.IsLookonMode())
            t.frame.SetMe(1001);
        Access::SetMeChair(d, 1);
        Access::SetTimerElapse(d, GT_NEXT_ROUND, 10000);
        Access::SetLevels(d, 0, 0, 2, 4);
        d.SetGameStatus(GS_PLAY);
        // The free scene's idle count-down ends with the game start.
        static_cast<void>(d.KillGameTimer(GT_IDLE_CLOSE));
        Access::SetHand(d, Cards({0x03, 0x13, 0x04}));
        view.m_btOutCard.SetVisible(true);
        view.m_btOutCard.Enable(true);
        view.m_btPass.SetVisible(true);
        t.frame.ClearRecords();
        t.ClearLog();
    }
    bool End(const CMD_S_GameEnd& end, int sizeDelta = 0) {
        return t.Message(SUB_S_GAME_END, scenetest::Bytes(end, sizeDelta));
    }
    UINT GameTimerSeconds(UINT id) const { return endtest::LastGameTimerSeconds(t.frame, id); }

    DialogHarness t;
    CGameClientDlg& d = *t.dialog;
    CGameClientView& view = d.GetView();
};

class WatchedRoundEnd : public RoundEnd {
protected:
    WatchedRoundEnd() : RoundEnd(true) {}
};

TEST_F(RoundEnd, APlayedOutHandShowsThePanelTheHandsAndTheBoardThenFreesTheTable) {
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.wRankOrder = {2, 0, 3, 1};
    end.lScore = {3, -1, 3, -1};
    end.HistoryInfo.nGameCount = 5;
    ASSERT_TRUE(End(end));

    // Rows in finishing order, named "nickname[name]".
    const tagEndInfo& info = view.m_EndInfo.GetData();
    EXPECT_EQ(info.szName, (std::array<std::string, 4>{"nick2[name2]", "nick0[name0]",
                                                       "nick3[name3]", "nick1[name1]"}));
    EXPECT_EQ(info.lScore, (std::array<LONGLONG, 4>{3, 3, -1, -1}));
    EXPECT_TRUE(view.m_EndInfo.IsVisible());
    EXPECT_TRUE(view.m_EndInfo.m_btGoOn.IsVisible());

    // Chair 3 (seat 1 for local chair 1) shows its five remaining cards face up.
    const CMorveltCardControl& seat = view.m_UserCardControl[d.SwitchViewChair(3)];
    EXPECT_EQ(seat.GetCardCount(), 5);
    EXPECT_TRUE(seat.IsShowFaces());
    EXPECT_FALSE(view.m_btOutCard.IsVisible());
    EXPECT_FALSE(view.m_btOutCard.IsEnabled());
    EXPECT_FALSE(view.m_btPass.IsVisible());
    EXPECT_TRUE(view.m_btStart.IsEnabled());
    EXPECT_FALSE(view.m_btStart.IsVisible());
    EXPECT_TRUE(view.m_btScore.IsEnabled());

    // The record's board {3, 2}, banker team 0, turned to the odd local chair's order.
    EXPECT_EQ(view.m_LevelInfo.dwTeamLevel, (std::array<DWORD, 2>{2, 3}));
    EXPECT_EQ(view.m_LevelInfo.dwBankerTeam, 1u);
    EXPECT_EQ(view.m_HistoryInfo.GetHistoryInfo().nGameCount, 5);
    EXPECT_EQ(d.GetGameStatus(), GS_FREE);
    EXPECT_EQ(GameTimerSeconds(GT_IDLE_CLOSE), 60u);
    EXPECT_EQ(GameTimerSeconds(GT_AUTO_READY), 0u);
}

TEST_F(RoundEnd, ALevelRuleSeriesGoesOnByItselfUntilATeamPassesTheEndLevel) {
    struct Case {
        const char* what;
        BYTE endType;
        BYTE passA;
        DWORD level0;  // the record's team levels, server order
        DWORD level1;
        bool goesOn;
    };
    const Case cases[] = {
        {"both at or below the end level", 0, 0, 10, 9, true},
        {"a team past the end level", 0, 0, 11, 9, false},
        {"a team passed the ace", 0, 1, 10, 9, false},
        {"a runaway: the board is not taken", 2, 0, 10, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Access::SetLevels(d, 1, 10, 2, 4);
        d.SetGameStatus(GS_PLAY);
        t.frame.ClearRecords();
        CMD_S_GameEnd end = endtest::MakeGameEnd();
        end.cbEndType = c.endType;
        end.cbPassA = c.passA;
        end.LevelRule.bEnabled = 1;
        end.LevelRule.dwEndLevel = 10;
        end.LevelInfo.dwTeamLevel = {c.level0, c.level1};
        ASSERT_TRUE(End(end));
        EXPECT_EQ(d.GetGameStatus(), c.goesOn ? GS_NEXT_ROUND : GS_FREE);
        EXPECT_EQ(GameTimerSeconds(GT_AUTO_READY), c.goesOn ? 10u : 0u);
        EXPECT_EQ(GameTimerSeconds(GT_IDLE_CLOSE), c.goesOn ? 0u : 60u);
        EXPECT_EQ(view.m_EndInfo.m_btGoOn.IsVisible(), !c.goesOn);
        if (c.endType == 0)
            EXPECT_EQ(view.m_LevelInfo.dwTeamLevel, (std::array<DWORD, 2>{c.level1, c.level0}));
        else
            EXPECT_EQ(view.m_LevelInfo.dwTeamLevel, (std::array<DWORD, 2>{2, 4}));
    }
}

TEST_F(RoundEnd, ARunawayListsTheChairsInOrderWithTheRunIcons) {
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.cbEndType = 2;
    end.wRankOrder = {3, 2, 1, 0};
    end.lScore = {1, -4, 1, 2};
    ASSERT_TRUE(End(end));
    const tagEndInfo& info = view.m_EndInfo.GetData();
    EXPECT_EQ(info.szName[0], "nick0[name0]");
    EXPECT_EQ(info.lScore, (std::array<LONGLONG, 4>{1, -4, 1, 2}));
}

TEST_F(RoundEnd, TheSeriesWonLineNamesTheWinnersAndTheLosersLevel) {
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.cbPassA = 1;
    end.wRankOrder = {3, 1, 0, 2};  // the local team (chairs 1 and 3) went out first
    ASSERT_TRUE(End(end));
    ASSERT_FALSE(t.frame.Chat().empty());
    const auto& line = t.frame.Chat().front();
    EXPECT_EQ(line.text,
              "在 nick3[name3] 和 nick1[name1] 的密切配合下，打过了A，比分A+:4 "
              "系统特此证明，恭喜恭喜哦~！牌局重新开始！");
    EXPECT_EQ(line.color, 0xFFu);
}

TEST_F(RoundEnd, HostileCountsAndChairsAreClampedOrSkipped) {
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.Remains.cbCardCount = {200, 28, 0, 27};
    end.wRankOrder = {0xFFFF, 1, 9, 3};
    end.cbPassA = 1;  // the series-won line needs a first finisher
    ASSERT_TRUE(End(end));
    for (WORD c = 0; c < 4; ++c)
        EXPECT_LE(view.m_UserCardControl[d.SwitchViewChair(c)].GetCardCount(), 27) << c;
    EXPECT_EQ(view.m_UserCardControl[d.SwitchViewChair(0)].GetCardCount(), 27);
    const tagEndInfo& info = view.m_EndInfo.GetData();
    EXPECT_EQ(info.szName, (std::array<std::string, 4>{"", "nick1[name1]", "", "nick3[name3]"}));
    EXPECT_TRUE(t.frame.Chat().empty());
    const std::vector<std::string> log = t.LogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "CGameClientDlg::OnSubGameEnd\tcbCardCount > 27");
    EXPECT_EQ(d.GetGameStatus(), GS_FREE);
}

TEST_F(RoundEnd, APendingAutomaticPassIsNeverSentAfterTheEnd) {
    // Without an end the pending pass goes out.
    Access::SetCurrentUser(d, 1);
    d.SetTimer(IDT_AUTO_PASS, 800);
    t.host.Advance(1000);
    ASSERT_EQ(t.frame.SentSubs(), std::vector<WORD>{SUB_C_PASS_CARD});
    t.frame.ClearRecords();
    // A refused record (one byte over) stops it as well.
    for (const int sizeDelta : {1, 0}) {
        SCOPED_TRACE(sizeDelta);
        d.SetGameStatus(GS_PLAY);
        d.SetTimer(IDT_AUTO_PASS, 800);
        EXPECT_EQ(End(endtest::MakeGameEnd(), sizeDelta), sizeDelta == 0);
        t.host.Advance(1000);
        EXPECT_TRUE(t.frame.SentSubs().empty());
    }
}

TEST_F(RoundEnd, TheLowPointsBoxComesAfterTheHandlerAndThenTheWindowCloses) {
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.cbLowScore[1] = 1;
    ASSERT_TRUE(End(end));
    // The handler finished its steps before any box.
    EXPECT_TRUE(t.host.MessageBoxes().empty());
    EXPECT_EQ(d.GetGameStatus(), GS_FREE);
    EXPECT_EQ(t.frame.CloseRequests(), 0);

    t.host.DrainPosted();
    ASSERT_EQ(t.host.MessageBoxes().size(), 1u);
    EXPECT_EQ(t.host.MessageBoxes()[0].text, "您的积分低于本房间最低标准。");
    EXPECT_EQ(t.host.MessageBoxes()[0].caption, "Morvelt积分");
    EXPECT_EQ(t.host.MessageBoxes()[0].timeoutSeconds, 30);
    EXPECT_EQ(t.frame.CloseRequests(), 1);
}

TEST_F(RoundEnd, APelmoEndFliesTheScoresAndWritesTheBeanLines) {
    Access::SetTableMode(d, TABLE_MODE_PELMO);
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.lScore = {6, -6, 0, 0};  // one winner, one loser
    end.wTotalMultiple = 3;
    ASSERT_TRUE(End(end));
    EXPECT_TRUE(view.m_PelmoEndInfo.IsVisible());
    EXPECT_FALSE(view.m_EndInfo.IsVisible());
    EXPECT_EQ(view.m_PelmoEndInfo.GetData().wTotalMultiple, 3);

    // Only the one loser's two flights run; the first goes from its seat to the winner's.
    EXPECT_TRUE(Plays(view, CARTID_SCORE_FLY));
    EXPECT_TRUE(Plays(view, CARTID_SCORE_FLY + 3));
    EXPECT_FALSE(Plays(view, CARTID_SCORE_FLY + 6));
    EXPECT_FALSE(Plays(view, CARTID_SCORE_FLY + 9));
    const CPoint from = view.m_ptShow[d.SwitchViewChair(1)];
    const CPoint to = view.m_ptShow[d.SwitchViewChair(0)];
    const CCartData* last = view.m_CartManager.Find(CARTID_SCORE_FLY + 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_ptDst, to);
    const CCartData* first = view.m_CartManager.Find(CARTID_SCORE_FLY);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_ptSrc, from);
    EXPECT_EQ(first->m_ptDst.x, from.x + (to.x - from.x) / 3);

    std::vector<std::string> lines;
    for (const auto& line : t.frame.Chat())
        lines.push_back(line.text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "本局打出 3 倍");
    EXPECT_EQ(lines[2], "2号选手:nick1[name1]: -6 游戏豆 ");
    EXPECT_EQ(t.frame.Chat()[2].color, 0xFF00FFu);
}

TEST_F(WatchedRoundEnd, AWatcherSeesTheWatchedSeatsCardsFaceUpAndNoButtons) {
    CMD_S_GameEnd end = endtest::MakeGameEnd();
    end.cbLowScore = {1, 1, 1, 1};  // taken only for a player
    ASSERT_TRUE(End(end));
    EXPECT_EQ(view.m_HandCardControl.GetCardCount(), 3);
    EXPECT_TRUE(view.m_HandCardControl.IsShowFaces());
    EXPECT_TRUE(view.m_EndInfo.IsVisible());
    EXPECT_FALSE(view.m_EndInfo.m_btGoOn.IsVisible());
    t.host.DrainPosted();
    EXPECT_TRUE(t.host.MessageBoxes().empty());
}

}  // namespace
