// The view's commands and mouse rules: control ids become the dialog's private messages, a
// left click on the empty table clears the selection, a right click plays, the wheel shifts.

#include "platform/system/Profile.h"
#include "rules/CardType.h"
#include "view/GameClientView.h"
#include "view/GameMessages.h"
#include "view/ViewIds.h"
#include "view/panels/PanelIds.h"

// Only the low word of wParam, the control id, picks the action. The result is true even for an id
// that matches no case.
bool CGameClientView::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case IDC_START:
        case IDC_END_GOON:
            SendToMain(WM_START, 0, 0);
            break;
        case IDC_OUT_CARD:
            SendToMain(WM_OUT_CARD, 1, 1);
            break;
        case IDC_PASS:
            SendToMain(WM_PASS_CARD, 1, 1);
            break;
        case IDC_PAY:
        // Paying and returning send an identical message, so the receiver must know from its own
        // state which one is due. The sort and trust pairs below work the same way.
        case IDC_RETURN:
            SendToMain(WM_PAY_TRIBUTE, 0, 0);
            break;
        case IDC_RESORT:
        case IDC_SORT:
            SendToMain(WM_SORT_CARD, 0, 0);
            break;
        case IDC_TRUST:
        case IDC_UNTRUST:
            SendToMain(WM_TRUST, 0, 0);
            break;
        case IDC_SCORE:
            // The score button is a toggle: a second press closes the panel, just as its OK button
            // does.
            m_HistoryInfo.Show(!m_HistoryInfo.IsVisible());
            break;
        case IDC_HISTORY_OK:
            if (m_HistoryInfo.IsVisible())
                m_HistoryInfo.Show(false);
            break;
        case IDC_LAST_TURN:
            SendToMain(WM_LAST_TURN, 0, 0);
            break;
        case IDC_AUTO_OUT:
            SendToMain(WM_AUTO_OUT, 0, 0);
            break;
        case IDC_CHANGE_MODE:
            // Asks for the opposite layout: mode 0 sends 1, any other mode sends 0. The view does
            // not change m_cbCardLayoutMode here. The lParam of 0 sets this apart from the chooser
            // below, which sends 2 or 3.
            SendToMain(WM_CHANGE_MODE, m_cbCardLayoutMode == 0 ? 1 : 0, 0);
            m_btReSort.Enable(false);
            break;
        case IDC_QUARTE:
            // The type buttons all send one message and name the wanted card type in both
            // parameters.
            SendToMain(WM_SELECT_TYPE, CardType_Quarte, CardType_Quarte);
            break;
        case IDC_THREE_LINE:
            SendToMain(WM_SELECT_TYPE, CardType_TripleLink, CardType_TripleLink);
            break;
        case IDC_THREE2:
            SendToMain(WM_SELECT_TYPE, CardType_TriplePlus2, CardType_TriplePlus2);
            break;
        case IDC_BOMB:
            SendToMain(WM_SELECT_TYPE, CardType_Bomb, CardType_Bomb);
            break;
        case IDC_SINGLE_LINE:
            SendToMain(WM_SELECT_TYPE, CardType_SingleLink, CardType_SingleLink);
            break;
        case IDC_DOUBLE_LINE:
            SendToMain(WM_SELECT_TYPE, CardType_DoubleLink, CardType_DoubleLink);
            break;
        case IDC_MOVE_L:
            // The press report (lParam WM_LBUTTONDOWN) does nothing; the click moves.
            if (lParam != static_cast<LPARAM>(WM_LBUTTONDOWN))
                SendToMain(WM_MOVE_CARD, 1, 0);
            break;
        case IDC_MOVE_R:
            // The same press filter as for moving left, so one click does not move the cards
            // twice. Here wParam is 2, against 1 for left.
            if (lParam != static_cast<LPARAM>(WM_LBUTTONDOWN))
                SendToMain(WM_MOVE_CARD, 2, 255);
            break;
        case IDC_REREPLAY:
            SendToMain(WM_REPLAY_RESTART, 0, 0);
            break;
        case IDC_RESTOP:
            SendToMain(WM_REPLAY_PAUSE, 0, 0);
            break;
        case IDC_REPREV:
            SendToMain(WM_REPLAY_PREV, 0, 0);
            break;
        case IDC_RENEXT:
            SendToMain(WM_REPLAY_NEXT, 0, 0);
            break;
        case IDC_REOPEN:
            SendToMain(WM_REPLAY_OPEN, 0, 0);
            break;
        case IDC_REPLAY:
            SendToMain(WM_REPLAY_PLAY, 0, 0);
            break;
        case IDC_GET_MONEY:
            OpenPaymentPage();
            break;
        case IDC_END_QUIT:
            SendToMain(WM_CLOSE, 0, 0);
            break;
        case IDC_CONTINUE:
            // Continue and leave share one message; wParam 1 means stay, 0 means go.
            SendToMain(WM_CONTINUE_GAME, 1, 0);
            break;
        case IDC_LEAVE:
            SendToMain(WM_CONTINUE_GAME, 0, 0);
            break;
        case IDC_CHOOSE_MODE_H:
        case IDC_CHOOSE_MODE_V: {
            const bool columns = LOWORD(wParam) == IDC_CHOOSE_MODE_V;
            // The tick travels in lParam: 2 when the choice is to be remembered, 3 when not.
            // Choosing V with the box ticked sends (1, 2); choosing H with it cleared sends (0,
            // 3).
            const LPARAM remember = m_ChooseMode.m_chkRemember.GetCheck() ? 2 : 3;
            SendToMain(WM_CHANGE_MODE, columns ? 1 : 0, remember);
            m_ChooseMode.SetVisible(false);
            m_btChangeMode.Enable(true);
            // Re-sorting is switched off only for the column layout; choosing H leaves the button
            // as it was.
            if (columns)
                m_btReSort.Enable(false);
            break;
        }
        default:
            break;
    }
    return true;
}

