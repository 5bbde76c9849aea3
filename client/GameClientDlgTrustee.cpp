// Trustee. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

bool CGameClientDlg::OnSubTrust(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

LRESULT CGameClientDlg::OnTrust(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

bool CGameClientDlg::IsTrusting() const {
    return false;
}

void CGameClientDlg::ShowTrustState(WORD /*wChairID*/, DWORD /*dwTrust*/) {}
