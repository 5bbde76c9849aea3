// The local hand's two forms and their arrangement: taking a new hand, rebuilding one form from
// the other, showing it, the sort button, the moves of the raised cards (move buttons, drag and
// wheel) and the switch between the classic fan and the column layout. At TV tables every sort
// and move is reported so that the watchers see the same arrangement.

#include <algorithm>
#include <array>

#include "client/GameClientDlg.h"
#include "client/HandArrangement.h"
#include "client/ProtocolRecords.h"

namespace {
// The action buttons stand this far above the top of the hand.
constexpr int ActionButtonsAboveHand = 50;
// The LPARAM of WM_CHANGE_MODE from the mode-choice panel: keep the choice, or not.
constexpr LPARAM kChoiceRemember = 2;
// With any other LPARAM, OnChangeMode leaves the remembered choice as it was and stores only the
// layout.
constexpr LPARAM kChoiceForget = 3;
// How many raised cards the sort raises again, and how many a move reports.
constexpr int MaxRememberedRaised = 27;
constexpr int kMovedCardsMax = 27;
}  // namespace

// Takes a half-open range and fills both forms of the hand, the flat list and the columns,
// whichever layout is in use. A later layout switch depends on both describing the same cards.
void CGameClientDlg::SetHandCards(const DWORD* first, const DWORD* last) {
    m_HandCardList = CCardList(first, last);
    if (m_HandCardList.empty()) {
        // Old columns would show the previous hand in the column layout.
        m_HandColumns.clear();
        return;
    }
    m_GameLogic.SortByLogicValue(m_HandCardList);
    // In the column layout the sort type is set to match the order the list has just been given.
    // The classic layout keeps the player's choice, which FinishDeal applies to the list after the
    // deal.
    if (m_dwLayoutMode == ColumnLayout)
        m_cbSortType = CardSort_ByLogicValue;
    m_HandColumns = BuildHandColumns(m_GameLogic, m_HandCardList);
}

// The form being switched to is rebuilt from the other one, so the other must hold the current
// hand. Stale columns would bring old cards back into the flat list. Any other layout value
// changes neither form.
void CGameClientDlg::ArrangeHandCards(DWORD dwLayout) {
    if (dwLayout == ClassicLayout) {
        m_GameLogic.JoinGroups(m_HandCardList, m_HandColumns);
        m_GameLogic.SortCardList(m_HandCardList, m_cbSortType);
    } else if (dwLayout == ColumnLayout) {
        m_cbSortType = CardSort_ByCount;
        m_HandColumns = BuildHandColumns(m_GameLogic, m_HandCardList);
    }
}

void CGameClientDlg::ShowHandCards() {
    CMorveltCardControl& hand = m_GameClientView.m_HandCardControl;
    if (m_dwLayoutMode == ColumnLayout)
        hand.SetColumns(m_HandColumns, true, false);
    else
        hand.SetCards(m_HandCardList);
    // Read after the cards are set, because the new contents can change the hand's top. With the
    // top at 600 the action buttons stand at 550.
    m_GameClientView.SetActionButtonsY(hand.GetRect().top - ActionButtonsAboveHand);
}

// Sends nothing outside TV tables or from a watcher, so the move handlers can call it after every
// move without testing that themselves.
void CGameClientDlg::SendArrangeCard(const HandMove& move) {
    if (!IsTVTableMode(m_dwTableMode) || IsLookonMode())
        return;
    CMD_C_ArrangeCard record;
    // The count is capped before the copy loop uses it, so a move of 28 cards would report the
    // first 27 and write no further entry.
    record.cbCardCount = static_cast<BYTE>(std::min(move.cards.size(), kMovedCardsMax));
    for (int i = 0; i < record.cbCardCount; ++i)
        record.dwCardData[static_cast<size_t>(i)] = static_cast<DWORD>(move.cards[i]);
    record.cbTargetIndex = static_cast<BYTE>(move.target);
    record.cbRaise = 1;
    const std::vector<BYTE> bytes = record.Encode();
    static_cast<void>(SendData(SUB_C_ARRANGE_CARD, bytes.data(), static_cast<WORD>(bytes.size())));
}

