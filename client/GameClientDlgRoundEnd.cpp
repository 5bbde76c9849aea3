// The end of a hand at ordinary, TV and Pelmo tables: the remaining hands face up, the end
// panel and the result lines, the score flights of the Pelmo tables, the history and the level
// board, then the next hand of a level-rule series or the free table.

#include <string>

#include "client/EndRecords.h"
#include "client/GameClientDlg.h"
#include "client/LevelBoard.h"
#include "client/SoundNames.h"
#include "platform/windowing/HostDialogs.h"
#include "rules/Card.h"

namespace {

constexpr const char* kFunction = "CGameClientDlg::OnSubGameEnd";
constexpr BYTE kEndPlayedOut = 0;
constexpr BYTE kEndRunAway = 2;
constexpr UINT kIdleCloseSeconds = 60;
constexpr COLORREF kSeriesWonColor = 0xFF;
constexpr COLORREF kMultipleColor = 0xCC;
constexpr COLORREF kBeanLineColor = 0xFF00FF;
// The skin library's box: an information icon, closing by itself after 30 s.
constexpr UINT kLowScoreBoxStyle = 0x40;
constexpr int kLowScoreBoxSeconds = 30;
// A missing loser or winner of the score flights flies from or to the seat of this chair.
constexpr WORD kMissingFlightChair = 5;

// 0 is "0"; 1 and 14 are the ace; a level outside the table shows as nothing.
std::string LevelText(DWORD level) {
    if (level == 0)
        return "0";
    return level > 14 ? std::string() : GetLevelName(static_cast<int>(level));
}

}  // namespace

bool CGameClientDlg::OnSubGameEnd(const void* pData, WORD wDataSize) {
    // The dispatcher has killed IDT_AUTO_PASS and checked the size.
    const std::optional<CMD_S_GameEnd> decoded =
        ReadEndRecord<CMD_S_GameEnd>(kFunction, "wDataSize < 1202", pData, wDataSize);
    if (!decoded)
        return false;
    const CMD_S_GameEnd& record = *decoded;
    CGameClientView& view = m_GameClientView;
    const bool player = !IsLookonMode();
    const bool playedOut = record.cbEndType == kEndPlayedOut;

    m_LevelRule = record.LevelRule;
    if (player) {
        const WORD me = GetMeChairID();
        m_bScoreTooLow = IsChair(me) ? record.cbLowScore[me] : 0;
    }
    if (record.cbPassA != 0 && m_dwTableMode == TABLE_MODE_NORMAL)
        WriteSeriesWonLine(record);
    if (playedOut)
        m_LevelInfo = LocalLevelInfo(record.LevelInfo, m_wMeChairID);

    CloseHandOnTable(record.Remains);
    // The whole table stays covered until the next game start.
    view.SetTrusteeMode(2);

    RecordHandEnd(record);
    const bool won = IsChair(m_wMeChairID) && record.lScore[m_wMeChairID] >= 0;
    PlayGameSound(won ? SOUND_WIN : SOUND_LOSE);
    view.m_btScore.Enable(true);

    ShowEndPanel(record);
    // The box is shown once this handler has finished, so that no message runs inside it.
    if (m_bScoreTooLow != 0)
        PostMessage(WM_LOW_SCORE_NOTICE);
    for (WORD seat = 0; seat < GAME_PLAYER; ++seat)
        view.SetUserTrustee(seat, 0);
    ShowHistoryNames(record.HistoryInfo);
    view.SetLevelInfo(&m_LevelInfo);

    const tagLevelRule& rule = m_LevelRule;
    const bool seriesGoesOn = record.cbPassA == 0 && rule.bEnabled == 1 && playedOut &&
                              m_LevelInfo.dwTeamLevel[0] <= rule.dwEndLevel &&
                              m_LevelInfo.dwTeamLevel[1] <= rule.dwEndLevel;
    if (seriesGoesOn) {
        // Set directly, so that it runs while the game is paused as well.
        SetGameTimerSeconds(m_wMeChairID, GT_AUTO_READY, GetTimerElapse(GT_NEXT_ROUND) / 1000);
        SetGameStatus(GS_NEXT_ROUND);
        return true;
    }
    if (player) {
        if (IsPelmoMode())
            view.m_PelmoEndInfo.ShowButtons(true);
        else
            view.m_EndInfo.ShowButtons(true);
    }
    SetGameTimerSeconds(m_wMeChairID, GT_IDLE_CLOSE, kIdleCloseSeconds);
    SetGameStatus(GS_FREE);
    return true;
}

