// The scene message: the table restored for the status the server names. The entry opens the
// gate of the game messages and checks each record's size; the four bodies below rebuild the
// table, through the procedures the scenes share (level board, history names, seat backs,
// watcher and own hands, level arrow, tribute buttons, closing steps). A body checks its record
// whole before the table changes: a hand that no deal holds, or a count past its array, refuses
// the scene with a log line; a chair outside 0..3 counts as none.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "client/GameClientDlg.h"
#include "client/HandCheck.h"
#include "client/LevelBoard.h"
#include "client/SceneRecords.h"

namespace {

// History names are cut to this width.
constexpr BYTE HistoryNameWidth = 10;
// The game genre's bit that makes the client ready itself at once.
constexpr WORD ReadyAtOnceGenre = 0x0004;
// Used only on the path that shows the start button: a player, not a watcher, then has this long
// on the GT_IDLE_CLOSE clock.
constexpr UINT IdleCloseSeconds = 60;
// Every seat shows 27 cards left during both tribute phases.
constexpr std::array<BYTE, GAME_PLAYER> FullHandCounts = {27, 27, 27, 27};

// Folds every out-of-range chair into one value, so later code needs a single test before it
// indexes a four-entry array. Chair 3 stays 3; chair 4 or 200 becomes INVALID_CHAIR.
WORD ChairOrNone(WORD chair) {
    return chair < GAME_PLAYER ? chair : INVALID_CHAIR;
}

// Each chair's first count cards; false when a count passes its array.
template <std::size_t N>
bool TakeHands(const std::array<std::array<DWORD, N>, 4>& cards,
               const std::array<BYTE, 4>& counts,
               std::array<CCardList, 4>& hands) {
    // On false, the hands of the chairs before the faulty one are already filled, so a caller must
    // drop the whole result.
    for (std::size_t c = 0; c < 4; ++c) {
        // A count equal to N is a full array and passes. The test stands before the pointer
        // arithmetic below, which would otherwise run past the array.
        if (counts[c] > N)
            return false;
        hands[c] = CCardList(cards[c].data(), cards[c].data() + counts[c]);
    }
    return true;
}

// Clamps where TakeHands refuses: a count of 12 on a ten-card array gives ten cards, and a count
// of 0 gives an empty list.
template <std::size_t N>
CCardList FirstCards(const std::array<DWORD, N>& cards, std::size_t count) {
    return CCardList(cards.data(), cards.data() + std::min(count, N));
}

// Takes the mode as an argument because the tribute and playing scenes need the answer before
// CopyRoomBlock has stored the record's mode. IsTVWatcher gives the same answer from the stored
// mode.
bool IsTVWatcherAt(bool watcher, DWORD mode) {
    return watcher && IsTVTableMode(mode);
}

// The refusal of a playing scene whose counts pass their arrays; empty when none does.
std::string PlaySceneCountFault(const CMD_S_StatusPlay& scene) {
    // Faults are reported one at a time, the first one found: the turn cards, then chair by chair
    // the hand and the last play.
    if (scene.cbTurnCardCount > SceneHandCards)
        return "cbTurnCardCount > 27";
    for (std::size_t c = 0; c < 4; ++c) {
        if (scene.cbHandCardCount[c] > SceneHandCards)
            return "cbHandCardCount > 27";
        if (scene.cbTurnOutCount[c] > TurnOutCards)
            return "cbTurnOutCount > 10";
    }
    return {};
}

}  // namespace

