// Tribute and return tribute: the checks of the pay and return buttons, the local choice sent to
// the server, the server's record of each completed phase (cards shown and taken from the hands
// on show, chat lines, the arrows' animation) and the end of each animation, on which the cards
// reach the receivers and the next status begins.
//
// The local hand follows the server's record: the card the player chose is kept apart, and when
// the record names another card for the local chair (an automatic payment or return at the
// time-out), the chosen card comes back and the server's card goes. The hand-size tests (27
// while paying, 28 while returning) keep a card that the local choice already took from being
// taken twice. A record is checked whole before anything changes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/GameClientDlg.h"
#include "client/ProtocolRecords.h"
#include "client/TributeLines.h"
#include "client/TributeRecords.h"

namespace {

constexpr COLORREF TributeLineColor = 0xBB;
// A returned card is one from 2 to 10.
constexpr BYTE ReturnLogicLimit = 11;
// Two payers at most: the giver-taker pairs of the view hold two.
constexpr int MaxTributePairs = 2;

}  // namespace

// ---- The local hand ------------------------------------------------------------------------

CCardList CGameClientDlg::LocalHandCards() const {
    CCardList hand;
    if (m_dwLayoutMode == ColumnLayout) {
        m_GameLogic.JoinGroups(hand, m_HandColumns);
    } else {
        hand = m_HandCardList;
        m_GameLogic.SortByLogicValue(hand);
    }
    return hand;
}

void CGameClientDlg::TakeFromLocalHand(int card) {
    // A hand of hidden cards (a watcher without the right to see them) loses a blank instead.
    if (m_dwLayoutMode == ColumnLayout) {
        RemoveShownCards(m_HandColumns, CCardList{card});
        m_GameLogic.JoinGroups(m_HandCardList, m_HandColumns);
    } else {
        RemoveShownCards(m_HandCardList, CCardList{card});
    }
}

void CGameClientDlg::PutIntoLocalHand(int card) {
    if (m_dwLayoutMode == ColumnLayout) {
        // The columns are built again from the flat hand, in order of logic value.
        m_GameLogic.JoinGroups(m_HandCardList, m_HandColumns);
        m_HandCardList.push_back(card);
        m_GameLogic.SortByLogicValue(m_HandCardList);
        m_HandColumns = BuildHandColumns(m_GameLogic, m_HandCardList);
    } else {
        m_HandCardList.push_back(card);
        m_GameLogic.SortCardList(m_HandCardList, m_cbSortType);
    }
}

bool CGameClientDlg::FollowServerTributeCard(DWORD dwServerCard) {
    const int chosen = static_cast<int>(m_dwTributeChoice);
    const int server = static_cast<int>(dwServerCard);
    if (chosen == 0 || server == 0 || chosen == server)
        return true;
    const CCardList hand = LocalHandCards();
    // A choice still in the hand was never taken out; nothing to put back.
    if (hand.Contains(chosen))
        return true;
    if (!hand.Contains(server)) {
        WriteLog("CGameClientDlg::OnSubPayTribute", __LINE__,
                 "the server's card is not in the hand: " + std::to_string(dwServerCard));
        return false;
    }
    PutIntoLocalHand(chosen);
    TakeFromLocalHand(server);
    m_dwTributeChoice = 0;
    ShowHandCards();
    StartTypeSearch();
    return true;
}

void CGameClientDlg::TakeShownTributeCard(WORD wChairID, DWORD dwCard, int nHandSize) {
    const int card = static_cast<int>(dwCard);
    if (IsTVWatcher()) {
        const WORD seat = SwitchViewChair(wChairID);
        static_cast<void>(m_GameLogic.RemoveCardsFromGroups(m_SeatColumns[seat], CCardList{card}));
        m_GameClientView.m_UserCardControl[seat].SetColumns(m_SeatColumns[seat], true, false);
        return;
    }
    // The local choice usually took the card already.
    if (wChairID != m_wMeChairID || LocalHandCards().size() != nHandSize)
        return;
    TakeFromLocalHand(card);
    ShowHandCards();
    StartTypeSearch();
}

