// The dialog's window timers and the frame's game timers: the dispatch of the ticks, the
// count-down panels, and the operations that start and stop game timers.

#include "client/GameClientDlg.h"
#include "client/ProtocolRecords.h"

// Runs on the window's timers, while OnGameTimer below takes the frame's second-by-second counts.
// An id without a case is ignored.
void CGameClientDlg::OnTimer(UINT nIDEvent) {
    // Every timer but the deal, the light-card draw and the playback step acts once. The host
    // keeps no timer behaviour of its own, so the ticks that went on to the window's own timer
    // handler end here as well.
    switch (nIDEvent) {
        case IDT_LAST_TURN:
            // Killed before the work, as in the other one-shot ticks: the timer would otherwise
            // fire again after each interval.
            KillTimer(IDT_LAST_TURN);
            HideLastTurn();
            return;
        case IDT_DISPATCH_CARD:
            // A looker-on at a TV table gets the four-hand deal, one more card per seat and tick;
            // everyone else runs the deal of DispatchUserCard.
            if (IsLookonMode() && IsTVTableMode(m_dwTableMode))
                static_cast<void>(DispatchTVCard());
            else
                static_cast<void>(DispatchUserCard());
            return;
        case IDT_AUTO_PASS:
            OnAutoPassTick();
            return;
        case IDT_SELECT_TIP:
            OnSelectTipTick();
            return;
        case IDT_ARRANGE_SYNC:
            OnArrangeSyncTick();
            return;
        case IDT_AUTO_READY:
            KillTimer(IDT_AUTO_READY);
            OnStart(0, 0);
            return;
        case IDT_CHANGE_SEAT:
            OnChangeSeatTick();
            return;
        case IDT_LIGHT_CARD:
            OnLightCardTick();
            return;
        case IDT_CHANGE_SEAT_END:
            OnChangeSeatEndTick();
            return;
        case IDT_READY_TIMEOUT:
            OnReadyTimeoutTick();
            return;
        case IDT_REPLAY_STEP:
            OnReplayStepTick();
            return;
        default:
            return;
    }
}

void CGameClientDlg::OnSelectTipTick() {
    KillTimer(IDT_SELECT_TIP);
    CGameClientView& view = m_GameClientView;
    if (view.m_btMoveR.IsVisible()) {
        // The tip hangs from the button's top right corner, 9 above it: right 300 and top 200 give
        // (300, 191). While the button is hidden, the former point and flags stay as they are, and
        // only the repaint happens.
        const CRect rc = view.m_btMoveR.GetRect();
        view.m_ptTip = CPoint(rc.right, rc.top - 9);
        view.m_wTipFlags = view.m_btMoveR.IsEnabled() ? 1 : 2;
    }
    view.Invalidate(nullptr);
}

void CGameClientDlg::OnArrangeSyncTick() {
    KillTimer(IDT_ARRANGE_SYNC);
    CMorveltCardControl& hand = m_GameClientView.m_HandCardControl;
    hand.RaiseAll(false);
    hand.SetClickable(true);
    // Comes after RaiseAll and SetClickable, so that the selection and the tip are worked out from
    // the hand as those two leave it.
    OnSelectChange(1, 1);
    UpdateSelectTip();
}

void CGameClientDlg::OnReadyTimeoutTick() {
    KillTimer(IDT_READY_TIMEOUT);
    static_cast<void>(SendData(SUB_C_READY_TIMEOUT));
}

void CGameClientDlg::OnAutoPassTick() {
    KillTimer(IDT_AUTO_PASS);
    static_cast<void>(SendData(SUB_C_PASS_CARD));
}

// The range includes low and excludes high: 0 means inside, 1 below, 2 at or above. With low 0 and
// high 5, 4 gives 0 and 5 gives 2.
int CGameClientDlg::CheckRange(int value, int low, int high) {
    if (value < low)
        return 1;
    if (value >= high)
        return 2;
    return 0;
}

// The check guards the array index; an id outside the table counts as one second.
DWORD CGameClientDlg::GetTimerElapse(int nTimerID) const {
    if (CheckRange(nTimerID, 0, kGameTimerIds) != 0)
        return 1000;
    return m_dwTimerElapse[static_cast<std::size_t>(nTimerID)];
}

