// Tribute and return tribute. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

bool CGameClientDlg::OnSubPayTribute(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

LRESULT CGameClientDlg::OnPayTribute(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnTributeFinish(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}