void CGameClientDlg::GiveShownTributeCard(WORD wChairID, DWORD dwCard) {
    const int card = static_cast<int>(dwCard);
    if (card == 0)
        return;
    if (IsTVWatcher()) {
        const WORD seat = SwitchViewChair(wChairID);
        CCardList& cards = m_SeatCardList[seat];
        m_GameLogic.JoinGroups(cards, m_SeatColumns[seat]);
        cards.push_back(card);
        m_GameLogic.SplitIntoGroups(m_SeatColumns[seat], cards);
        m_GameClientView.m_UserCardControl[seat].SetColumns(m_SeatColumns[seat], true, false);
        return;
    }
    // Tagged cards are unique: a card the hand holds already came with an earlier record.
    if (wChairID != m_wMeChairID || LocalHandCards().Contains(card))
        return;
    PutIntoLocalHand(card);
    ShowHandCards();
    m_GameClientView.m_HandCardControl.RaiseCards(CCardList{card}, false);
    StartTypeSearch();
    UpdateSelectTip();
}

void CGameClientDlg::InsertTributeLine(bool bReturned, WORD wFrom, WORD wTo, DWORD dwCard) {
    const auto party = [this](WORD chair) {
        const tagUserData* user = GetUserData(chair);
        if (user == nullptr)
            return TributeParty{chair, {}, {}};
        return TributeParty{chair, user->szNickName, user->szName};
    };
    const std::string cardName = m_GameLogic.GetCardName(GetCardByte(static_cast<int>(dwCard)));
    InsertGeneralString(FormatTributeLine(m_dwTableMode == TABLE_MODE_MATCH, bReturned,
                                          party(wFrom), party(wTo), cardName),
                        TributeLineColor, true);
}

// ---- Checks -------------------------------------------------------------------------------

bool CGameClientDlg::CanPayTribute() {
    if (GetGameStatus() != GS_JINGONG)
        return false;
    const CCardList hand = LocalHandCards();
    if (hand.size() != kHandWhilePaying || !m_GameClientView.m_btPay.IsVisible())
        return false;
    CCardList raised;
    m_GameClientView.m_HandCardControl.GetRaisedCards(raised);
    if (raised.size() != 1)
        return false;
    CCardList candidates;
    m_GameLogic.GetTributeCandidates(hand, candidates);
    return candidates.Contains(raised[0]);
}

bool CGameClientDlg::CanReturnTribute() {
    if (GetGameStatus() != GS_HUANGONG)
        return false;
    if (LocalHandCards().size() != kHandWhileReturning || !m_GameClientView.m_btReturn.IsVisible())
        return false;
    CCardList raised;
    m_GameClientView.m_HandCardControl.GetRaisedCards(raised);
    return raised.size() == 1 && m_GameLogic.GetCardLogicValue(raised[0]) < ReturnLogicLimit;
}

// ---- The local choice ---------------------------------------------------------------------

bool CGameClientDlg::TakeChosenTributeCard(int card) {
    CMorveltCardControl& control = m_GameClientView.m_HandCardControl;
    if (m_dwLayoutMode == ColumnLayout) {
        if (!m_GameLogic.RemoveCardsFromGroups(m_HandColumns, CCardList{card}))
            return false;
        m_GameLogic.JoinGroups(m_HandCardList, m_HandColumns);
        return true;
    }
    std::vector<int> positions;
    control.GetRaisedPositions(positions);
    if (positions.size() != 1 || positions[0] < 0 || positions[0] >= m_HandCardList.size() ||
        m_HandCardList[positions[0]] != card)
        return false;
    return m_HandCardList.EraseAt(positions[0]);
}

LRESULT CGameClientDlg::OnPayTribute(WPARAM, LPARAM) {
    const BYTE status = GetGameStatus();
    if (status == GS_JINGONG) {
        if (!CanPayTribute())
            return 0;
    } else if (status == GS_HUANGONG) {
        if (!CanReturnTribute())
            return 0;
    } else {
        return 0;
    }
    CGameClientView& view = m_GameClientView;
    CCardList raised;
    view.m_HandCardControl.GetRaisedCards(raised);
    if (raised.size() != 1 || raised[0] == 0 || !IsChair(m_wMeChairID))
        return 0;
    const int card = raised[0];
    view.m_OutCardControl[2].SetCards(CCardList{card});
    m_dwTributeCard[m_wMeChairID] = static_cast<DWORD>(card);
    if (!TakeChosenTributeCard(card)) {
        view.ShowTipMessage("贡牌选择出错");
        return 0;
    }
    // Kept apart from the record's copy, to be compared with the server's record.
    m_dwTributeChoice = static_cast<DWORD>(card);

    ShowHandCards();
    view.m_HandCardControl.SetMarkedCards({});
    CMD_C_PayTribute command;
    command.dwStatus = status == GS_JINGONG ? CMD_S_PayTribute::kPaid : CMD_S_PayTribute::kReturned;
    command.dwChairID = m_wMeChairID;
    command.dwCard = static_cast<DWORD>(card);
    const std::vector<BYTE> bytes = command.Encode();
    static_cast<void>(SendData(SUB_C_PAY_TRIBUTE, bytes.data(), static_cast<WORD>(bytes.size())));
    for (CUIButton* button : {&view.m_btPay, &view.m_btReturn}) {
        button->SetVisible(false);
        button->Enable(false);
    }
    StartTypeSearch();
    UpdateSelectTip();
    view.UpdateGameView(nullptr);
    return 0;
}

