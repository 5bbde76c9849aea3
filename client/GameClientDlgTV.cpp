// TV tables: a watcher sees the four hands face up in columns, dealt on the dialog's timer, and
// follows each player's selections, sorts and column moves as the server relays them. The
// finish of a running deal lives here too, since a TV watcher's deal is a deal of its own.

#include <string>

#include "client/GameClientDlg.h"
#include "client/HandCheck.h"
#include "client/LevelBoard.h"
#include "client/ProtocolRecords.h"
#include "client/RecordIo.h"

namespace {

// The tribute states of the view: 1 is a chair that must pay.
constexpr BYTE kMustPayTribute = 1;
// The view's tribute phases after a watcher's deal: paying, or the tribute resisted.
constexpr BYTE kTributePaying = 1;
constexpr BYTE kTributeResisted = 3;

}  // namespace

// ---- Shared steps -------------------------------------------------------------------------

bool CGameClientDlg::IsRecordChair(const char* pszFunction, int nLine, WORD wChairID) const {
    if (IsChair(wChairID))
        return true;
    WriteLog(pszFunction, nLine, "wChairID=" + std::to_string(wChairID));
    return false;
}

bool CGameClientDlg::FollowsTVHands() const {
    return m_dwTableMode != TABLE_MODE_NORMAL && m_dwLayoutMode == ColumnLayout;
}

void CGameClientDlg::ShowSeatColumns(WORD wSeat) {
    CCardList cards = m_SeatCardList[wSeat];
    m_GameLogic.SplitIntoGroups(m_SeatColumns[wSeat], cards);
    m_GameClientView.m_UserCardControl[wSeat].SetColumns(m_SeatColumns[wSeat], true, false);
}

void CGameClientDlg::DealTVCardsUpTo(BYTE cbCount) {
    CGameClientView& view = m_GameClientView;
    view.SetHideCardCount(true);
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        const WORD seat = SwitchViewChair(c);
        const CCardList& dealt = m_SeatDealtList[seat];
        CCardList& shown = m_SeatCardList[seat];
        for (int i = m_cbDispatchCount; i < cbCount && i < dealt.size(); ++i)
            shown.push_back(dealt[i]);
        ShowSeatColumns(seat);
        // The seat's count follows its hand, so that it is right once the deal shows it.
        view.SetCardCount(seat, static_cast<BYTE>(shown.size()));
    }
    m_cbDispatchCount = cbCount;
}

void CGameClientDlg::FinishTVDeal() {
    CGameClientView& view = m_GameClientView;
    KillTimer(IDT_DISPATCH_CARD);
    view.SetHideCardCount(false);

    const CMD_S_GameStart& start = m_GameStartData;
    if (start.bNoTribute == 0) {
        const bool resisted = start.wPayUser[0] == CMD_S_GameStart::kTributeRefused;
        view.SetTributePhase(resisted ? kTributeResisted : kTributePaying);
        for (WORD c = 0; c < GAME_PLAYER; ++c)
            view.SetTributeState(SwitchViewChair(c), start.cbTributeState[c]);
        if (!resisted) {
            for (const WORD payer : start.wPayUser) {
                if (!IsChair(payer))
                    continue;
                view.SetTributeState(SwitchViewChair(payer), kMustPayTribute);
                StartGameTimer(GT_PAY_TRIBUTE, payer, 0);
            }
            return;
        }
    }
    if (const WORD first = start.wFirstUser; IsChair(first)) {
        StartGameTimer(GT_FIRST_OUT_CARD, first, 0);
        m_bSeatHasPlayed[first] = 1;
    }
}

void CGameClientDlg::FinishRunningDeal() {
    if (m_cbDispatchCount >= kFullDealCount)
        return;
    // The deal is the one the dispatch timer runs. A TV watcher's deal adds one card per seat
    // and tick, so its remaining cards are dealt here all at once.
    if (IsTVWatcher()) {
        DealTVCardsUpTo(kFullDealCount);
        FinishTVDeal();
        return;
    }
    m_cbDispatchCount = kFullDealCount;
    static_cast<void>(DispatchUserCard());
}

// ---- Dealing ------------------------------------------------------------------------------

bool CGameClientDlg::DispatchTVCard() {
    if (!FollowsTVHands())
        return true;
    if (m_cbDispatchCount < kFullDealCount)
        DealTVCardsUpTo(static_cast<BYTE>(m_cbDispatchCount + 1));
    if (m_cbDispatchCount >= kFullDealCount)
        FinishTVDeal();
    return true;
}