void CGameClientDlg::StartGameTimer(WORD wTimerID, WORD wChairID, int nMillis) {
    if (m_bGameTimerOn == 0 || CheckRange(wTimerID, 0, kGameTimerIds) != 0)
        return;
    // Zero asks for the timer's own length from the table. The frame counts whole seconds, so the
    // remainder is dropped: 1500 becomes 1, and 999 becomes 0.
    const DWORD millis = nMillis != 0 ? static_cast<DWORD>(nMillis) : GetTimerElapse(wTimerID);
    SetGameTimerSeconds(wChairID, wTimerID, millis / 1000);
}

// The chair comes first here but second in StartGameTimer; both are plain integers, so a swap
// would compile. This call tests neither m_bGameTimerOn nor the id.
void CGameClientDlg::SetGameTimerSeconds(WORD wChairID, UINT nTimerID, UINT nSeconds) {
    static_cast<void>(SetGameTimer(wChairID, nTimerID, nSeconds));
}

// Only GT_ALL and the ids listed here have an effect. Others, such as GT_IDLE_CLOSE, fall to the
// default and must be stopped through KillGameTimer.
void CGameClientDlg::KillGameTimers(WORD wTimerID) {
    switch (wTimerID) {
        case GT_ALL:
            for (UINT id = 0; id < kGameTimerIds; ++id)
                static_cast<void>(KillGameTimer(id));
            return;
        case GT_READY:
        case GT_OUT_CARD:
        case GT_PAY_TRIBUTE:
        case GT_RETURN_TRIBUTE:
        case GT_NEXT_ROUND:
        case GT_FIRST_OUT_CARD:
            static_cast<void>(KillGameTimer(wTimerID));
            return;
        default:
            return;
    }
}

void CGameClientDlg::ShowPanelCountdown(UINT nTimerID, UINT nSeconds) {
    CGameClientView& view = m_GameClientView;
    const int seconds = static_cast<int>(nSeconds);
    if (view.m_EndInfo.IsVisible())
        view.m_EndInfo.SetCountdown(seconds);
    if (view.m_PelmoEndInfo.IsVisible())
        view.m_PelmoEndInfo.SetCountdown(seconds);
    // The automatic ready after a treasure hand shows no count-down on its panel.
    if (nTimerID != GT_AUTO_READY && view.m_TreasureEndInfo.IsVisible())
        view.m_TreasureEndInfo.SetCountdown(seconds);
    if (view.m_FalmoEndDlg.IsVisible())
        view.m_FalmoEndDlg.SetCountdown(seconds);
}

// nElapse is the time left, and 0 means it has run out. Lookers-on see the same count-down, but
// only a player's client starts or closes on it. The chair is not looked at.
bool CGameClientDlg::OnGameTimer(WORD /*wChairID*/, UINT nElapse, UINT nTimerID) {
    const bool player = !IsLookonMode();
    switch (nTimerID) {
        case GT_AUTO_READY:
            ShowPanelCountdown(nTimerID, nElapse);
            if (nElapse == 0 && player) {
                // Stops the ready count as well, so that its own run-out does not act after this
                // start.
                KillGameTimers(GT_READY);
                OnStart(0, 0);
            }
            return true;
        case GT_READY:
            ShowPanelCountdown(nTimerID, nElapse);
            if (nElapse == 0 && player) {
                if (IsNormalGroupMode(m_dwTableMode)) {
                    // Posted, not called, so the close is handled after this tick has returned.
                    PostMessage(WM_CLOSE);
                } else {
                    KillGameTimers(GT_READY);
                    OnStart(0, 0);
                }
            }
            return true;
        case GT_IDLE_CLOSE:
            ShowPanelCountdown(nTimerID, nElapse);
            if (nElapse == 0) {
                // The count ends for lookers-on too, though their window stays open.
                static_cast<void>(KillGameTimer(GT_IDLE_CLOSE));
                if (player)
                    CloseGameWindow();
            }
            return true;
        default:
            return true;
    }
}
