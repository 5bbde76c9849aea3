// Plays, passes and finishing places. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

bool CGameClientDlg::OnSubOutCard(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubPassCard(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}

bool CGameClientDlg::OnSubRank(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}
