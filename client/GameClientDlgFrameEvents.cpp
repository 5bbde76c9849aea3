// The frame's user events, look-on changes, the flee question, the ready action, the answer of
// the match-type end panels and closing the table.

#include "client/GameClientDlg.h"
#include "client/ProtocolRecords.h"
#include "client/SoundNames.h"

namespace {

constexpr BYTE kHistoryNameLength = 10;
constexpr COLORREF kLayoutNoticeColor = 0xBB;

}  // namespace

void CGameClientDlg::OnEventUserEnter(tagUserData* /*pUserData*/,
                                      WORD /*wChairID*/,
                                      bool bLookonUser) {
    // Watchers do not count as players coming or going, and only tables in the normal group mode
    // get this reset. OnEventUserLeave passes through the same test.
    if (bLookonUser || !IsNormalGroupMode(m_dwTableMode))
        return;
    // A player coming or going clears the history panel's rows, with the names as they are now.
    std::array<std::string, 4> names;
    // A chair without a user keeps the empty string its name started with.
    for (WORD chair = 0; chair < GAME_PLAYER; ++chair) {
        if (const tagUserData* user = GetUserData(chair))
            CGameClientView::TruncateNameBracket(user->szName, &names[chair], kHistoryNameLength);
    }
    // CanLeaveWithoutFlee reads its game count from this same panel, so changing what is set here
    // also reaches the flee question.
    m_GameClientView.m_HistoryInfo.SetData(tagHistoryInfo{}, m_wMeChairID, names);
}

void CGameClientDlg::OnEventUserLeave(tagUserData* pUserData, WORD wChairID, bool bLookonUser) {
    OnEventUserEnter(pUserData, wChairID, bLookonUser);
}

void CGameClientDlg::OnEventUserStatus(tagUserData* pUserData,
                                       WORD /*wChairID*/,
                                       bool bLookonUser) {
    if (bLookonUser || pUserData == nullptr || pUserData->cbUserStatus != US_READY)
        return;
    ++m_nReadyCount;
    // The fourth ready takes the count from 3 to 4 and starts the timeout. Ready messages from
    // watchers never get as far as the count.
    if (m_nReadyCount >= GAME_PLAYER)
        SetTimer(IDT_READY_TIMEOUT, kReadyTimeoutMs);
}

// The arguments are ignored: the state is asked from the frame. Sort and the type buttons are
// switched off first, and only the branch for an allowed watcher brings Sort back.
void CGameClientDlg::OnLookonChanged(bool /*bLookon*/, const void* /*pData*/, WORD /*wDataSize*/) {
    if (!IsLookonMode())
        return;
    CGameClientView& view = m_GameClientView;
    CMorveltCardControl& hand = view.m_HandCardControl;
    const bool allowed = IsAllowLookon();
    hand.ShowFaces(allowed);
    view.m_btChangeMode.Enable(allowed);
    view.m_btSort.Enable(false);
    // The search is dropped before the buttons are disabled, because a result arriving later would
    // enable them again.
    DropTypeSearch();
    view.DisableTypeButtons();
    if (allowed) {
        hand.SetColumnMode(m_dwLayoutMode != 0);
        ArrangeHandCards(m_dwLayoutMode);
        hand.SetCardImage(m_dwLayoutMode != 0);
        // During the deal the hand is still incomplete, so neither the type search nor sorting is
        // offered yet.
        if (GetGameStatus() != GS_PELMO_DEAL) {
            StartTypeSearch();
            ShowHandCards();
            view.m_btSort.Enable(!m_HandCardList.empty());
        }
        return;
    }
    // A watcher without permission gets the plain layout with no card raised. The faces were
    // already hidden above, so the list set below shows how many cards there are and not which.
    hand.RaiseCards(CCardList{}, false);
    hand.SetColumnMode(false);
    ArrangeHandCards(0);
    hand.SetCardImage(false);
    if (GetGameStatus() == GS_PELMO_DEAL)
        hand.SetCards(CCardList{});
    else
        hand.SetCards(m_HandCardList);
}

bool CGameClientDlg::CanLeaveWithoutFlee() {
    if (IsLookonMode())
        return true;
    const bool free = GetGameStatus() == GS_FREE;
    // Without a level rule only the hand itself counts: any status other than GS_FREE makes
    // leaving a flight.
    if (m_LevelRule.bEnabled == 0)
        return free;
    const bool seriesUnderway = m_GameClientView.m_HistoryInfo.GetHistoryInfo().nGameCount != 0;
    // Both teams must still be at or below the end level. With an end level of 14, levels 14 and 9
    // are open, while 15 and 9 are not.
    const bool levelsOpen = m_LevelInfo.dwTeamLevel[0] <= m_LevelRule.dwEndLevel &&
                            m_LevelInfo.dwTeamLevel[1] <= m_LevelRule.dwEndLevel;
    return !(seriesUnderway && levelsOpen && !free);
}

