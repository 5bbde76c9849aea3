// The player's actions and their checks: playing and passing, clicks in the own hand, the
// selection's column-move buttons and tip, and the last-turn display. Every handler ignores a
// message that comes in the wrong state; the hand changes only when the server announces a play.

#include <vector>

#include "client/GameClientDlg.h"
#include "client/ProtocolRecords.h"

namespace {

constexpr UINT kLastTurnMillis = 3000;
constexpr UINT kSelectTipMillis = 1500;
// Beyond this the column-move buttons would stand outside the table.
constexpr int kMoveButtonsRightLimit = 1500;
// The column layout moves at most this many raised cards at once.
constexpr int kMovableCards = 10;

}  // namespace

// ---- Checks -------------------------------------------------------------------------------

CCardList CGameClientDlg::RaisedCardsByLogic() const {
    // The engine's type and beat checks expect logic order, so the raised cards are sorted here in
    // a copy. The control keeps its own order.
    CCardList raised;
    m_GameClientView.m_HandCardControl.GetRaisedCards(raised);
    m_GameLogic.SortByLogicValue(raised);
    return raised;
}

// Expects cards already in logic order, as OnOutCard prepares them. The wild-card reading is tried
// first, and the plain type is used only when that reading gives CardType_Invalid.
CardType CGameClientDlg::DisplayType(const CCardList& sorted) {
    if (m_GameLogic.ClassifyWild(sorted) != CardType_Invalid)
        return m_GameLogic.GetBestWildType(sorted, CardType_Invalid);
    return m_GameLogic.GetCardType(sorted);
}

// The state tests run first, so the engine is asked only on the player's own turn. The range test
// on m_wMeChairID matters because two equal out-of-range chair values would otherwise look like
// that turn.
bool CGameClientDlg::CanOutCard() {
    if (GetGameStatus() != GS_PLAY || m_wMeChairID >= GAME_PLAYER || m_wCurrentUser != m_wMeChairID)
        return false;
    const CCardList raised = RaisedCardsByLogic();
    if (raised.empty())
        return false;
    // One valid reading is enough. A selection is refused here only when the wild and the plain
    // classification both fail.
    if (m_GameLogic.ClassifyWild(raised) == CardType_Invalid &&
        m_GameLogic.GetCardType(raised) == CardType_Invalid)
        return false;
    // An empty m_TurnCardList means the player leads, so any valid type may go. Otherwise the
    // raised cards must beat the list under the type stored with it.
    return m_TurnCardList.empty() ||
           m_GameLogic.CanBeat(m_TurnCardList, raised, static_cast<CardType>(m_cbTurnCardType), 1);
}

// With an empty m_TurnCardList there is nothing to decline, so a player who leads can play but not
// pass.
bool CGameClientDlg::CanPassCard() {
    return GetGameStatus() == GS_PLAY && m_wMeChairID < GAME_PLAYER &&
           m_wCurrentUser == m_wMeChairID && !m_TurnCardList.empty();
}

// ---- Play and pass ------------------------------------------------------------------------

void CGameClientDlg::SendCardsCommand(WORD wSubCmd, const CCardList& cards) {
    // Plays and selection reports share this record and differ only in wSubCmd. The cards go out
    // in the order given, and an empty list is sent too, with no cards in it.
    CMD_C_OutCard command;
    for (const int card : cards)
        command.dwCardData.push_back(static_cast<DWORD>(card));
    const std::vector<BYTE> bytes = command.Encode();
    static_cast<void>(SendData(wSubCmd, bytes.data(), static_cast<WORD>(bytes.size())));
}

// Also reached by a right click in the hand. In the two tribute states it hands over to
// OnPayTribute, so one action serves both. The button tests do not replace CanOutCard, which
// checks the cards raised at this moment.
LRESULT CGameClientDlg::OnOutCard(WPARAM, LPARAM) {
    if (m_bGameTimerOn == 0 || IsLookonMode())
        return 0;
    const BYTE status = GetGameStatus();
    if (status == GS_JINGONG || status == GS_HUANGONG)
        return OnPayTribute(0, 0);
    CGameClientView& view = m_GameClientView;
    if (status != GS_PLAY || m_wMeChairID >= GAME_PLAYER || m_wCurrentUser != m_wMeChairID ||
        !view.m_btOutCard.IsEnabled() || !view.m_btOutCard.IsVisible() || !CanOutCard())
        return 0;

    // The countdown stops only after every check has passed, so a refused click leaves the turn's
    // time running.
    StopTurnCountdowns();
    // The command carries the cards in the control's order; the engine reads them sorted.
    CCardList cards;
    view.m_HandCardControl.GetRaisedCards(cards);
    // Must come before the played cards are shown. HideLastTurn refills or empties all out-card
    // controls and would wipe control 2 if it ran later.
    static_cast<void>(HideLastTurn());
    CCardList shown = cards;
    m_GameLogic.SortByLogicValue(shown);
    const CardType type = DisplayType(shown);
    // The buttons go off before the command is sent, so a second click fails the enabled and
    // visible tests above.
    HideTurnButtons();
    view.m_btPass.Enable(false);
    view.m_btOutCard.Enable(false);
    SendCardsCommand(SUB_C_OUT_CARD, cards);
    // DisplayType needed logic order, so the type is found first and the copy is put into display
    // order only now. The cards sent to the server are not touched.
    m_GameLogic.SortPlayForDisplay(shown, type);
    view.m_OutCardControl[2].SetCards(shown);
    UpdateSelectTip();
    return 0;
}