// Picks the body for the status and returns its result; false means the scene was refused. The
// resets before the switch stand even then, and so does the local chair, which is read before the
// size test because the bodies use it to find the own hand and to turn the seats.
bool CGameClientDlg::OnGameSceneMessage(BYTE cbGameStatus,
                                        bool bLookonOther,
                                        const void* pData,
                                        WORD wDataSize) {
    // The gate of the game messages opens with the first scene, whatever becomes of it.
    m_bSceneReceived = 1;
    // A restored table is no continuation of the hand recorded before.
    DetachReplayRecording();
    // A choice of tribute made before the scene is not the scene's.
    m_dwTributeChoice = 0;
    // Applies the stored watching permission again; skipped when bLookonOther is set.
    if (!bLookonOther)
        AllowUserLookon(0, m_bAllowLookon != 0);

    constexpr const char* fn = "CGameClientDlg::OnGameSceneMessage";
    // A scene record has its exact size; any other is refused with the given line.
    const auto exactSize = [&](std::size_t size, int line, const char* test) {
        if (wDataSize == size)
            return true;
        // The line number comes from the call site, because __LINE__ written here would be the
        // same for all the cases.
        WriteLog(fn, line, test);
        return false;
    };
    switch (cbGameStatus) {
        case GS_FREE:
            // Unlike the playing scene, the free and tribute scenes overwrite a game chair left by
            // an earlier seat change with the frame's chair.
            m_wMeChairID = GetMeChairID();
            if (!exactSize(CMD_S_StatusFree::kWireSize, __LINE__,
                           "wDataSize!=sizeof(CMD_S_StatusFree)"))
                return false;
            return OnSceneFree(pData, wDataSize);
        case GS_JINGONG:
            m_wMeChairID = GetMeChairID();
            if (!exactSize(CMD_S_StatusJinGong::kWireSize, __LINE__,
                           "wDataSize!=sizeof(CMD_S_StatusJinGong)"))
                return false;
            return OnSceneJinGong(pData, wDataSize);
        case GS_HUANGONG:
            m_wMeChairID = GetMeChairID();
            if (!exactSize(CMD_S_StatusHuanGong::kWireSize, __LINE__,
                           "wDataSize!=sizeof(CMD_S_StatusHuanGong)"))
                return false;
            return OnSceneHuanGong(pData, wDataSize);
        case GS_PLAY:
        // Shares record and body with GS_PLAY. The status is passed on because OnScenePlay stores
        // it and starts no play clock in this one.
        case GS_PELMO_DEAL:
            // A seat change gave the local player a game chair of its own: it is kept.
            if (m_wMeChairID == INVALID_CHAIR)
                m_wMeChairID = GetMeChairID();
            // The playing scene stops every clock and sprite before its size test.
            KillGameTimers(GT_ALL);
            m_GameClientView.m_CartManager.StopAll();
            if (!exactSize(CMD_S_StatusPlay::kWireSize, __LINE__,
                           "wDataSize!=sizeof(CMD_S_StatusPlay)"))
                return false;
            return OnScenePlay(cbGameStatus, pData, wDataSize);
        default:
            WriteLog(fn, __LINE__, "错误的游戏状态:" + std::to_string(cbGameStatus));
            return false;
    }
}

// ---- Shared procedures ----------------------------------------------------------------

bool CGameClientDlg::IsTVWatcher() const {
    return IsTVWatcherAt(IsLookonMode(), m_dwTableMode);
}

// A player is permitted in any case, a watcher only while watching is allowed.
bool CGameClientDlg::IsPermittedUser() const {
    return !IsLookonMode() || IsAllowLookon();
}

// Each of the three logic objects keeps its own copy of the level. Setting only one would leave
// them judging the same cards by different levels.
void CGameClientDlg::SetEnginesLevel(BYTE cbLevel) {
    m_GameLogic.m_bLevelValue = cbLevel;
    m_HintLogic.m_bLevelValue = cbLevel;
    m_TypeLogic.m_bLevelValue = cbLevel;
}

// Leaves the dialog as if the deal had run to its end: the count is full and no card waits in the
// list, so no deal step goes on adding cards to a restored hand. The free and tribute scenes call
// it only after their record has passed, so a refusal does not cut a deal short.
void CGameClientDlg::StopRunningDeal() {
    KillTimer(IDT_DISPATCH_CARD);
    KillTimer(IDT_LIGHT_CARD);
    m_GameClientView.StopTributeAnimation();
    m_cbDispatchCount = kFullDealCount;
    m_DispatchCardList.clear();
}

// Must run before anything that reads m_dwTableMode, such as IsTVWatcher, ShowHistoryNames and the
// button procedures. The level rule and trustee state are not part of it; the callers copy those
// themselves.
void CGameClientDlg::CopyRoomBlock(const tagTableInfo& info) {
    std::copy(info.dwTimerElapse.begin(), info.dwTimerElapse.end(), m_dwTimerElapse.begin());
    m_dwTableMode = info.dwTableMode;
    // dwMatchType becomes the second of the two modes later handed to SetTableMode.
    m_dwTableMode2 = info.dwMatchType;
}

// The rule line is optional, and nothing is written when LevelRuleLine returns none. The playing
// scene does these two steps itself, because it sets the current user between them.
void CGameClientDlg::ShowLevelBoard(bool freeScene) {
    if (const auto line = LevelRuleLine(m_LevelRule, freeScene))
        InsertSystemString(*line);
    ShowLevelBoardWithoutRule();
}

// Expects m_LevelInfo fresh from the record. LocalLevelInfo rewrites it in place, so a second call
// without reloading would convert an already converted board.
void CGameClientDlg::ShowLevelBoardWithoutRule() {
    // The level is worked out from the server's form of the board, before the next line turns it
    // to the local player's side.
    SetEnginesLevel(PlayedLevel(m_LevelInfo));
    m_LevelInfo = LocalLevelInfo(m_LevelInfo, m_wMeChairID);
    m_GameClientView.SetLevelInfo(&m_LevelInfo);
}

void CGameClientDlg::ShowHistoryNames(const tagHistoryInfo& history) {
    // Depends on the mode of the new record, so CopyRoomBlock comes first.
    if (!IsNormalGroupMode(m_dwTableMode))
        return;
    std::array<std::string, 4> names;
    // A chair without a user keeps an empty name.
    for (WORD c = 0; c < 4; ++c)
        if (const tagUserData* user = GetUserData(c))
            CGameClientView::TruncateNameBracket(user->szName, &names[c], HistoryNameWidth);
    m_GameClientView.m_HistoryInfo.SetData(history, m_wMeChairID, names);
}

