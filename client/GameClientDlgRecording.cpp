// Replay recording and the save prompt's answers. Each handler below is named and waits for its
// body.

#include "client/EndRecords.h"
#include "client/GameClientDlg.h"
#include "client/TributeRecords.h"

void CGameClientDlg::StartReplayRecording() {}

void CGameClientDlg::RecordGameStartActions() {}

void CGameClientDlg::RecordDiscard(WORD /*wChairID*/,
                                   const CCardList& /*cards*/,
                                   WORD /*wNextChair*/) {}

void CGameClientDlg::RecordPass(WORD /*wChairID*/, WORD /*wNextChair*/) {}

void CGameClientDlg::RecordNewTurn() {}

void CGameClientDlg::RecordRank(WORD /*wChairID*/, DWORD /*dwRank*/) {}

void CGameClientDlg::RecordTribute(const CMD_S_PayTribute& /*record*/) {}

void CGameClientDlg::RecordHandEnd(const CMD_S_GameEnd& /*record*/) {}

void CGameClientDlg::RecordMatchEnd(const CMD_S_MatchEnd& /*record*/) {}

void CGameClientDlg::RecordTreasureEnd(const CMD_S_TreasureEnd& /*record*/) {}

LRESULT CGameClientDlg::OnSaveReplayAlways(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnSaveReplayOnce(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

LRESULT CGameClientDlg::OnSaveReplayNever(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}
