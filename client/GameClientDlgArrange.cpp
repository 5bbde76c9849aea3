// The hand layout, sorting and column moves. Each handler below is named and waits for its body.

#include "client/GameClientDlg.h"

LRESULT CGameClientDlg::OnSortCard(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnMoveCard(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnShiftCard(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnChangeMode(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

void CGameClientDlg::ArrangeHandCards(DWORD /*dwLayoutMode*/) {}

void CGameClientDlg::ShowHandCards() {}