// viewCounts are the numbers shown beside the seats, backCounts the length of each row of card
// backs. They are separate because the tribute scenes show a fixed number over the real row.
void CGameClientDlg::ShowSeatBacks(const std::array<BYTE, 4>& viewCounts,
                                   const std::array<BYTE, 4>& backCounts) {
    for (WORD c = 0; c < 4; ++c) {
        const WORD v = SwitchViewChair(c);
        m_GameClientView.SetCardCount(v, viewCounts[c]);
        // View seat 2 is the local player's, whose cards are drawn by m_HandCardControl instead.
        if (v == 2)
            continue;
        CMorveltCardControl& seat = m_GameClientView.m_UserCardControl[v];
        // The parentheses make a list as long as the count; braces would make a list holding the
        // count as its single card.
        seat.SetCards(CCardList(backCounts[c]));
        seat.SetSpacing(7, 6, 0);
    }
}

// Forces layout 1 before any seat is drawn, then fills m_SeatCardList by view seat. The own-hand
// list m_HandCardList is not touched here.
void CGameClientDlg::ShowWatcherHands(const SceneHandLists& hands) {
    m_dwLayoutMode = 1;
    for (WORD c = 0; c < 4; ++c) {
        const WORD v = SwitchViewChair(c);
        m_SeatCardList[v] = hands[c];
        ShowSeatColumns(v);
    }
}

// The common start of both tribute scenes. It runs after the checks, since everything in it
// changes the table. The caller passes bTVWatcher because it had to know it earlier, to decide
// which hands to check.
void CGameClientDlg::BeginTributeScene(const tagTableInfo& info, BYTE cbStatus, bool bTVWatcher) {
    StopRunningDeal();
    CopyRoomBlock(info);
    m_LevelRule = info.LevelRule;
    m_TrusteeState = info.TrusteeState;
    // Nobody has played a card yet while tribute is being paid or returned.
    m_bSeatHasPlayed = {};
    if (bTVWatcher) {
        OnChangeMode(1, 0);
        ExpandFrameControl(true);
    }
    SetGameStatus(cbStatus);
}

// Shows exactly the hands that CheckSceneHands has tested: all four for a TV watcher, otherwise
// only the local chair's.
void CGameClientDlg::ShowTributeSceneHands(const SceneHandLists& hands,
                                           bool bTVWatcher,
                                           const std::array<BYTE, 4>& backCounts) {
    if (bTVWatcher) {
        ShowWatcherHands(hands);
    } else {
        TakeSceneHand(hands, m_wMeChairID);
        // Sorting uses the level held by m_GameLogic, so the level board must have been set up
        // before this.
        m_GameLogic.SortCardList(m_HandCardList, m_cbSortType);
        ArrangeHandCards(m_dwLayoutMode);
        ShowHandCards();
        m_GameClientView.m_HandCardControl.SetClickable(!IsLookonMode());
    }
    // The two counts can differ: with a backCounts entry of 28, the seat reads 27 above a row of
    // 28 backs.
    ShowSeatBacks(FullHandCounts, backCounts);
}

// Reads the banker from the board after LocalLevelInfo has turned it, so the scenes call it after
// the level board. Team 0 uses the first arrow sprite at the Self point, team 1 the next sprite at
// the Other point, and a larger value shows no arrow.
void CGameClientDlg::PlayLevelArrow() {
    const DWORD banker = m_LevelInfo.dwBankerTeam;
    if (banker > 1)
        return;
    const CPoint pt =
        banker == 0 ? m_GameClientView.m_ptLevelArrowSelf : m_GameClientView.m_ptLevelArrowOther;
    m_GameClientView.m_CartManager.PlayAt(CARTID_LEVEL_ARROW + static_cast<int>(banker), pt.x,
                                          pt.y);
}

// A TV watcher does not see the button at all, while a watcher without permission sees it
// disabled.
void CGameClientDlg::ShowLayoutButton() {
    CHoverButton& layout = m_GameClientView.m_btChangeMode;
    layout.SetVisible(!(IsTVTableMode(m_dwTableMode) && IsLookonMode()));
    layout.Enable(IsPermittedUser());
}

// Needs the layout mode and the hand in place. Layout 1 shows the re-sort button and other layouts
// show the sort button, so the two are never visible together, and sorting is enabled only when
// the hand holds cards.
void CGameClientDlg::ShowTributeButtons() {
    CGameClientView& view = m_GameClientView;
    const bool columns = m_dwLayoutMode == 1;
    view.m_btReSort.SetVisible(columns);
    view.m_btReSort.Enable(false);
    view.m_btSort.SetVisible(!columns);
    view.m_btSort.Enable(!m_HandCardList.empty());
    view.m_btTrust.Enable(false);
    view.m_btLastTurn.Enable(false);
    view.m_btTrust.SetVisible(IsNormalGroupMode(m_dwTableMode));
    view.m_btLastTurn.SetVisible(true);
    ShowLayoutButton();
    view.m_btScore.SetVisible(IsNormalGroupMode(m_dwTableMode));
    view.m_btScore.Enable(IsNormalGroupMode(m_dwTableMode));
}

