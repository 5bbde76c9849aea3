// What the three ends of a hand (round end, match end, treasure end) share: closing the hand on
// the table, and the display name of a chair on the panels and in the chat.

#include "client/EndRecords.h"
#include "client/GameClientDlg.h"

namespace {

constexpr BYTE kNickNameWidth = 10;
constexpr BYTE kNameWidth = 8;
// The remaining cards on show: a horizontal step of 18, a vertical step of 22, no raise.
constexpr int kRemainsStepX = 18;
constexpr int kRemainsStepY = 22;

}  // namespace

void CGameClientDlg::CloseHandOnTable(const tagHandRemains& remains) {
    CGameClientView& view = m_GameClientView;

    // A deal still running is completed first: its end arms the first count-downs and the
    // quick-type search, which the steps below then stop again.
    FinishRunningDeal();
    // The timers of the hand: a pending automatic pass, the deal and every turn count-down.
    KillTimer(IDT_AUTO_PASS);
    KillTimer(IDT_DISPATCH_CARD);
    KillGameTimers(GT_ALL);
    // The quick-type worker's lists would enable the buttons disabled below.
    WaitTypeSearch();

    view.SetTributePhase(0);
    CCartManager& sprites = view.m_CartManager;
    const int handSprites[] = {CARTID_LEVEL_ARROW, CARTID_LEVEL_ARROW + 1, CARTID_SHUFFLE,
                               CARTID_DISPATCH};
    for (const int id : handSprites)
        sprites.Stop(id);
    view.StopTributeAnimation();
    view.SetPassFlag(CGameClientView::kAllSeats, false);
    m_wTrustCount = 0;

    m_GameLogic.SortCardList(m_HandCardList, m_cbSortType);
    ShowHandCards();
    view.m_HandCardControl.SetClickable(false);

    const bool watcher = IsLookonMode();
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        const WORD seat = SeatOfChair(c);
        CCardList cards;
        for (const DWORD card : remains.Cards(c))
            cards.push_back(static_cast<int>(card));
        CMorveltCardControl& hand = view.m_UserCardControl[seat];
        hand.SetSpacing(kRemainsStepX, kRemainsStepY, 0);
        hand.ShowFaces(true);
        hand.SetCards(cards);
        if (seat == 2 && watcher) {
            view.m_HandCardControl.ShowFaces(true);
            view.m_HandCardControl.SetCards(cards);
        }
    }

    view.m_btStart.Enable(true);
    view.DisableTypeButtons();
    for (CUIButton* button : {&view.m_btSort, &view.m_btReSort, &view.m_btTrust, &view.m_btLastTurn,
                              &view.m_btOutCard, &view.m_btPass})
        button->Enable(false);
    for (CUIButton* button : {&view.m_btStart, &view.m_btOutCard, &view.m_btPass, &view.m_btAutoOut,
                              &view.m_btPay, &view.m_btReturn})
        button->SetVisible(false);
    view.m_HandCardControl.SetMarkedCards(CCardList{});
    UpdateSelectTip();
}

template <typename Record>
std::optional<Record> CGameClientDlg::ReadEndRecord(const char* pszFunction,
                                                    const char* pszShortTest,
                                                    const void* pData,
                                                    WORD wDataSize) const {
    std::optional<Record> record = Record::Decode(ReceivedBytes(pData, wDataSize));
    if (!record) {
        WriteLog(pszFunction, __LINE__, pszShortTest);
        return std::nullopt;
    }
    if (record->Remains.ClampCardCounts() > 0)
        WriteLog(pszFunction, __LINE__, "cbCardCount > 27");
    return record;
}

template std::optional<CMD_S_GameEnd> CGameClientDlg::ReadEndRecord<CMD_S_GameEnd>(const char*,
                                                                                   const char*,
                                                                                   const void*,
                                                                                   WORD) const;
template std::optional<CMD_S_MatchEnd> CGameClientDlg::ReadEndRecord<CMD_S_MatchEnd>(const char*,
                                                                                     const char*,
                                                                                     const void*,
                                                                                     WORD) const;
template std::optional<CMD_S_TreasureEnd>
CGameClientDlg::ReadEndRecord<CMD_S_TreasureEnd>(const char*, const char*, const void*, WORD) const;

std::string CGameClientDlg::ChairDisplayName(WORD wChairID) const {
    const tagUserData* user = UserOfChair(wChairID);
    if (user == nullptr)
        return {};
    std::string nick;
    std::string name;
    CGameClientView::TruncateName(user->szNickName, &nick, kNickNameWidth);
    CGameClientView::TruncateNameBracket(user->szName, &name, kNameWidth);
    return nick + name;
}

const tagUserData* CGameClientDlg::UserOfChair(WORD wChairID) const {
    if (wChairID >= GAME_PLAYER)
        return nullptr;
    return GetUserData(m_wSeatMap[wChairID]);
}
