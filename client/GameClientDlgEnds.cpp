// The match and treasure ends: the hand closed on the table, then the automatic ready inside a
// match or a bean-stake series, or the result panel after its last hand.

#include <string>

#include "client/EndRecords.h"
#include "client/GameClientDlg.h"
#include "client/LevelBoard.h"

namespace {

// StartAutoReady waits these three seconds after a hand that does not end the match or series. The
// last hand sets no such wait and opens a result panel instead.
constexpr UINT kAutoReadyMillis = 3000;
constexpr UINT kSponsorIdleSeconds = 15;
constexpr WORD kRegionalMatchAttribute = 516;
constexpr COLORREF kBeanLineColor = 0xCC;

// The fled chair where it names a chair on a panel: a chair outside 0..3 names nobody.
WORD ShownFleeChair(WORD chair) {
    return chair < GAME_PLAYER ? chair : INVALID_CHAIR;
}

}  // namespace

bool CGameClientDlg::OnSubMatchEnd(const void* pData, WORD wDataSize) {
    // The dispatcher has killed IDT_READY_TIMEOUT and checked the size.
    const std::optional<CMD_S_MatchEnd> record = ReadEndRecord<CMD_S_MatchEnd>(
        "CGameClientDlg::OnSubMatchEnd", "wDataSize<sizeof(CMD_S_MatchEnd)", pData, wDataSize);
    // ReadEndRecord has already logged the failure. Nothing on the table has changed yet, so a
    // record that cannot be read leaves the hand as it was.
    if (!record)
        return false;
    CloseSeriesHand(record->Remains, record->LevelInfo, record->wFleeChair);
    RecordMatchEnd(*record);

    if (record->dwMatchOver == 0) {
        StartAutoReady();
        return true;
    }
    // An automatic ready still pending from an earlier hand must not fire while the result panel
    // is up.
    KillTimer(IDT_AUTO_READY);
    ShowMatchPanel(*record);
    return true;
}

bool CGameClientDlg::OnSubTreasureEnd(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_TreasureEnd> record =
        ReadEndRecord<CMD_S_TreasureEnd>("CGameClientDlg::OnSubTreasureEnd",
                                         "wDataSize<sizeof(CMD_S_TreasureEnd)", pData, wDataSize);
    if (!record)
        return false;
    CloseSeriesHand(record->Remains, record->LevelInfo, record->wFleeChair);
    RecordTreasureEnd(*record);

    if (record->cbSeriesOver == 0) {
        StartAutoReady();
        // The chat shows chairs counted from one: chair 0 with 1500 beans gives "[1号玩家] 游戏豆1500 ".
        // After the last hand the panel carries the beans instead.
        for (WORD c = 0; c < GAME_PLAYER; ++c)
            InsertGeneralString("[" + std::to_string(c + 1) + "号玩家] 游戏豆" +
                                    std::to_string(record->lBeans[c]) + " ",
                                kBeanLineColor, true);
        return true;
    }
    KillTimer(IDT_AUTO_READY);
    ShowTreasurePanel(*record);
    return true;
}

// The flight test uses the raw chair, not ShownFleeChair. A value such as 7 therefore still counts
// as a flight and keeps the level board, although the panels then name nobody.
void CGameClientDlg::CloseSeriesHand(const tagHandRemains& remains,
                                     const tagLevelInfo& levelInfo,
                                     WORD wFleeChair) {
    // With GS_FREE set, CanLeaveWithoutFlee answers true for a player, and an automatic pass tick
    // that arrives late sends nothing.
    SetGameStatus(GS_FREE);
    CloseHandOnTable(remains);
    // After a flight the board keeps its values.
    if (wFleeChair != INVALID_CHAIR)
        return;
    // The view is handed the address of this member, so the member is refreshed before the call.
    m_LevelInfo = LocalLevelInfo(levelInfo, m_wMeChairID);
    m_GameClientView.SetLevelInfo(&m_LevelInfo);
}

void CGameClientDlg::StartAutoReady() {
    // A watcher waits for the next game start.
    if (!IsLookonMode())
        SetTimer(IDT_AUTO_READY, kAutoReadyMillis);
}

void CGameClientDlg::ShowMatchPanel(const CMD_S_MatchEnd& record) {
    CGameClientView& view = m_GameClientView;
    tagMatchEndInfo info;
    info.lResult = record.lResult;
    info.lScore = record.lScore;
    info.dwRoundCount = static_cast<std::int32_t>(record.LevelInfo.dwRoundCount);
    const WORD flee = ShownFleeChair(record.wFleeChair);
    // The attribute picks one of two panels, and the return keeps the other closed. Only the
    // second panel is told the match type.
    if (view.GetMatchAttribute() == kRegionalMatchAttribute) {
        view.m_OstrelMatchEnd.SetData(&info);
        view.m_OstrelMatchEnd.Show(true);
        view.m_OstrelMatchEnd.SetFleeChair(flee);
        return;
    }
    view.m_MatchEnd.SetMatchType(m_dwTableMode2);
    view.m_MatchEnd.SetData(&info);
    view.m_MatchEnd.Show(true);
    view.m_MatchEnd.SetFleeChair(flee);
}

void CGameClientDlg::ShowTreasurePanel(const CMD_S_TreasureEnd& record) {
    CGameClientView& view = m_GameClientView;
    std::array<LONGLONG, 4> beans{};
    for (std::size_t c = 0; c < beans.size(); ++c)
        beans[c] = record.lBeans[c];

    if (record.dwEndKind == CMD_S_TreasureEnd::kSponsorEnd) {
        // This clock has to start after CloseHandOnTable, which kills every game timer. OnStart
        // stops it again.
        SetGameTimerSeconds(m_wMeChairID, GT_IDLE_CLOSE, kSponsorIdleSeconds);
        tagFalmoEndInfo info;
        info.wFleeChair = ShownFleeChair(record.wFleeChair);
        // ChairDisplayName gives an empty text for a chair without a user, so an empty chair
        // leaves a blank name.
        for (WORD c = 0; c < GAME_PLAYER; ++c)
            info.szName[c] = ChairDisplayName(c);
        info.lBeans = beans;
        info.LevelInfo = record.LevelInfo;
        view.m_FalmoEndDlg.SetData(&info);
        view.m_FalmoEndDlg.SetVisible(true);
        view.m_FalmoEndDlg.ShowButtons(true);
        return;
    }
    // The icon needs only the fact of a flight, so the raw chair is tested here and no range check
    // is made.
    view.m_TreasureEndInfo.SetRunIcon(record.wFleeChair != INVALID_CHAIR);
    view.m_TreasureEndInfo.SetData(beans.data());
    view.m_TreasureEndInfo.SetVisible(true);
    view.m_TreasureEndInfo.ShowButtons(true);
}
