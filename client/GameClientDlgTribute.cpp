// Tribute and return tribute. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

bool CGameClientDlg::OnSubPayTribute(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

LRESULT CGameClientDlg::OnPayTribute(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnTributeFinish(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    // In the Pelmo modes the animation was the light card's: the deal starts.
    if (IsPelmoMode()) {
        FinishLightCardDisplay();
        return 0;
    }
    // The replay viewer's animation only moves the tribute display on.
    if (m_GameClientView.IsReplayMode()) {
        FinishReplayTributeAnimation();
        return 0;
    }
    return 0;
}

bool CGameClientDlg::CanPayTribute() {
    return false;
}

bool CGameClientDlg::CanReturnTribute() {
    return false;
}
