// The hint and quick-type search workers.

#include "client/GameClientDlg.h"

void CGameClientDlg::StartHintSearch() {}

void CGameClientDlg::StartTypeSearch() {}

void CGameClientDlg::StopWorkers() {
    m_HintLogic.SetAbortSearch(1);
    m_bTypeThreadRun = 0;
    if (m_hHintThread.joinable())
        m_hHintThread.join();
    if (m_hTypeThread.joinable())
        m_hTypeThread.join();
}

void CGameClientDlg::WaitTypeSearch() {}

LRESULT CGameClientDlg::OnAutoOut(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnSelectType(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}
