// Replay recording and the save prompt's answers. Each handler below is named and waits for its
// body.

#include "client/GameClientDlg.h"

void CGameClientDlg::StartReplayRecording() {}

void CGameClientDlg::RecordGameStartActions() {}

LRESULT CGameClientDlg::OnSaveReplayAlways(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnSaveReplayOnce(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnSaveReplayNever(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}