// ---- The server's record ------------------------------------------------------------------

std::optional<CMD_S_PayTribute> CGameClientDlg::CheckTributeRecord(
    const CMD_S_PayTribute& record) const {
    constexpr const char* fn = "CGameClientDlg::OnSubPayTribute";
    const DWORD status = record.bPayStatus;
    if (status != CMD_S_PayTribute::kPaid && status != CMD_S_PayTribute::kReturned) {
        WriteLog(fn, __LINE__,
                 "错误的进还贡状态,GetGameStatus()=" + std::to_string(GetGameStatus()) +
                     ", pPayTribute->bPayStatus=" + std::to_string(status));
        return std::nullopt;
    }
    const bool paid = status == CMD_S_PayTribute::kPaid;
    if (!paid && !IsChair(record.wCurrentUser)) {
        WriteLog(fn, __LINE__, "wCurrentUser=" + std::to_string(record.wCurrentUser));
        return std::nullopt;
    }
    // Only the pairs taken stay in the checked record.
    CMD_S_PayTribute checked = record;
    checked.dwCardData.fill(0);
    checked.wJinGong.fill(INVALID_CHAIR);
    int pairs = 0;
    for (WORD i = 0; i < GAME_PLAYER; ++i) {
        // A payer: paying, the chair with a card; returning, the chair whose partner is a chair.
        const WORD partner = record.wJinGong[i];
        if (paid ? record.dwCardData[i] == 0 : !IsChair(partner))
            continue;
        if (pairs == MaxTributePairs) {
            WriteLog(fn, __LINE__, "a third payer is dropped, i=" + std::to_string(i));
            continue;
        }
        if (GetUserData(i) == nullptr) {
            WriteLog(fn, __LINE__,
                     (paid ? "获取用户信息pJinGong失败, i=" : "NULL == pJinGong, i=") +
                         std::to_string(i));
            return std::nullopt;
        }
        if (!IsChair(partner) || partner == i || GetUserData(partner) == nullptr) {
            WriteLog(fn, __LINE__,
                     (paid ? "获取用户信息pHuanGong失败, pPayTribute->wJinGong[i]="
                           : "NULL == pHuanGong, pPayTribute->wJinGong[i]=") +
                         std::to_string(partner));
            return std::nullopt;
        }
        const WORD giver = paid ? i : partner;
        const DWORD card = record.dwCardData[giver];
        if (!IsTaggedDeckCard(static_cast<int>(card))) {
            WriteLog(fn, __LINE__, "not a card of the deck: " + std::to_string(card));
            return std::nullopt;
        }
        checked.wJinGong[i] = partner;
        checked.dwCardData[giver] = card;
        ++pairs;
    }
    return checked;
}

bool CGameClientDlg::OnSubPayTribute(const void* pData, WORD wDataSize) {
    const auto received = CMD_S_PayTribute::Decode(ReceivedBytes(pData, wDataSize));
    if (!received) {
        WriteLog("CGameClientDlg::OnSubPayTribute", __LINE__, "wDataSize!=sizeof(CMD_S_Gong)");
        return false;
    }
    const std::optional<CMD_S_PayTribute> record = CheckTributeRecord(*received);
    if (!record)
        return false;
    CGameClientView& view = m_GameClientView;

    // A record during the deal shows the whole hands first.
    FinishRunningDeal();
    const bool paid = record->bPayStatus == CMD_S_PayTribute::kPaid;
    // A return that overtakes the tribute's animation: the paid cards reach their receivers
    // first, from the tribute's own record.
    if (!paid && view.GetTributePhase() == 1) {
        view.StopTributeAnimation();
        OnTributeFinish(1, 0);
    }
    for (CUIButton* button : {&view.m_btPay, &view.m_btReturn})
        if (button->IsVisible())
            button->SetVisible(false);
    m_dwTributeCard = record->dwCardData;
    m_wTributeTarget = record->wJinGong;

    const bool taken = paid ? OnTributePaid(*record) : OnTributeReturned(*record);
    m_dwTributeChoice = 0;
    if (!taken)
        return false;
    view.m_OutCardControl[2].SetCards({});
    UpdateSelectTip();
    view.UpdateGameView(nullptr);
    return true;
}

