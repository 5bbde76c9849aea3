// The match and treasure ends. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

bool CGameClientDlg::OnSubMatchEnd(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubTreasureEnd(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}
