// Trustee: the local player hands its seat to the server's automatic play and takes it back.
// The client asks; the server confirms every change of any chair and counts the local player's
// uses in the hand. The client never counts itself.

#include <string>

#include "client/GameClientDlg.h"
#include "client/ProtocolRecords.h"
#include "client/RecordIo.h"

namespace {

// After this many uses in a hand the untrust button is disabled; above it a cancel is refused.
constexpr WORD kTrustUsesLimit = 3;
// The tip picture shown for every count above the limit.
constexpr WORD kTrustPictureOverLimit = 4;

std::string TrustPicturePath(WORD number) {
    return CGameClientView::GetResourcePath("image\\Trust" + std::to_string(number) + ".png");
}

}  // namespace

bool CGameClientDlg::IsTrusting() const {
    return m_GameClientView.IsMeTrustee() != 0;
}

LRESULT CGameClientDlg::OnTrust(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    const BYTE status = GetGameStatus();
    const bool trusting = IsTrusting();
    // The trustee cannot be cancelled during the tribute.
    if (trusting && (status == GS_JINGONG || status == GS_HUANGONG))
        return 0;
    if (trusting && m_wTrustCount > kTrustUsesLimit) {
        m_GameClientView.ShowTipMessage("你本轮托管次数超过三次，不再允许取消托管！");
        return 0;
    }
    if (trusting)
        static_cast<void>(SendTrust(0));
    else if (status != GS_FREE)
        static_cast<void>(SendTrust(1));
    return 0;
}

bool CGameClientDlg::SendTrust(DWORD dwTrust) {
    if (IsLookonMode())
        return false;
    ShowTrustState(m_wMeChairID, dwTrust);
    const CMD_C_Trust request{dwTrust, dwTrust != 0 ? DWORD{1} : DWORD{0}};
    const std::vector<BYTE> bytes = request.Encode();
    return SendData(SUB_C_TRUST, bytes.data(), static_cast<WORD>(bytes.size()));
}

void CGameClientDlg::HideTrusteeButtons() {
    CGameClientView& view = m_GameClientView;
    for (CControlBase* button : {&view.m_btOutCard, &view.m_btPass, &view.m_btAutoOut,
                                 &view.m_btReturn, &view.m_btPay, &view.m_btStart})
        button->SetVisible(false);
}

void CGameClientDlg::ResumeTurnAfterTrustee(bool bShowButtons) {
    if (m_wCurrentUser != m_wMeChairID || GetGameStatus() != GS_PLAY)
        return;
    CGameClientView& view = m_GameClientView;
    view.m_btOutCard.Enable(CanOutCard());
    view.m_btPass.Enable(CanPassCard());
    view.m_btAutoOut.Enable(true);
    if (bShowButtons) {
        view.m_btOutCard.SetVisible(true);
        view.m_btPass.SetVisible(true);
        view.m_btAutoOut.SetVisible(true);
    }
    StartHintSearch();
}

void CGameClientDlg::ShowTrustState(WORD wChairID, DWORD dwTrust) {
    m_GameClientView.SetTrustRequest(SwitchViewChair(wChairID), dwTrust);
    if (m_wMeChairID >= GAME_PLAYER || wChairID != m_wMeChairID || IsLookonMode())
        return;
    // Asking for the trustee hides the turn at once; a cancel readies the turn's buttons, which
    // the server's confirmation shows.
    if (dwTrust != 0)
        HideTrusteeButtons();
    else
        ResumeTurnAfterTrustee(false);
}

void CGameClientDlg::ApplyTrustState(WORD wChairID, DWORD dwTrust) {
    const DWORD on = dwTrust == 1 ? 1 : 0;
    // A chair the frame does not know has no seat to mark.
    if (const WORD seat = FindChairByUserChair(wChairID); seat < GAME_PLAYER)
        m_GameClientView.SetUserTrustee(seat, on);
    if (m_wMeChairID >= GAME_PLAYER || m_wSeatMap[m_wMeChairID] != wChairID || IsLookonMode())
        return;
    if (on != 0)
        HideTrusteeButtons();
    else
        ResumeTurnAfterTrustee(true);
}

bool CGameClientDlg::OnSubTrust(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_Strustee> record =
        CMD_S_Strustee::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog("CGameClientDlg::OnSubTrust", __LINE__, "wDataSize != sizeof(CMD_S_Strustee)");
        return false;
    }
    ApplyTrustState(record->wChairID, record->dwTrust);

    const BYTE status = GetGameStatus();
    const bool playing = status == GS_PLAY || status == GS_PELMO_DEAL;
    if (IsLookonMode() || !playing || m_wMeChairID >= GAME_PLAYER ||
        record->wChairID != m_wSeatMap[m_wMeChairID])
        return true;

    CGameClientView& view = m_GameClientView;
    m_wTrustCount = LOWORD(record->dwTrustCount);
    if (record->dwTrust == 1) {
        CGameClientView::ReloadImage(&view.m_ImageTipsTrust,
                                     TrustPicturePath(m_wTrustCount).c_str());
        view.SetTrusteeMode(1);
    } else {
        InsertSystemString("您已取消托管");
        view.SetTrusteeMode(0);
        view.m_btTrust.Enable(true);
    }
    view.m_btUnTrust.Enable(m_wTrustCount < kTrustUsesLimit);
    if (record->dwTrustCount > kTrustUsesLimit)
        CGameClientView::ReloadImage(&view.m_ImageTipsTrust,
                                     TrustPicturePath(kTrustPictureOverLimit).c_str());
    return true;
}