// Shows the three play buttons and starts the hint search. OnScenePlay hides these buttons first
// and calls this only for the player to move, once hand, current user and last play are restored.
void CGameClientDlg::OfferTurn(bool bPassEnabled) {
    CGameClientView& view = m_GameClientView;
    ActiveGameFrame();
    view.m_btOutCard.SetVisible(true);
    view.m_btOutCard.Enable(CanOutCard());
    view.m_btPass.SetVisible(true);
    view.m_btPass.Enable(bPassEnabled);
    view.m_btAutoOut.SetVisible(true);
    view.m_btAutoOut.Enable(true);
    StartHintSearch();
}

// The tribute and playing scenes end here. It must come last, because the layout pass and the type
// search work on the modes, buttons and cards restored before it.
void CGameClientDlg::CloseScene(bool handRunning) {
    const DWORD modes[2] = {m_dwTableMode, m_dwTableMode2};
    m_GameClientView.SetTableMode(modes);
    m_GameClientView.m_HandCardControl.SetClickable(!IsLookonMode());
    m_GameClientView.UpdateLayout();
    if (!handRunning)
        return;
    StartTypeSearch();
    // Applies the present watching state again, so that what depends on it matches the restored
    // table.
    OnLookonChanged(IsLookonMode(), nullptr, 0);
}

// Returns false in every case, so that a body can log and leave in one statement.
bool CGameClientDlg::RefuseScene(const std::string& why) const {
    WriteLog("CGameClientDlg::OnGameSceneMessage", __LINE__, why);
    return false;
}

// Stops at the first faulty hand and logs its chair. Without bAllSeats the other chairs' cards are
// not looked at, since they are not shown either.
bool CGameClientDlg::CheckSceneHands(const SceneHandLists& hands,
                                     WORD wOwnChair,
                                     bool bAllSeats) const {
    for (WORD c = 0; c < GAME_PLAYER; ++c) {
        // With no local chair and bAllSeats false, every chair is skipped and the scene passes;
        // TakeSceneHand then takes an empty hand.
        if (!bAllSeats && c != wOwnChair)
            continue;
        // An empty text means that the hand is one a deal can hold.
        const std::string fault = CheckDealtHand(hands[c]);
        if (!fault.empty())
            return RefuseScene("chair " + std::to_string(c) + ": " + fault);
    }
    return true;
}

void CGameClientDlg::TakeSceneHand(const SceneHandLists& hands, WORD wChairID) {
    // An unknown local chair takes no chair's hand.
    std::vector<DWORD> cards;
    if (wChairID < GAME_PLAYER)
        for (const int card : hands[wChairID])
            cards.push_back(static_cast<DWORD>(card));
    // Called for an empty hand as well, with two equal pointers as the range.
    SetHandCards(cards.data(), cards.data() + cards.size());
}

// ---- Free scene --------------------------------------------------------------------------

bool CGameClientDlg::OnSceneFree(const void* pData, WORD wDataSize) {
    // This record brings no hands, so decoding is the only check before the table changes.
    const auto scene = CMD_S_StatusFree::Decode(ReceivedBytes(pData, wDataSize));
    if (!scene)
        return RefuseScene("CMD_S_StatusFree");
    CGameClientView& view = m_GameClientView;
    StopRunningDeal();

    CopyRoomBlock(scene->TableInfo);
    m_LevelRule = scene->TableInfo.LevelRule;
    m_bSeatHasPlayed = {};
    view.m_bPelmoBegin = IsPelmoMode();
    // The stored mode can be used here because CopyRoomBlock has already replaced it.
    const bool tvWatcher = IsTVWatcher();
    if (tvWatcher) {
        OnChangeMode(1, 0);
        ExpandFrameControl(true);
    }
    SetGameStatus(GS_FREE);
    view.SetTVMode(tvWatcher);
    // Loaded from the record just before the board is shown, because ShowLevelBoard converts
    // m_LevelInfo in place.
    m_LevelInfo = scene->TableInfo.LevelInfo;
    ShowLevelBoard(true);

    // With the genre bit set the client starts at once and needs neither button nor clock.
    // Otherwise a player gets the start button and the idle clock, and a watcher gets neither.
    if ((GetGameGenre() & ReadyAtOnceGenre) != 0) {
        OnStart(0, 0);
    } else if (!IsLookonMode()) {
        view.m_btStart.SetVisible(true);
        view.m_btStart.Enable(true);
        SetGameTimerSeconds(m_wMeChairID, GT_IDLE_CLOSE, IdleCloseSeconds);
    } else {
        view.m_btStart.SetVisible(false);
    }

    // No hand is on the table in this scene, so there is nothing to sort, entrust or look back at.
    for (CControlBase* button : std::initializer_list<CControlBase*>{
             &view.m_btSort, &view.m_btReSort, &view.m_btTrust, &view.m_btLastTurn})
        button->Enable(false);
    const bool historyMode = IsNormalGroupMode(m_dwTableMode);
    view.m_btTrust.SetVisible(historyMode);
    view.m_btLastTurn.SetVisible(true);
    view.m_btGetMoney.SetVisible(IsPelmoMode());
    view.m_btScore.SetVisible(historyMode);
    view.m_btScore.Enable(historyMode);
    view.m_btSort.SetVisible(false);
    view.m_btReSort.SetVisible(false);
    ShowLayoutButton();
    view.DisableTypeButtons();

    // The layout chooser is for a player whose choice has not been remembered. A match table does
    // not ask: the chooser is hidden again and layout 1 is taken directly.
    if (!IsLookonMode() && m_bRemberMode == 0) {
        view.m_ChooseMode.SetVisible(true);
        if (m_dwTableMode == TABLE_MODE_MATCH) {
            view.m_ChooseMode.SetVisible(false);
            OnChangeMode(1, 0);
        }
    }
    // Has to follow ShowLayoutButton, which may have enabled this button. While the chooser is
    // open, it is the one place to pick a layout.
    if (view.m_ChooseMode.IsVisible())
        view.m_btChangeMode.Enable(false);

    const DWORD modes[2] = {m_dwTableMode, m_dwTableMode2};
    view.SetTableMode(modes);
    view.m_HandCardControl.SetClickable(!IsLookonMode());
    ShowPelmoIntroduction();
    view.UpdateLayout();
    return true;
}