void CGameClientDlg::WriteSeriesWonLine(const CMD_S_GameEnd& record) {
    const WORD first = record.wRankOrder[0];
    if (!IsChair(first)) {
        WriteLog(kFunction, __LINE__, "wRankOrder[0]=" + std::to_string(first));
        return;
    }
    const WORD partner = static_cast<WORD>((first + 2) % 4);
    // The losing team's level as the board held it: entry 0 is the local team's.
    const bool firstIsLocalTeam = IsChair(m_wMeChairID) && first % 2 == m_wMeChairID % 2;
    const DWORD level = m_LevelInfo.dwTeamLevel[firstIsLocalTeam ? 1 : 0];
    InsertGeneralString("在 " + ChairDisplayName(first) + " 和 " + ChairDisplayName(partner) +
                            " 的密切配合下，打过了A，比分A+:" + LevelText(level) +
                            " 系统特此证明，恭喜恭喜哦~！牌局重新开始！",
                        kSeriesWonColor, true);
}

void CGameClientDlg::ShowEndPanel(const CMD_S_GameEnd& record) {
    CGameClientView& view = m_GameClientView;
    const bool playedOut = record.cbEndType == kEndPlayedOut;
    const bool ranAway = record.cbEndType == kEndRunAway;

    tagEndInfo info;
    for (WORD row = 0; row < GAME_PLAYER; ++row) {
        const WORD chair = playedOut ? record.wRankOrder[row] : row;
        // A finishing order naming no chair leaves its row empty.
        if (!IsChair(chair)) {
            WriteLog(kFunction, __LINE__, "wRankOrder=" + std::to_string(chair));
            continue;
        }
        info.szName[row] = ChairDisplayName(chair);
        info.lScore[row] = record.lScore[chair];
    }
    info.wTypeMultiple = record.wTypeMultiple;
    info.wWinType = record.wWinType;
    info.wTotalMultiple = record.wTotalMultiple;

    if (!IsPelmoMode()) {
        view.m_EndInfo.SetRunIcon(ranAway);
        view.m_EndInfo.SetData(&info);
        view.m_EndInfo.Show(true);
        view.m_EndInfo.ShowButtons(false);
        return;
    }
    view.m_PelmoEndInfo.SetData(&info);
    view.m_PelmoEndInfo.Show(true);
    view.m_PelmoEndInfo.ShowButtons(false);
    view.m_PelmoEndInfo.SetResultFlag(ranAway);
    PlayScoreAnimation(record.lScore);
    InsertGeneralString("本局打出 " + std::to_string(record.wTotalMultiple) + " 倍", kMultipleColor,
                        true);
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        const tagUserData* user = UserOfChair(c);
        if (user == nullptr)
            continue;
        InsertGeneralString(std::to_string(user->wChairID + 1) + "号选手:" + user->szNickName +
                                "[" + user->szName + "]: " + std::to_string(record.lScore[c]) +
                                " 游戏豆 ",
                            kBeanLineColor, true);
    }
}

void CGameClientDlg::PlayScoreAnimation(const std::array<LONGLONG, 4>& lScore) {
    std::array<WORD, 2> winners{kMissingFlightChair, 0};
    std::array<WORD, 2> losers{kMissingFlightChair, kMissingFlightChair};
    std::size_t winCount = 0;
    std::size_t loseCount = 0;
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        if (lScore[c] > 0 && winCount < winners.size())
            winners[winCount++] = c;
        else if (lScore[c] < 0 && loseCount < losers.size())
            losers[loseCount++] = c;
    }
    // A chair outside the seat map stands where SwitchViewChair puts an unknown chair.
    const auto seatOf = [this](WORD chair) {
        return IsChair(chair) ? SeatOfChair(chair) : SwitchViewChair(chair);
    };
    CGameClientView& view = m_GameClientView;
    CCartManager& sprites = view.m_CartManager;
    const auto fly = [&](int firstId, WORD from, WORD to) {
        const CPoint a = view.m_ptShow[seatOf(from)];
        const CPoint b = view.m_ptShow[seatOf(to)];
        const CPoint d((b.x - a.x) / 3, (b.y - a.y) / 3);
        const CPoint stops[4] = {a, CPoint(a.x + d.x, a.y + d.y),
                                 CPoint(a.x + 2 * d.x, a.y + 2 * d.y), b};
        for (int i = 0; i < 3; ++i) {
            if (CCartData* data = sprites.Find(firstId + i)) {
                data->m_ptSrc = stops[i];
                data->m_ptDst = stops[i + 1];
            }
        }
        sprites.PlayAt(firstId, a.x, a.y);
    };
    fly(CARTID_SCORE_FLY, losers[0], winners[0]);
    fly(CARTID_SCORE_FLY + 3, losers[0], winners[1]);
    if (loseCount > 1) {
        fly(CARTID_SCORE_FLY + 6, losers[1], winners[0]);
        fly(CARTID_SCORE_FLY + 9, losers[1], winners[1]);
    }
}

LRESULT CGameClientDlg::OnLowScoreNotice(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    static_cast<void>(ShowSkinMessageBox(GetSafeHwnd(), "您的积分低于本房间最低标准。",
                                         "Morvelt积分", kLowScoreBoxStyle, kLowScoreBoxSeconds));
    CloseGameWindow();
    return 0;
}