bool CGameClientDlg::OnTributePaid(const CMD_S_PayTribute& record) {
    CGameClientView& view = m_GameClientView;
    KillGameTimers(GT_PAY_TRIBUTE);
    // An automatic payment at the time-out may name another card than the one chosen.
    if (IsChair(m_wMeChairID) && !FollowServerTributeCard(record.dwCardData[m_wMeChairID]))
        return false;
    WORD pairs[4] = {INVALID_CHAIR, INVALID_CHAIR, INVALID_CHAIR, INVALID_CHAIR};
    int pairCount = 0;
    for (WORD i = 0; i < GAME_PLAYER; ++i) {
        const WORD receiver = record.wJinGong[i];
        if (!IsChair(receiver))
            continue;
        const DWORD card = record.dwCardData[i];
        pairs[2 * pairCount] = SwitchViewChair(i);
        pairs[2 * pairCount + 1] = SwitchViewChair(receiver);
        ++pairCount;
        view.SetTributeCard(SwitchViewChair(i), card);
        TakeShownTributeCard(i, card, kHandWhilePaying);
        InsertTributeLine(false, i, receiver, card);
    }
    view.m_HandCardControl.SetMarkedCards({});
    view.SetTributePairs(pairs);
    RecordTribute(record);
    view.StartTributeAnimation();
    return true;
}

bool CGameClientDlg::OnTributeReturned(const CMD_S_PayTribute& record) {
    CGameClientView& view = m_GameClientView;
    KillGameTimers(GT_RETURN_TRIBUTE);
    // A local payer's entry is 0: only a returned card is compared with the choice.
    if (IsChair(m_wMeChairID) && !FollowServerTributeCard(record.dwCardData[m_wMeChairID]))
        return false;
    m_wCurrentUser = record.wCurrentUser;
    for (WORD i = 0; i < GAME_PLAYER; ++i) {
        const WORD returner = record.wJinGong[i];
        if (!IsChair(returner))
            continue;
        const DWORD card = record.dwCardData[returner];
        view.SetTributeCard(SwitchViewChair(returner), card);
        TakeShownTributeCard(returner, card, kHandWhileReturning);
        InsertTributeLine(true, returner, i, card);
    }
    RecordTribute(record);
    view.StartTributeAnimation();
    return true;
}

// ---- The end of an animation --------------------------------------------------------------

LRESULT CGameClientDlg::OnTributeFinish(WPARAM wParam, LPARAM) {
    CGameClientView& view = m_GameClientView;
    // In the Pelmo modes the animation was the light card's: the deal starts.
    if (IsPelmoMode()) {
        FinishLightCardDisplay();
        return 0;
    }
    if (view.IsReplayMode()) {
        if (view.GetTributePhase() == 2) {
            view.SetTributeCard(CGameClientView::kAllSeats, 0);
            view.SetTributePhase(0);
        } else {
            view.SetTributePhase(2);
        }
        return 0;
    }
    const bool player = !IsLookonMode();
    if (wParam == 1) {
        for (WORD i = 0; i < GAME_PLAYER; ++i)
            if (IsChair(m_wTributeTarget[i]))
                GiveShownTributeCard(m_wTributeTarget[i], m_dwTributeCard[i]);
        SetGameStatus(GS_HUANGONG);
        view.SetTributePhase(2);
        InsertSystemString("等待用户还贡");
        StartGameTimer(GT_RETURN_TRIBUTE, 0, 0);
        if (player && !IsTrusting() && view.m_cbTributeState[2] == 2) {
            view.m_btReturn.SetVisible(true);
            view.m_btReturn.Enable(CanReturnTribute());
        }
    } else if (wParam == 2) {
        for (WORD i = 0; i < GAME_PLAYER; ++i)
            if (IsChair(m_wTributeTarget[i]))
                GiveShownTributeCard(i, m_dwTributeCard[m_wTributeTarget[i]]);
        SetGameStatus(GS_PLAY);
        view.SetTributePhase(0);
        if (player && IsChair(m_wCurrentUser) && m_wCurrentUser == m_wMeChairID && !IsTrusting())
            OfferTurn(CanPassCard());
        if (IsChair(m_wCurrentUser)) {
            StartGameTimer(GT_FIRST_OUT_CARD, m_wCurrentUser, 0);
            m_bSeatHasPlayed[m_wCurrentUser] = 1;
        }
        view.m_btTrust.Enable(player);
        if (!player) {
            m_GameLogic.SortCardList(m_HandCardList, m_cbSortType);
            ShowHandCards();
        }
    }
    return 0;
}
