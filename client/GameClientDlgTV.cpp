// TV tables: the watchers' face-up hands and their dealing. Each handler below is named and waits
// for its body.

#include "client/GameClientDlg.h"

bool CGameClientDlg::OnSubSelectCard(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubSortCard(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubAllCard(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubArrangeCard(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubTVInfo(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::DispatchTVCard() {
    return true;
}
