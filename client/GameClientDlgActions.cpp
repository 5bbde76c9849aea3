// The player's actions and their checks. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

LRESULT CGameClientDlg::OnOutCard(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnPassCard(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnLastTurn(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnSelectChange(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnCardLButtonUp(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnCardRButtonUp(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

bool CGameClientDlg::CanOutCard() {
    return false;
}

bool CGameClientDlg::CanPassCard() {
    return false;
}

void CGameClientDlg::HideLastTurn() {}

void CGameClientDlg::UpdateSelectTip() {}