// The raised cards are remembered by value, not by position, because sorting changes the
// positions. They are raised again once the new arrangement is shown.
LRESULT CGameClientDlg::OnSortCard(WPARAM, LPARAM) {
    CMorveltCardControl& hand = m_GameClientView.m_HandCardControl;
    std::array<int, MaxRememberedRaised> raised{};
    const int raisedCount = hand.GetRaisedCardArray(raised.data(), MaxRememberedRaised);
    if (m_dwLayoutMode == ColumnLayout) {
        // Joining the columns into a temporary list and grouping that again drops the player's own
        // moves. m_HandCardList is not changed in this branch.
        CCardList flat;
        m_GameLogic.JoinGroups(flat, m_HandColumns);
        m_HandColumns = BuildHandColumns(m_GameLogic, flat);
    } else {
        // Each press switches between the two orders: by logic value becomes by count, and
        // anything else becomes by logic value. The result is saved as the classic layout's rule.
        m_cbSortType =
            m_cbSortType == CardSort_ByLogicValue ? CardSort_ByCount : CardSort_ByLogicValue;
        m_GameLogic.SortCardList(m_HandCardList, m_cbSortType);
        StoreOption([this] { m_GameOption.m_cbCurCardRule = m_cbSortType; });
    }
    // The hand now stands in its sorted arrangement. The button comes back on when OnMoveCard or
    // OnShiftCard changes it.
    m_GameClientView.m_btReSort.Enable(false);
    ShowHandCards();
    hand.RaiseCardArray(raised.data(), raisedCount);
    OnSelectChange(0, 0);
    UpdateSelectTip();
    if (IsTVTableMode(m_dwTableMode) && GetMeUserData() != nullptr) {
        const BYTE sortType = m_cbSortType;
        static_cast<void>(SendData(SUB_C_SORT_CARD, &sortType, 1));
    }
    return 0;
}

// The helpers change the hand's data in place and return what moved, and only then is the control
// redrawn. The column layout finds the raised cards by value, the fan by position.
LRESULT CGameClientDlg::OnMoveCard(WPARAM wParam, LPARAM lParam) {
    if (IsLookonMode())
        return 0;
    CMorveltCardControl& hand = m_GameClientView.m_HandCardControl;
    const int how = static_cast<int>(wParam);
    const int at = static_cast<int>(lParam);
    std::optional<HandMove> move;
    if (m_dwLayoutMode == ColumnLayout) {
        CCardList raised;
        hand.GetRaisedCards(raised);
        move = MoveRaisedToColumn(m_GameLogic, m_HandColumns, raised, how, at);
    } else {
        std::vector<int> positions;
        hand.GetRaisedPositions(positions);
        move = MoveRaisedInFan(m_HandCardList, positions, how, at);
    }
    // No result means nothing moved, so there is no redraw, no report to watchers and no timer.
    if (!move)
        return 0;
    ShowHandCards();
    // ShowHandCards gives the control a new set of cards, so the moved ones are raised again for
    // the player to go on moving them.
    hand.RaiseCards(move->cards, how == MoveCardsToEnd);
    m_GameClientView.m_btReSort.Enable(true);
    m_GameClientView.m_btSort.Enable(true);
    UpdateSelectTip();
    // Clicks are off from here on, and this method does not turn them on again. Moves by the wheel
    // in OnShiftCard leave them on.
    hand.SetClickable(false);
    SendArrangeCard(*move);
    SetTimer(IDT_ARRANGE_SYNC, kArrangeSyncMs);
    return 0;
}

LRESULT CGameClientDlg::OnShiftCard(WPARAM wParam, LPARAM) {
    if (IsLookonMode() || m_GameClientView.GetTrusteeMode() != 0)
        return 0;
    CMorveltCardControl& hand = m_GameClientView.m_HandCardControl;
    CCardList raised;
    hand.GetRaisedCards(raised);
    if (raised.empty())
        return 0;
    // The cast restores the sign of the wheel value: a low word of 65416 becomes -120. Add can
    // return 0, and then the hand stays as it is until a later message.
    const int steps = m_WheelNotches.Add(static_cast<short>(LOWORD(wParam)), raised);
    if (steps == 0)
        return 0;
    std::optional<HandMove> move;
    if (m_dwLayoutMode == ColumnLayout) {
        move = ShiftRaisedColumns(m_GameLogic, m_HandColumns, raised, steps);
        if (!move)
            return 0;
        ShowHandCards();
        hand.SelectColumn(static_cast<BYTE>(move->target));
    } else {
        std::vector<int> positions;
        hand.GetRaisedPositions(positions);
        move = ShiftRaisedInFan(m_HandCardList, positions, steps);
        if (!move)
            return 0;
        ShowHandCards();
        // In the fan the moved cards lie side by side from the target on, so three cards moved to
        // position 5 raise positions 5, 6 and 7.
        std::vector<int> block(static_cast<size_t>(move->cards.size()));
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = move->target + static_cast<int>(i);
        hand.RaisePositions(block);
    }
    SendArrangeCard(*move);
    m_GameClientView.m_btReSort.Enable(true);
    m_GameClientView.m_btSort.Enable(true);
    UpdateSelectTip();
    return 0;
}

