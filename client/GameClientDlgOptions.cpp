// The frame's options command. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

void CGameClientDlg::OnGameOption() {}