void CGameClientView::OpenPaymentPage() {
    // The site is a setting: given by the dialog, else [Payment] Site= of the profile.
    std::string site = m_strPaymentSite;
    if (site.empty())
        site = platform::Profile(GetConfigFolder() + platform::Profile::kFileName)
                   .GetProfileString("Payment", "Site");
    // Trailing slashes are dropped before the path is appended. A setting made only of slashes
    // becomes empty and ends at the next test.
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    // With no site configured the button quietly does nothing.
    if (site.empty())
        return;
    const std::string address = site + kPaymentPath;
    // The joined address is tested, not just the setting, so whatever fails the check never
    // reaches an opener.
    if (!platform::IsWebAddress(address))
        return;
    // An opener supplied to the view takes precedence; otherwise a local one is made that lasts
    // just for this call.
    if (m_pUrlOpener) {
        m_pUrlOpener->Open(address);
    } else {
        platform::SpawnWebPageOpener opener;
        opener.Open(address);
    }
}

void CGameClientView::Invalidate(const CRect* pRect) {
    UpdateGameView(pRect);
}

// Clears the selection. The cards are lowered before WM_SELECT_CHANGE goes out, so its handler
// finds none raised.
bool CGameClientView::OnLButtonDblClk(int x, int y) {
    CDWidget::OnLButtonDblClk(x, y);
    m_btOutCard.Enable(false);
    m_HandCardControl.RaiseAll(false);
    SendToMain(WM_SELECT_CHANGE, 0, 0);
    return true;
}

bool CGameClientView::OnMouseWheel(int /*x*/, int /*y*/, short delta) {
    // The wheel delta is signed but WPARAM is not: -120 arrives as a huge number, and the receiver
    // must cast it back to a signed type to see the direction.
    SendToMain(WM_SHIFT_CARD, static_cast<WPARAM>(static_cast<LPARAM>(delta)), 0);
    return true;
}

bool CGameClientView::OnNotify(int /*code*/, CDWidget* /*sender*/) {
    return true;
}

// Plays the selection and then clears it. WM_OUT_CARD is sent while the chosen cards are still
// raised; lowering them first would remove the selection it refers to. The IDC_OUT_CARD command
// sends the same message but does no clearing itself.
int CGameClientView::OnEventOutCard() {
    SendToMain(WM_OUT_CARD, 1, 1);
    m_btOutCard.Enable(false);
    m_HandCardControl.RaiseAll(false);
    SendToMain(WM_SELECT_CHANGE, 0, 0);
    return 0;
}

int CGameClientView::OnEventSetCursor(UINT nControlID) {
    switch (nControlID) {
        case IDC_OUT_CARD:
        case IDC_PASS:
        case IDC_PAY:
        case IDC_RETURN:
        case IDC_AUTO_OUT:
            break;
        default:
            // The program's own cursor would go here; the hosts keep the pointer cursor.
            break;
    }
    return 0;
}
