// The game start, the deal, the light-card draw, and the server's pause, resume and reset.

#include "client/GameClientDlg.h"

void CGameClientDlg::ClearTableForGameStart() {}

bool CGameClientDlg::OnSubGameStart(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

void CGameClientDlg::StartDispatchAnimation() {}

bool CGameClientDlg::DispatchUserCard() {
    return true;
}

void CGameClientDlg::OnLightCardTick() {}

bool CGameClientDlg::OnSubPauseGame(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubResumeGame(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubResetGame(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}