// ---- Tribute scene -----------------------------------------------------------------------

bool CGameClientDlg::OnSceneJinGong(const void* pData, WORD wDataSize) {
    const auto scene = CMD_S_StatusJinGong::Decode(ReceivedBytes(pData, wDataSize));
    if (!scene)
        return RefuseScene("CMD_S_StatusJinGong");
    // This record carries its counts as DWORDs, while the hand and seat procedures take bytes.
    std::array<BYTE, 4> counts{};
    for (std::size_t c = 0; c < 4; ++c)
        counts[c] = LOBYTE(scene->dwHandCardCount[c]);
    SceneHandLists hands;
    if (!TakeHands(scene->dwHandCardData, counts, hands))
        return RefuseScene("dwHandCardCount > 27");
    // Judged by the record's mode, because m_dwTableMode still belongs to the table before this
    // scene.
    const bool tvWatcher = IsTVWatcherAt(IsLookonMode(), scene->TableInfo.dwTableMode);
    if (!CheckSceneHands(hands, m_wMeChairID, tvWatcher))
        return false;
    CGameClientView& view = m_GameClientView;
    // From here on the table changes and nothing refuses the scene any more.
    BeginTributeScene(scene->TableInfo, GS_JINGONG, tvWatcher);
    view.SetTVMode(tvWatcher);
    ShowHistoryNames(scene->HistoryInfo);
    m_LevelInfo = scene->TableInfo.LevelInfo;
    ShowLevelBoard(false);
    for (WORD c = 0; c < 4; ++c)
        view.SetUserTrustee(SwitchViewChair(c), m_TrusteeState.dwTrustee[c]);
    m_wTrustCount = scene->wTrustCount;

    ShowTributeSceneHands(hands, tvWatcher, counts);

    view.SetTributePhase(1);
    for (WORD c = 0; c < 4; ++c)
        view.SetTributeState(SwitchViewChair(c), scene->cbTributeState[c]);
    InsertSystemString("等待用户进贡");
    // The clock runs for the first payer only. When that entry names no chair, no clock is
    // started.
    const WORD firstPayer = ChairOrNone(scene->wPayUser[0]);
    if (firstPayer != INVALID_CHAIR)
        StartGameTimer(GT_PAY_TRIBUTE, firstPayer, scene->dwTimeLeft);

    // Either of the two entries makes the local player a payer. The range test comes first because
    // it protects the index into dwPaidCard and keeps a missing local chair from matching an entry
    // that is also none.
    const bool payer = m_wMeChairID < 4 &&
                       (scene->wPayUser[0] == m_wMeChairID || scene->wPayUser[1] == m_wMeChairID);
    if (payer && !IsLookonMode()) {
        const DWORD paid = scene->dwPaidCard[m_wMeChairID];
        // Zero means that the card is still owed, and it is asked for unless the player is
        // trusting. Any other value is the card already paid, which is laid out at the own seat,
        // view seat 2.
        if (paid == 0) {
            if (!IsTrusting())
                OfferTribute();
        } else {
            view.m_OutCardControl[2].SetCards(CCardList{static_cast<int>(paid)});
        }
    } else {
        view.m_btPay.SetVisible(false);
    }

    PlayLevelArrow();
    ShowTributeButtons();
    CloseScene(true);
    return true;
}