// The change runs between loading and saving. Made earlier, it would be overwritten by the load,
// and the load also keeps the other stored settings current. A failed load or save is only logged,
// and the change still applies in memory.
void CGameClientDlg::StoreOption(const std::function<void()>& change) {
    if (!m_GameOption.LoadConfig())
        WriteLog("CGameClientDlg::StoreOption", __LINE__, "LoadConfig");
    change();
    if (!m_GameOption.SaveConfig())
        WriteLog("CGameClientDlg::StoreOption", __LINE__, "SaveConfig");
}

LRESULT CGameClientDlg::OnChangeMode(WPARAM wParam, LPARAM lParam) {
    if (GetGameStatus() == GS_PELMO_DEAL)
        return 0;
    const DWORD layout = static_cast<DWORD>(wParam);
    const LPARAM how = lParam;
    // Set before anything is drawn, because ShowHandCards and LayoutReplayHands both choose their
    // form from m_dwLayoutMode.
    m_dwLayoutMode = layout;
    m_GameClientView.SetCardLayoutMode(static_cast<BYTE>(layout));
    // A replay only lays out its four hands again. The player's own hand and the saved options
    // stay untouched.
    if (m_GameClientView.IsReplayMode()) {
        LayoutReplayHands();
        return 0;
    }
    CMorveltCardControl& hand = m_GameClientView.m_HandCardControl;
    hand.SetColumnMode(layout == ColumnLayout);
    ArrangeHandCards(layout);
    StoreOption([this, how, layout] {
        if (how == kChoiceRemember || how == kChoiceForget) {
            m_bRemberMode = how == kChoiceRemember ? 1 : 0;
            m_GameOption.m_bRemberMode = m_bRemberMode;
        }
        m_GameOption.m_cbCurrentMode = static_cast<BYTE>(layout);
    });
    if (layout == ClassicLayout) {
        // ArrangeHandCards sorted the joined list with the sort type still in force, by count
        // after the column layout. The stored classic rule, which StoreOption has just reloaded,
        // is taken up here and the list sorted once more.
        m_cbSortType = m_GameOption.m_cbCurCardRule;
        m_GameLogic.SortCardList(m_HandCardList, m_cbSortType);
    } else {
        m_cbSortType = CardSort_ByCount;
    }
    ShowHandCards();
    hand.RaiseAll(false);
    OnSelectChange(1, 1);
    UpdateSelectTip();
    // Each layout has its own sort button, and just one of the two is visible.
    m_GameClientView.m_btReSort.SetVisible(layout == ColumnLayout);
    m_GameClientView.m_btSort.SetVisible(layout == ClassicLayout);
    // An LPARAM of 0 switches without this message. ClearTableForGameStart uses that and writes
    // its own text.
    if (how != 0)
        InsertGeneralString(
            layout == ColumnLayout
                ? "您已选择“垂直理牌模式”进行游戏，更贴心的理牌设计，让你1秒变高手，"
                  "点击“切换理牌模式”按钮可切换为“经典模式”"
                : "您已选择“经典模式”进行游戏，经典游戏界面，百玩不厌，"
                  "点击“切换理牌模式”按钮可切换为“垂直理牌模式”",
            0xBB, true);
    m_GameClientView.SetTrusteeMode(m_GameClientView.GetTrusteeMode());
    return 0;
}

void CGameClientDlg::LayoutReplayHands() {
    CGameClientView& view = m_GameClientView;
    if (m_dwLayoutMode == ColumnLayout) {
        view.LayoutTVHands();
    } else {
        for (int i = 0; i < 4; ++i) {
            CMorveltCardControl& seat = view.m_UserCardControl[i];
            seat.SetColumnMode(false);
            // Seats 1 and 3 get card image 1, seats 0 and 2 get image 0.
            seat.SetCardImage(i % 2 == 1 ? 1 : 0);
            seat.SetSpacing(18, 22, 0);
        }
    }
    // The hands are filled only after mode, image and spacing are set, in both layouts.
    for (WORD i = 0; i < 4; ++i)
        ShowReplayHand(i);
}
