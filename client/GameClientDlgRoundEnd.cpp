// The end of a hand. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

bool CGameClientDlg::OnSubGameEnd(const void* /*pData*/, WORD /*wDataSize*/) {
    return true;
}