// Shows the pay button and marks the cards the local player may pay.
void CGameClientDlg::OfferTribute() {
    CGameClientView& view = m_GameClientView;
    view.m_btPay.SetVisible(true);
    view.m_btPay.Enable(CanPayTribute());
    // Works on a copy, because sorting m_HandCardList itself would change the order in which the
    // hand is held.
    CCardList sorted = m_HandCardList;
    // The order depends on the level, so the level board has to be set up before tribute is
    // offered.
    m_GameLogic.SortByLogicValue(sorted);
    CCardList candidates;
    m_GameLogic.GetTributeCandidates(sorted, candidates);
    view.m_HandCardControl.SetMarkedCards(candidates);
}

// ---- Return-tribute scene ------------------------------------------------------------------

bool CGameClientDlg::OnSceneHuanGong(const void* pData, WORD wDataSize) {
    const auto scene = CMD_S_StatusHuanGong::Decode(ReceivedBytes(pData, wDataSize));
    if (!scene)
        return RefuseScene("CMD_S_StatusHuanGong");
    SceneHandLists hands;
    if (!TakeHands(scene->dwHandCardData, scene->cbHandCardCount, hands))
        return RefuseScene("cbHandCardCount > 28");
    const bool tvWatcher = IsTVWatcherAt(IsLookonMode(), scene->TableInfo.dwTableMode);
    if (!CheckSceneHands(hands, m_wMeChairID, tvWatcher))
        return false;
    CGameClientView& view = m_GameClientView;
    BeginTributeScene(scene->TableInfo, GS_HUANGONG, tvWatcher);
    // Chairs out of range are turned into none here, so the loop and the search below can compare
    // with INVALID_CHAIR alone.
    for (size_t c = 0; c < 4; ++c) {
        m_wTributeTarget[c] = ChairOrNone(scene->wTributePartner[c]);
        m_dwTributeCard[c] = scene->dwTributeCard[c];
    }
    view.SetTributePhase(2);
    for (WORD c = 0; c < 4; ++c) {
        view.SetTributeState(SwitchViewChair(c), scene->cbTributeState[c]);
        view.SetUserTrustee(SwitchViewChair(c), m_TrusteeState.dwTrustee[c]);
    }
    ShowHistoryNames(scene->HistoryInfo);
    view.SetTVMode(tvWatcher);
    m_LevelInfo = scene->TableInfo.LevelInfo;
    ShowLevelBoard(false);
    for (WORD c = 0; c < 4; ++c)
        view.SetTrustRequest(SwitchViewChair(c), scene->dwTrustRequest[c]);
    m_wTrustCount = scene->wTrustCount;

    ShowTributeSceneHands(hands, tvWatcher, scene->cbHandCardCount);
    InsertSystemString("等待用户还贡");

    // Two giver-taker pairs at most; a third partner is dropped.
    WORD pairs[4] = {INVALID_CHAIR, INVALID_CHAIR, INVALID_CHAIR, INVALID_CHAIR};
    int pairCount = 0;
    for (WORD c = 0; c < 4 && pairCount < 2; ++c) {
        const WORD partner = m_wTributeTarget[c];
        if (partner == INVALID_CHAIR)
            continue;
        // Each pair takes two neighbouring entries, as view seats. With an unchanged seat order
        // and local chair 0, chair 1 with partner 3 is stored as 3, 1, and the unused pair stays
        // INVALID_CHAIR.
        pairs[2 * pairCount] = SwitchViewChair(c);
        pairs[2 * pairCount + 1] = SwitchViewChair(partner);
        ++pairCount;
        view.SetTributeCard(SwitchViewChair(c), scene->dwTributeCard[c]);
    }
    StartGameTimer(GT_RETURN_TRIBUTE, 0, scene->dwTimeLeft);
    view.SetTributePairs(pairs);

    if (IsLookonMode()) {
        view.m_btReturn.SetVisible(false);
    } else if (m_wMeChairID < 4 && std::find(m_wTributeTarget.begin(), m_wTributeTarget.end(),
                                             m_wMeChairID) != m_wTributeTarget.end()) {
        // The local player is named as someone's partner and so has a card to give back. It stands
        // under the own chair: zero means not yet returned, which offers the button unless the
        // player is trusting.
        const DWORD returned = scene->dwTributeCard[m_wMeChairID];
        if (returned != 0) {
            view.m_OutCardControl[2].SetCards(CCardList{static_cast<int>(returned)});
        } else if (!IsTrusting()) {
            view.m_btReturn.SetVisible(true);
            view.m_btReturn.Enable(CanReturnTribute());
        }
    }

    PlayLevelArrow();
    ShowTributeButtons();
    CloseScene(true);
    return true;
}

// ---- Playing scene -----------------------------------------------------------------------