bool CGameClientDlg::OnSubAllCard(const void* pData, WORD wDataSize) {
    constexpr const char* fn = "CGameClientDlg::OnSubAllCard";
    const std::optional<CMD_S_AllCard> record =
        CMD_S_AllCard::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog(fn, __LINE__, "wDataSize < 652");
        return false;
    }
    // The dispatch timer deals these hands only for a TV watcher; anyone else would have its own
    // deal run again.
    if (!IsTVWatcher())
        return true;
    SceneHandLists hands;
    for (std::size_t c = 0; c < GAME_PLAYER; ++c) {
        const auto& cards = record->dwCardData[c];
        hands[c] = CCardList(cards.data(), cards.data() + cards.size());
        if (const std::string fault = CheckDealtHand(hands[c]); !fault.empty()) {
            WriteLog(fn, __LINE__, "chair " + std::to_string(c) + ": " + fault);
            return false;
        }
    }

    CGameClientView& view = m_GameClientView;
    view.ResetTableView();
    view.SetReplayPause(false);
    view.SetTVMode(IsTVWatcher());
    m_cbDispatchCount = 0;
    m_dwLayoutMode = ColumnLayout;
    SetEnginesLevel(PlayedLevel(m_LevelInfo));

    view.m_HandCardControl.SetColumnMode(true);
    for (WORD v = 0; v < GAME_PLAYER; ++v) {
        CMorveltCardControl& seat = view.m_UserCardControl[v];
        seat.ShowFaces(true);
        seat.SetColumnMode(true);
        seat.ClearColumns();
        m_SeatDealtList[v].clear();
        m_SeatCardList[v].clear();
        m_SeatColumns[v].clear();
    }
    for (WORD c = 0; c < GAME_PLAYER; ++c)
        m_SeatDealtList[SwitchViewChair(c)] = hands[c];
    SetTimer(IDT_DISPATCH_CARD, kDispatchCardMs);
    return true;
}

// ---- Titles, selections, sorts and moves --------------------------------------------------

bool CGameClientDlg::OnSubTVInfo(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_TVInfo> record =
        CMD_S_TVInfo::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog("CGameClientDlg::OnSubTVInfo", __LINE__, "wDataSize < 192");
        return false;
    }
    m_GameClientView.SetTVTitles(record->szText);
    for (WORD c = 0; c < GAME_PLAYER; ++c)
        m_GameClientView.SetTVName(SwitchViewChair(c), record->Name(c));
    return true;
}

bool CGameClientDlg::OnSubSelectCard(const void* pData, WORD wDataSize) {
    constexpr const char* fn = "CGameClientDlg::OnSubSelectCard";
    const std::optional<CMD_S_SelectCard> record =
        CMD_S_SelectCard::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog(fn, __LINE__, "wDataSize < 4 + 4 * cbCardCount");
        return false;
    }
    if (!IsRecordChair(fn, __LINE__, record->wChairID))
        return false;
    if (!FollowsTVHands())
        return true;
    const CCardList raised(record->dwCardData.data(),
                           record->dwCardData.data() + record->dwCardData.size());
    m_GameClientView.m_UserCardControl[SwitchViewChair(record->wChairID)].RaiseCards(raised, false);
    return true;
}

bool CGameClientDlg::OnSubSortCard(const void* pData, WORD wDataSize) {
    constexpr const char* fn = "CGameClientDlg::OnSubSortCard";
    const std::optional<CMD_S_Word> record = CMD_S_Word::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog(fn, __LINE__, "wDataSize < 2");
        return false;
    }
    if (!IsRecordChair(fn, __LINE__, record->wValue))
        return false;
    if (!FollowsTVHands())
        return true;
    // The columns are rebuilt by value: the player's own column moves are undone.
    const WORD seat = SwitchViewChair(record->wValue);
    m_GameLogic.JoinGroups(m_SeatCardList[seat], m_SeatColumns[seat]);
    ShowSeatColumns(seat);
    return true;
}

bool CGameClientDlg::OnSubArrangeCard(const void* pData, WORD wDataSize) {
    constexpr const char* fn = "CGameClientDlg::OnSubArrangeCard";
    const std::optional<CMD_S_ArrangeCard> record =
        CMD_S_ArrangeCard::Decode(ReceivedBytes(pData, wDataSize));
    if (!record || wDataSize != CMD_S_ArrangeCard::kWireSize)
        return false;
    const std::size_t count = record->cbCardCount;
    if (count == 0 || count > CMD_S_ArrangeCard::kMaxMovedCards) {
        WriteLog(fn, __LINE__, "cbCardCount == 0 || cbCardCount > 27");
        return false;
    }
    if (!IsRecordChair(fn, __LINE__, record->wChairID))
        return false;

    const WORD seat = SwitchViewChair(record->wChairID);
    CCardListArray& columns = m_SeatColumns[seat];
    // Only the cards the seat holds move; a card it does not hold is not made up.
    CCardList moved;
    for (std::size_t i = 0; i < count; ++i) {
        const int card = static_cast<int>(record->dwCardData[i]);
        if (m_GameLogic.RemoveCardsFromGroups(columns, CCardList{card}))
            moved.push_back(card);
    }
    if (moved.empty())
        return true;
    const std::size_t target = record->cbTargetIndex;
    if (target < columns.size())
        columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(target), moved);
    else
        columns.push_back(moved);

    CMorveltCardControl& control = m_GameClientView.m_UserCardControl[seat];
    control.SetColumns(columns, true, false);
    if (record->cbRaise != 0)
        control.RaiseCards(moved, false);
    return true;
}