LRESULT CGameClientDlg::OnStart(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (m_bGameTimerOn == 0)
        return 0;
    CGameClientView& view = m_GameClientView;

    // 2-3: clocks, trustee cover, light cards, sprites.
    static_cast<void>(KillGameTimer(GT_IDLE_CLOSE));
    static_cast<void>(KillGameTimer(GT_AUTO_READY));
    // StartAutoReady's timer would otherwise stay pending after a ready the player gave sooner.
    KillTimer(IDT_AUTO_READY);
    KillGameTimers(GT_READY);
    view.SetTrusteeMode(0);
    ClearShownLightCards();
    view.m_CartManager.StopAll();

    // 4-5: hands, counts, marks, panels.
    m_HandCardList.clear();
    m_TurnCardList.clear();
    m_PartnerCardList.clear();
    m_HandColumns.clear();
    for (WORD seat = 0; seat < GAME_PLAYER; ++seat) {
        view.SetCardCount(seat, 0);
        view.SetPassFlag(seat, false);
    }
    view.m_EndInfo.Show(false);
    view.m_EndInfo.ShowButtons(false);
    view.m_PelmoEndInfo.Show(false);
    view.m_PelmoEndInfo.ShowButtons(false);
    view.m_TreasureEndInfo.Show(false);
    view.m_FalmoEndDlg.Show(false);
    view.ShowTipMessage("");
    for (WORD seat = 0; seat < GAME_PLAYER; ++seat)
        view.SetCardCount(seat, 0);
    view.SetTributePhase(0);
    for (WORD seat = 0; seat < GAME_PLAYER; ++seat)
        view.SetTributeCard(seat, 0);
    view.m_TVScoreInfo.Show(false);
    view.m_bPelmoBegin = 0;
    // As on a look-on change, the search goes before the buttons so that a late result cannot
    // enable them.
    DropTypeSearch();
    view.DisableTypeButtons();

    // 6: a layout nobody chose becomes the column layout.
    if (view.m_ChooseMode.IsVisible()) {
        view.m_ChooseMode.SetVisible(false);
        OnChangeMode(1, 0);
        InsertGeneralString(
            "您默认选择了“垂直理牌模式”,点击“切换理牌模式”按钮可以切换成“经典理牌模式”。",
            kLayoutNoticeColor, true);
    }

    // 7-8.
    view.m_btStart.SetVisible(false);
    ShowHandCards();
    UpdateSelectTip();
    // The card lists are indexed by chair and the view's controls by seat. Because all four of
    // each are cleared, one index serves both and no SeatOfChair mapping is needed.
    for (WORD i = 0; i < GAME_PLAYER; ++i) {
        m_OutCardList[i].clear();
        m_LastOutCardList[i].clear();
        view.SetUserTrustee(i, 0);
        view.m_OutCardControl[i].SetCards(CCardList{});
    }

    // 9: only a player asks to be ready.
    if (!IsLookonMode())
        static_cast<void>(SendUserReady(nullptr, 0));

    // 10-12.
    for (WORD i = 0; i < GAME_PLAYER; ++i) {
        view.m_OutCardControl[i].SetCards(CCardList{});
        view.m_UserCardControl[i].SetCards(CCardList{});
    }
    view.SetUserRank(CGameClientView::kAllSeats, 0xFFFF);
    std::fill(std::begin(view.m_cbOutCardType), std::end(view.m_cbOutCardType), BYTE{0});
    PlayGameSound(SOUND_READY, GetMeChairID());
    return 0;
}

LRESULT CGameClientDlg::OnContinueGame(WPARAM wParam, LPARAM /*lParam*/) {
    // The request to continue goes out before the close is posted. The window closes whichever
    // answer was given.
    if (wParam != 0)
        static_cast<void>(SendData(CONTINUE_MATCH_MAIN, CONTINUE_MATCH_SUB));
    CloseGameWindow();
    return 0;
}

void CGameClientDlg::CloseGameWindow() {
    // Posting queues the message, so the handler that called this returns before the window starts
    // to close.
    PostMessage(WM_CLOSE);
}