LRESULT CGameClientDlg::OnPassCard(WPARAM, LPARAM) {
    CGameClientView& view = m_GameClientView;
    if (IsLookonMode() || !view.m_btPass.IsEnabled() || !view.m_btPass.IsVisible() ||
        GetGameStatus() != GS_PLAY || m_wMeChairID >= GAME_PLAYER ||
        m_wCurrentUser != m_wMeChairID || !CanPassCard())
        return 0;
    StopTurnCountdowns();
    static_cast<void>(SendData(SUB_C_PASS_CARD));
    // A pass shows no cards. The selection is dropped as well, so the cards raised during this
    // turn do not stay raised.
    view.m_OutCardControl[2].SetCards({});
    view.m_HandCardControl.RaiseAll(false);
    // A first argument of 1 keeps m_nHintIndex and m_TypeCycleIndex, because the cards were
    // lowered by code and not by a click of the player.
    OnSelectChange(1, 1);
    UpdateSelectTip();
    // Hiding and disabling come last because OnSelectChange and UpdateSelectTip can both set
    // m_btOutCard's enabled state again from CanOutCard.
    HideTurnButtons();
    view.m_btPass.Enable(false);
    view.m_btOutCard.Enable(false);
    return 0;
}

// ---- Clicks in the hand -------------------------------------------------------------------

LRESULT CGameClientDlg::OnCardLButtonUp(WPARAM, LPARAM) {
    // The zero marks a selection made by the player, which makes OnSelectChange restart the hint
    // and quick-type cycles.
    return OnSelectChange(0, 0);
}

LRESULT CGameClientDlg::OnCardRButtonUp(WPARAM, LPARAM) {
    if (m_bGameTimerOn == 0)
        return 0;
    const BYTE status = GetGameStatus();
    if (status == GS_PLAY)
        return OnOutCard(0, 0);
    // The tribute card goes only from the hand it is due from.
    if (status == GS_JINGONG && m_HandCardList.size() == kHandWhilePaying)
        return OnPayTribute(0, 0);
    if (status == GS_HUANGONG && m_HandCardList.size() == kHandWhileReturning)
        return OnPayTribute(0, 0);
    return 0;
}

// Sets the enabled state of the one button that fits the game status, then refreshes the tip.
// While m_bGameTimerOn is 0, as after a pause, it does nothing, so the paused buttons stay off.
LRESULT CGameClientDlg::OnSelectChange(WPARAM wParam, LPARAM) {
    if (m_bGameTimerOn == 0)
        return 0;
    CGameClientView& view = m_GameClientView;
    if (wParam == 0) {
        // The hint and the quick types start again from their first candidate.
        m_nHintIndex = 0;
        m_TypeCycleIndex.clear();
    }
    switch (GetGameStatus()) {
        case GS_JINGONG:
            view.m_btPay.Enable(CanPayTribute());
            break;
        case GS_HUANGONG:
            view.m_btReturn.Enable(CanReturnTribute());
            break;
        case GS_PLAY:
            view.m_btOutCard.Enable(CanOutCard());
            break;
        default:
            break;
    }
    UpdateSelectTip();
    if (IsTVTableMode(m_dwTableMode) && GetMeUserData() != nullptr)
        ReportSelectionToWatchers();
    return 0;
}

void CGameClientDlg::ReportSelectionToWatchers() {
    // Both lists are in logic order, so raising the same cards in another sequence sends nothing.
    // Lowering them all after a report differs from m_LastSelect and sends an empty selection.
    const CCardList raised = RaisedCardsByLogic();
    if (m_GameLogic.IsSameList(raised, m_LastSelect))
        return;
    m_LastSelect = raised;
    // The record holds 27 cards; a receiver may hold 28 during the return tribute.
    SendCardsCommand(SUB_C_SELECT_CARD, raised);
}

