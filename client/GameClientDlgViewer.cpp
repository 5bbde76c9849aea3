// The replay viewer. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

LRESULT CGameClientDlg::OnReplayRestart(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnReplayPause(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnReplayPrev(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnReplayNext(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnReplayOpen(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnReplayPlay(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

bool CGameClientDlg::OpenReplayFile(const std::string& /*strPath*/) {
    return false;
}

void CGameClientDlg::OnReplayStepTick() {}