bool CGameClientDlg::OnScenePlay(BYTE cbGameStatus, const void* pData, WORD wDataSize) {
    CGameClientView& view = m_GameClientView;
    const auto scene = CMD_S_StatusPlay::Decode(ReceivedBytes(pData, wDataSize));
    if (!scene)
        return RefuseScene("CMD_S_StatusPlay");
    if (const std::string fault = PlaySceneCountFault(*scene); !fault.empty())
        return RefuseScene(fault);
    SceneHandLists hands;
    // The result can be ignored because PlaySceneCountFault has already limited every hand count.
    static_cast<void>(TakeHands(scene->dwHandCardData, scene->cbHandCardCount, hands));
    const bool tvWatcher = IsTVWatcherAt(IsLookonMode(), scene->TableInfo.dwTableMode);
    // The own hand is the frame's own chair's, which a seat change does not move.
    const WORD frameMe = GetMeChairID();
    if (!CheckSceneHands(hands, frameMe, tvWatcher))
        return false;
    StopRunningDeal();

    CopyRoomBlock(scene->TableInfo);
    m_LevelRule = scene->TableInfo.LevelRule;
    m_TrusteeState = scene->TableInfo.TrusteeState;
    view.m_dwLightCard = scene->TableInfo.LevelInfo.dwLightCard;
    // The record counts by game chair, m_bSeatHasPlayed by frame chair. The seat map leads from
    // game chair to platform chair, and SwitchFrameChair from there to the frame.
    for (WORD i = 0; i < 4; ++i) {
        const WORD f = SwitchFrameChair(m_wSeatMap[i]);
        if (f < 4)
            m_bSeatHasPlayed[f] = scene->cbSeatHasPlayed[i];
    }
    if (tvWatcher) {
        OnChangeMode(1, 0);
        ExpandFrameControl(true);
    }
    SetGameStatus(cbGameStatus);
    // Phase 0 ends the display of the tribute phases 1 and 2.
    view.SetTributePhase(0);
    if (IsNormalGroupMode(m_dwTableMode))
        view.m_btTrust.SetVisible(true);
    ShowHistoryNames(scene->HistoryInfo);
    view.SetTVMode(tvWatcher);

    m_LevelInfo = scene->TableInfo.LevelInfo;
    if (const auto line = LevelRuleLine(m_LevelRule, false))
        InsertSystemString(*line);
    // This is a game chair, not a platform chair: it goes through m_wSeatMap before it is used on
    // the record's per-chair arrays.
    m_wCurrentUser = ChairOrNone(scene->wCurrentUser);
    ShowLevelBoardWithoutRule();

    for (WORD c = 0; c < 4; ++c) {
        // Returns 4 when no seated user has this chair; that trustee entry is then left out.
        const WORD seat = FindChairByUserChair(c);
        if (seat < 4)
            view.SetUserTrustee(seat, m_TrusteeState.dwTrustee[c]);
    }
    m_wTrustCount = scene->wTrustCount;

    if (tvWatcher) {
        ShowWatcherHands(hands);
    } else {
        // The hands are listed by platform chair. If a seat change gave platform chair 1 the game
        // chair 2, the own cards are still in entry 1.
        TakeSceneHand(hands, frameMe);
    }
    ArrangeHandCards(m_dwLayoutMode);
    ShowHandCards();
    view.m_HandCardControl.SetClickable(!IsLookonMode());

    for (WORD c = 0; c < 4; ++c) {
        const WORD v = SwitchViewChair(c);
        const BYTE count = scene->cbHandCardCount[c];
        view.SetCardCount(v, count);
        // The flag also covers a count of 0, but the sprite below needs at least one card: a
        // player with 10 left gets both, one who has finished only the flag.
        m_bCardAlarm[v] = count <= 10;
        if (!tvWatcher && count >= 1 && count <= 10) {
            const CPoint pt = view.m_ptCartCardAlarm[v];
            view.m_CartManager.PlayAt(CARTID_CARD_ALARM + v, pt.x, pt.y);
        }
        if (v != 2) {
            view.m_UserCardControl[v].SetCards(CCardList(count));
            view.m_UserCardControl[v].SetSpacing(7, 6, 0);
        }
    }
    // All seats are cleared first, because the next loop writes only the seats that have a play or
    // a pass to show.
    for (WORD v = 0; v < 4; ++v) {
        view.m_OutCardControl[v].SetCards({});
        view.SetPassFlag(v, false);
        m_OutCardList[v].clear();
    }

    // Turned into a platform chair, the numbering of the loop below. The player to move is skipped
    // there, so that seat stays empty.
    const WORD current =
        m_wCurrentUser == INVALID_CHAIR ? INVALID_CHAIR : m_wSeatMap[m_wCurrentUser];
    for (WORD c = 0; c < 4; ++c) {
        if (c == current)
            continue;
        const WORD v = SwitchViewChair(c);
        if (scene->dwTurnOutCard[c][0] != 0 && scene->cbTurnOutCount[c] != 0) {
            CCardList play = FirstCards(scene->dwTurnOutCard[c], scene->cbTurnOutCount[c]);
            m_GameLogic.ArrangePlay(play);
            view.m_OutCardControl[v].SetCards(play);
            const WORD index = GetSeatIndex(c);
            if (index < 4)
                m_OutCardList[index] = play;
        } else if (scene->cbHandCardCount[c] != SceneHandCards) {
            // No play on the table counts as a pass only when the hand is no longer full: 20 cards
            // left and no play shows a pass, 27 cards left shows nothing, as that player has not
            // played a card yet.
            view.SetPassFlag(v, true);
        }
    }

    // Also a game chair, hence the way through m_wSeatMap to its view seat below.
    const WORD winner = ChairOrNone(scene->wTurnWinner);
    if (winner != INVALID_CHAIR) {
        m_cbTurnCardType = scene->dwTurnCardType;
        m_TurnCardList = FirstCards(scene->dwTurnCardData, scene->cbTurnCardCount);
        m_GameLogic.ArrangePlay(m_TurnCardList);
        view.m_OutCardControl[SwitchViewChair(m_wSeatMap[winner])].SetCards(m_TurnCardList);
        // The list is sorted by value only after the control has received it, so the table shows
        // the arranged order while m_TurnCardList keeps the value order.
        m_GameLogic.SortByLogicValue(m_TurnCardList);
    }

    ShowTributeLines(*scene);
    if (!IsPelmoMode())
        PlayLevelArrow();

    const bool columns = m_dwLayoutMode == 1;
    view.m_btReSort.SetVisible(columns);
    view.m_btReSort.Enable(false);
    view.m_btSort.SetVisible(!columns);
    view.m_btSort.Enable(!m_HandCardList.empty());
    view.m_btTrust.Enable(false);
    view.m_btLastTurn.Enable(false);
    view.m_btLastTurn.SetVisible(true);
    view.m_btGetMoney.SetVisible(IsPelmoMode());
    ShowLayoutButton();
    // Hidden for everyone first; OfferTurn shows them again if it is the local player's turn.
    view.m_btOutCard.SetVisible(false);
    view.m_btPass.SetVisible(false);
    view.m_btAutoOut.SetVisible(false);
    const bool historyMode = IsNormalGroupMode(m_dwTableMode);
    view.m_btScore.SetVisible(historyMode);
    view.m_btScore.Enable(historyMode);

    // Both sides are game chairs. The test for INVALID_CHAIR keeps a missing current user from
    // matching a missing local chair.
    if (!IsLookonMode() && m_wCurrentUser != INVALID_CHAIR && m_wCurrentUser == m_wMeChairID) {
        OfferTurn(CanPassCard());
    }
    // The clock takes a frame chair, so the platform chair is converted once more. During
    // GS_PELMO_DEAL no play clock runs.
    if (GetGameStatus() != GS_PELMO_DEAL && current != INVALID_CHAIR)
        StartGameTimer(GT_OUT_CARD, SwitchFrameChair(current), scene->dwTimeLeft);

    // Places 1 to 3 have their sprites; the fourth place's id would be a few-cards sprite.
    for (WORD p = 0; p < 4; ++p) {
        const WORD c = ChairOrNone(scene->wRankOrder[p]);
        if (c == INVALID_CHAIR)
            continue;
        const WORD v = SwitchViewChair(c);
        if (p < 3) {
            const CPoint pt = view.m_ptCartRank1[v];
            // Four sprites per place, one for each view seat: place index 1 at view seat 2 gives
            // an offset of 4 * 1 + 2 = 6.
            view.m_CartManager.PlayAt(CARTID_RANK_RESTORE + 4 * p + v, pt.x, pt.y);
        }
        // A ranked player's last play is kept for the look back. A count of 0 stores an empty
        // list.
        CCardList play = FirstCards(scene->dwTurnOutCard[c], scene->cbTurnOutCount[c]);
        m_GameLogic.ArrangePlay(play);
        const WORD index = GetSeatIndex(c);
        if (index < 4)
            m_LastOutCardList[index] = play;
    }

    CloseScene(true);
    ShowPelmoIntroduction();
    return true;
}

// Writes all tribute lines first and then all return lines, which is why there are two loops. For
// chair 1 with partner 3 they read 1 to 3 with card entry 1, later 3 to 1 with card entry 3.
void CGameClientDlg::ShowTributeLines(const CMD_S_StatusPlay& scene) {
    std::array<WORD, 4> partners{};
    for (WORD c = 0; c < 4; ++c) {
        const WORD p = ChairOrNone(scene.wTributePartner[c]);
        // A pair is kept only when both chairs have a user.
        partners[c] = (p != INVALID_CHAIR && GetUserData(c) && GetUserData(p)) ? p : INVALID_CHAIR;
    }
    for (WORD c = 0; c < 4; ++c)
        if (partners[c] != INVALID_CHAIR)
            InsertTributeLine(false, c, partners[c], scene.dwTributeCard[c]);
    for (WORD c = 0; c < 4; ++c)
        if (partners[c] != INVALID_CHAIR)
            InsertTributeLine(true, partners[c], c, scene.dwTributeCard[partners[c]]);
}