// ---- The selection's buttons and tip ------------------------------------------------------

void CGameClientDlg::UpdateSelectTip() {
    // Places the move buttons beside the raised cards and then renews the enabled state of the
    // visible action buttons. Callers use it after any change of the hand or selection, including
    // one that empties it.
    CGameClientView& view = m_GameClientView;
    CMorveltCardControl& hand = view.m_HandCardControl;
    bool placed = false;
    if (!IsLookonMode()) {
        CCardList raised;
        hand.GetRaisedCards(raised);
        const CRect rc = hand.GetRaisedRect();
        // The buttons need room on both sides. With a button 40 wide and raised cards from 500 to
        // 620, the left one starts at 460 and the right one at 620.
        if (!raised.empty() && rc.left > 0 && rc.right < kMoveButtonsRightLimit) {
            const int width = view.m_btMoveL.GetRect().Width();
            view.m_btMoveL.MoveTo(rc.left - width, rc.top);
            view.m_btMoveR.MoveTo(rc.right, rc.top);
            // In the column layout 10 raised cards can be moved and 11 leave both buttons visible
            // but disabled. The classic layout has no such limit.
            const bool movable = m_dwLayoutMode != ColumnLayout || raised.size() <= kMovableCards;
            for (CEventDownButton* button : {&view.m_btMoveL, &view.m_btMoveR}) {
                button->SetVisible(true);
                button->Enable(movable);
            }
            // Setting the timer again under the same id restarts its time, so every change of the
            // selection gets the full tip period.
            SetTimer(IDT_SELECT_TIP, kSelectTipMillis);
            placed = true;
        }
    }
    if (!placed) {
        view.m_btMoveL.SetVisible(false);
        view.m_btMoveR.SetVisible(false);
        KillTimer(IDT_SELECT_TIP);
    }
    view.m_wTipFlags = 0;
    if (view.m_btOutCard.IsVisible())
        view.m_btOutCard.Enable(CanOutCard());
    if (view.m_btPay.IsVisible())
        view.m_btPay.Enable(CanPayTribute());
    if (view.m_btReturn.IsVisible())
        view.m_btReturn.Enable(CanReturnTribute());
    view.Invalidate(nullptr);
}

// ---- The last-turn display ----------------------------------------------------------------

LRESULT CGameClientDlg::OnLastTurn(WPARAM, LPARAM) {
    // The same button opens and closes the display. Only the controls are changed here:
    // m_OutCardList keeps the current turn, and HideLastTurn restores the table from it.
    CGameClientView& view = m_GameClientView;
    if (view.IsShowLastTurn()) {
        static_cast<void>(HideLastTurn());
        return 0;
    }
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        const WORD seat = SeatOfChair(c);
        // The flag is cleared first, since one left from the current turn would otherwise stand
        // beside cards of the previous one.
        view.SetPassFlag(seat, false);
        view.m_OutCardControl[seat].SetCards(m_LastOutCardList[c]);
        // A chair that passed, or did not act, in the previous turn.
        if (m_LastOutCardList[c].empty())
            view.SetPassFlag(seat, true);
    }
    view.SetShowLastTurn(true);
    SetTimer(IDT_LAST_TURN, kLastTurnMillis);
    return 0;
}

// Returns true only when the display was open. Other handlers can call it without checking first,
// as OnOutCard does before it shows new cards.
bool CGameClientDlg::HideLastTurn() {
    CGameClientView& view = m_GameClientView;
    if (!view.IsShowLastTurn())
        return false;
    view.SetShowLastTurn(false);
    KillTimer(IDT_LAST_TURN);
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        const WORD seat = SeatOfChair(c);
        view.m_OutCardControl[seat].SetCards(m_OutCardList[c]);
        // A seat that has run out of cards shows neither cards nor a pass, even if its list for
        // this turn is empty.
        if (view.GetCardCount(seat) == 0) {
            view.m_OutCardControl[seat].SetCards({});
            view.SetPassFlag(seat, false);
        } else {
            // An empty list counts as a pass except for the current user, who has yet to act.
            view.SetPassFlag(seat, m_OutCardList[c].empty() && c != m_wCurrentUser);
        }
    }
    // The chair to act gets an empty place even if m_OutCardList still holds its earlier cards.
    // The range test is needed because m_wCurrentUser can be INVALID_CHAIR.
    if (m_wCurrentUser < GAME_PLAYER) {
        const WORD seat = SeatOfChair(m_wCurrentUser);
        view.m_OutCardControl[seat].SetCards({});
        view.SetPassFlag(seat, false);
    }
    return true;
}
