// The start of a hand and the deal: the game-start record, the Pelmo light-card draw, the deal
// card by card on the dialog's timer with its end step, and the server's pause, resume and reset
// of a hand. A deal that runs out of cards writes a log line and stops; the table stays usable.

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "client/GameClientDlg.h"
#include "client/GameStartRecord.h"
#include "client/HandCheck.h"
#include "client/LevelBoard.h"
#include "client/ProtocolRecords.h"
#include "client/SoundNames.h"

namespace {

// The value that ClearTableForGameStart writes to both rows of m_dwShowCard for all four seats.
constexpr DWORD NoShowCard = 0xFFFFFFFF;
// The match attributes of the room that deal with the TV tables' shuffle.
constexpr WORD ShuffleAttributeA = 128;
constexpr WORD ShuffleAttributeB = 512;
constexpr COLORREF DefaultLayoutLineColor = 0xBB;
// The light-card draw: random cards up to tick 24, the real card at 25, the move at 60.
constexpr BYTE LightCardRandomTicks = 24;
constexpr BYTE LightCardRealTick = 25;
constexpr BYTE LightCardLastTick = 60;
// Random cards of the draw come from the first cards of the deck.
constexpr int LightCardDeckSpan = 64;

}  // namespace

// Resets what the previous hand left in the view: trustee marks, shown cards, ready and idle
// timers, and sprites. The hand and turn lists are not touched here; OnSubGameStart clears those.
void CGameClientDlg::ClearTableForGameStart() {
    CGameClientView& view = m_GameClientView;
    view.SetTributeCard(INVALID_CHAIR, 0);
    m_TrusteeState = {};
    m_bCardAlarm = {};
    m_bSeatHasPlayed = {};
    for (WORD v = 0; v < 4; ++v) {
        view.SetUserTrustee(v, 0);
        view.m_cbOutCardType[v] = 0;
        view.m_dwShowCard[0][v] = view.m_dwShowCard[1][v] = NoShowCard;
    }
    KillGameTimer(GT_IDLE_CLOSE);
    KillGameTimer(GT_AUTO_READY);
    KillTimer(IDT_AUTO_READY);
    KillTimer(IDT_READY_TIMEOUT);
    view.SetTrusteeMode(0);
    view.m_CartManager.StopAll();
    // A choice panel still open at the start counts as layout 1. The LPARAM of 0 leaves the
    // remembered choice unchanged and keeps OnChangeMode from adding its own message.
    if (view.m_ChooseMode.IsVisible()) {
        view.m_ChooseMode.SetVisible(false);
        OnChangeMode(1, 0);
        InsertGeneralString(
            "您默认选择了“垂直理牌模式”,点击“切换理牌模式”按钮可以切换成“经典理牌模式”。",
            DefaultLayoutLineColor, true);
    }
}

// Decoding and the hand check come before any change, so a record that fails either leaves the
// table as it was and returns false. After that the old hand is cleared in full before StartHand
// builds the new one.
bool CGameClientDlg::OnSubGameStart(const void* pData, WORD wDataSize) {
    CGameClientView& view = m_GameClientView;
    const auto start = CMD_S_GameStart::Decode(ReceivedBytes(pData, wDataSize));
    if (!start)
        return false;
    const CCardList dealt(start->dwCardData.data(),
                          start->dwCardData.data() + start->dwCardData.size());
    if (const std::string fault = CheckDealtHand(dealt); !fault.empty()) {
        WriteLog("CGameClientDlg::OnSubGameStart", __LINE__, fault);
        return false;
    }
    // Stopped before the lists are cleared, because a deal step on an empty hand would be logged
    // as a failed deal.
    StopRunningDeal();

    m_wTrustCount = 0;
    m_nReadyCount = 0;
    ShowTrustState(m_wMeChairID, 0);
    StopFinishingSprites();
    view.SetPassFlag(CGameClientView::kAllSeats, false);
    KillGameTimers(GT_ALL);
    view.m_EndInfo.SetVisible(false);
    view.m_PelmoEndInfo.SetVisible(false);
    view.m_TreasureEndInfo.SetVisible(false);
    view.m_FalmoEndDlg.SetVisible(false);
    view.m_bPelmoBegin = 0;
    m_HandCardList.clear();
    m_TurnCardList.clear();
    m_PartnerCardList.clear();
    m_HandColumns.clear();
    // The flat list and the columns are both empty by now, so this clears the hand on screen in
    // either layout.
    ShowHandCards();
    // Kept as received for the moment. StartHand takes the played level from it before
    // LocalLevelInfo converts it for the local chair.
    m_LevelInfo = start->LevelInfo;
    m_StatusLog.StatusLog("-----------------------------新一盘开始");
    // An exception while the hand is being set up is logged and the message still counts as
    // handled. Steps done before it are not undone.
    try {
        return StartHand(*start);
    } catch (const std::exception&) {
        m_StatusLog.StatusLog("开始操作错误");
        return true;
    }
}

// Each rank has a run of four sprite ids, one per seat, so seat 2 of the first rank is
// CARTID_RANK1 + 2.
void CGameClientDlg::StopFinishingSprites() {
    CCartManager& sprites = m_GameClientView.m_CartManager;
    for (int v = 0; v < 4; ++v) {
        sprites.Stop(CARTID_RANK1 + v);
        sprites.Stop(CARTID_RANK2 + v);
        sprites.Stop(CARTID_RANK3 + v);
    }
}

// Steps of the game start after the table is cleared; false when a chair has no user.
bool CGameClientDlg::StartHand(const CMD_S_GameStart& start) {
    CGameClientView& view = m_GameClientView;
    // All four chairs are checked before recording starts or the status changes, so one missing
    // user ends the start early.
    for (WORD c = 0; c < 4; ++c) {
        if (GetUserData(c) == nullptr) {
            // What follows belongs to no recorded hand, not to the one before.
            DetachReplayRecording();
            return false;
        }
    }
    StartReplayRecording();
    view.m_btStart.SetVisible(false);
    // Copied because FinishDeal needs the tribute data and the first user after the deal, when the
    // decoded record is gone.
    m_GameStartData = start;
    if (!IsLookonMode())
        view.m_HandCardControl.SetClickable(true);
    RecordGameStartActions();

    // The order counts: the level comes from the unconverted record, and the engines have it
    // before SetHandCards sorts and groups the new cards.
    SetEnginesLevel(PlayedLevel(m_LevelInfo));
    m_LevelInfo = LocalLevelInfo(m_LevelInfo, m_wMeChairID);
    if (!IsPelmoMode())
        view.SetLevelInfo(&m_LevelInfo);

    m_cbTurnCardType = 0;
    m_TurnCardList.clear();
    for (int c = 0; c < 4; ++c) {
        m_OutCardList[c].clear();
        m_LastOutCardList[c].clear();
    }
    m_PartnerCardList.clear();
    // A first user outside 0 to 3 becomes INVALID_CHAIR, so the range tests elsewhere treat it as
    // nobody's turn.
    m_wCurrentUser = start.wFirstUser < 4 ? start.wFirstUser : INVALID_CHAIR;
    SetHandCards(start.dwCardData.data(), start.dwCardData.data() + start.dwCardData.size());

    // Play is the default. A tribute that is due and not refused makes it GS_JINGONG, and Pelmo
    // mode overrides both, so a Pelmo hand starts in GS_PELMO_DEAL whatever the tribute fields
    // say.
    BYTE status = GS_PLAY;
    if (start.bNoTribute == 0 && start.wPayUser[0] != CMD_S_GameStart::kTributeRefused)
        status = GS_JINGONG;
    if (IsPelmoMode())
        status = GS_PELMO_DEAL;
    SetGameStatus(status);

    for (WORD v = 0; v < 4; ++v) {
        view.SetPassFlag(v, false);
        view.m_OutCardControl[v].SetCards({});
        CMorveltCardControl& seat = view.m_UserCardControl[v];
        seat.SetCards({});
        seat.ShowFaces(false);
        seat.SetSpacing(7, 6, 0);
        view.SetCardCount(v, 0);
    }
    // A watcher sees the faces of the hand only when watching is allowed.
    if (IsLookonMode())
        view.m_HandCardControl.ShowFaces(IsAllowLookon());
    view.m_dwLightCard = m_LevelInfo.dwLightCard;

    // Pelmo mode draws the light card first, and its deal starts later in FinishLightCardDisplay.
    // Other modes start dealing at once. wTimes stays 0 during the draw and becomes 1 when it
    // ends.
    if (IsPelmoMode()) {
        m_LevelInfo.wTimes = 0;
        view.SetLevelInfo(&m_LevelInfo);
        m_cbLightCardTick = 0;
        view.m_bChooseCardMove = 0;
        SetTimer(IDT_LIGHT_CARD, kLightCardMs);
        view.m_imgChouseCard.SetVisible(true);
        view.m_ChooseCardControl.SetAnchor(view.m_ptChouseCard, 1, 1);
    } else {
        StartDispatchAnimation();
    }
    // Tribute targets and choice belong to a single hand, so those of the previous one are dropped
    // here.
    m_wTributeTarget.fill(INVALID_CHAIR);
    m_dwTributeChoice = 0;
    StopFinishingSprites();
    return true;
}

// The tick is raised before it is tested, so the first call is tick 1. Ticks 1 to 24 show random
// cards, 25 the real one, 26 to 59 change nothing, and 60 starts the move.
void CGameClientDlg::OnLightCardTick() {
    CMorveltCardControl& chosen = m_GameClientView.m_ChooseCardControl;
    ++m_cbLightCardTick;
    if (m_cbLightCardTick == LightCardRealTick) {
        chosen.SetCards(CCardList{static_cast<int>(m_GameClientView.m_dwLightCard)});
    } else if (m_cbLightCardTick <= LightCardRandomTicks) {
        // The remainder gives ids from 0 to 63. These cards are only for show and do not touch
        // m_dwLightCard.
        const int id = static_cast<int>(m_LightCardRandom() % LightCardDeckSpan);
        chosen.SetCards(CCardList{MakeTaggedCard(id)});
    } else if (m_cbLightCardTick >= LightCardLastTick) {
        KillTimer(IDT_LIGHT_CARD);
        // The move runs through the tribute animation, and this flag is set before that starts to
        // mark it as the light card's. FinishLightCardDisplay clears it.
        m_GameClientView.m_bChooseCardMove = 1;
        m_GameClientView.StartTributeAnimation();
    }
}

void CGameClientDlg::FinishLightCardDisplay() {
    m_LevelInfo.wTimes = 1;
    m_GameClientView.SetLevelInfo(&m_LevelInfo);
    StartDispatchAnimation();
    m_GameClientView.SetLevelInfo(&m_LevelInfo);
    m_GameClientView.m_imgChouseCard.SetVisible(false);
    m_GameClientView.m_bChooseCardMove = 0;
}

// Count and list are reset before the timer starts, so the first tick deals from index 0.
void CGameClientDlg::StartDispatchAnimation() {
    CGameClientView& view = m_GameClientView;
    m_cbDispatchCount = 0;
    m_DispatchCardList.clear();
    SetTimer(IDT_DISPATCH_CARD, kDispatchCardMs);
    const WORD attribute = view.GetMatchAttribute();
    // The attribute is compared as a whole value and not bit by bit: 128 or 512 selects the second
    // shuffle, while 640 does not.
    const bool tvShuffle = IsTVTableMode(m_dwTableMode) || attribute == ShuffleAttributeA ||
                           attribute == ShuffleAttributeB;
    PlaySpriteAtSource(tvShuffle ? CARTID_SHUFFLE2 : CARTID_SHUFFLE);
    PlaySpriteAtSource(CARTID_DISPATCH);
    view.SetUserRank(CGameClientView::kAllSeats, 0xFFFF);
    if (!IsPelmoMode())
        PlayLevelArrow();
}

void CGameClientDlg::PlaySpriteAtSource(int id) {
    CCartManager& sprites = m_GameClientView.m_CartManager;
    // A sprite that cannot be found is skipped without an error, and the deal goes on without it.
    if (const CCartData* data = sprites.Find(id))
        sprites.PlayAt(id, data->m_ptSrc.x, data->m_ptSrc.y);
}

// Setting the count to kFullDealCount marks the deal as over, so a further call of
// DispatchUserCard goes to the end step instead of dealing on.
void CGameClientDlg::AbandonDeal(int line, const char* what) {
    WriteLog("CGameClientDlg::DispatchUserCard", line, what);
    KillTimer(IDT_DISPATCH_CARD);
    m_cbDispatchCount = kFullDealCount;
    m_DispatchCardList.clear();
    m_GameClientView.SetHideCardCount(false);
}

// Deals one card per call and returns false when the deal had to be given up. The count is also
// the index of the next card: at 5 it deals the sixth. The call after the last card runs
// FinishDeal.
bool CGameClientDlg::DispatchUserCard() {
    if (m_cbDispatchCount >= kFullDealCount)
        return FinishDeal();
    CGameClientView& view = m_GameClientView;
    // Guards the index below. With 20 cards in the hand and a count of 20 there is no card left to
    // take, so the deal is abandoned.
    if (m_HandCardList.size() <= m_cbDispatchCount) {
        AbandonDeal(__LINE__, "发牌错误，扑克列表长度小于发牌数");
        return false;
    }
    const int card = m_HandCardList[m_cbDispatchCount];
    // The light card is a plain card byte: either copy of it is announced.
    if (IsPelmoMode() && !IsLookonMode() &&
        GetCardByte(card) == GetCardByte(static_cast<int>(view.m_dwLightCard)))
        static_cast<void>(SendData(SUB_C_LIGHT_CARD));
    m_DispatchCardList.push_back(card);
    ++m_cbDispatchCount;
    // All four seats get the same list, that of the local hand. StartHand turned the seats' faces
    // off, so these cards only make the other hands grow in step.
    for (WORD v = 0; v < 4; ++v) {
        view.SetCardCount(v, m_cbDispatchCount);
        view.m_UserCardControl[v].SetCards(m_DispatchCardList);
    }
    // Sorting works on a copy, so m_DispatchCardList keeps the order of dealing. The columns are
    // temporary as well; m_HandColumns was built in SetHandCards and is shown when the deal ends.
    CCardList dealt = m_DispatchCardList;
    if (m_dwLayoutMode == 1 && IsPermittedUser()) {
        CCardListArray columns;
        m_GameLogic.SplitIntoGroups(columns, dealt);
        view.m_HandCardControl.SetColumns(columns, true, false);
    } else {
        m_GameLogic.SortCardList(dealt, m_cbSortType);
        view.m_HandCardControl.SetCards(dealt);
    }
    view.SetHideCardCount(true);
    PlayGameSound(SOUND_DISPATCH_CARD);
    return true;
}

// Ends the card-by-card display, shows the arranged hand and then opens the phase that follows:
// the Pelmo wait, the tribute or the first turn.
bool CGameClientDlg::FinishDeal() {
    CGameClientView& view = m_GameClientView;
    if (m_HandCardList.empty()) {
        AbandonDeal(__LINE__, "发牌错误，扑克列表为空");
        return false;
    }
    KillTimer(IDT_DISPATCH_CARD);
    m_DispatchCardList.clear();
    view.SetHideCardCount(false);
    m_GameLogic.SortCardList(m_HandCardList, m_cbSortType);
    ShowHandCards();
    view.SetCardCount(CGameClientView::kAllSeats, kFullDealCount);
    for (CMorveltCardControl& seat : view.m_UserCardControl)
        seat.SetCards(m_HandCardList);

    const bool columns = m_dwLayoutMode == 1;
    view.m_btReSort.SetVisible(columns);
    view.m_btReSort.Enable(false);
    view.m_btSort.SetVisible(!columns);
    view.m_btSort.Enable(true);
    view.m_btLastTurn.SetVisible(true);
    // No turn has been played yet, so there is nothing for the last-turn display to show.
    view.m_btLastTurn.Enable(false);
    view.m_btChangeMode.Enable(IsPermittedUser());

    const bool player = !IsLookonMode();
    const CMD_S_GameStart& start = m_GameStartData;
    // Pelmo mode reports that the deal is done and returns here, so the steps below for tribute,
    // type search and first turn are skipped.
    if (IsPelmoMode()) {
        static_cast<void>(SendData(SUB_C_DISPATCH_FINISH));
        ShowHandCards();
        if (player)
            view.m_btTrust.Enable(true);
        return true;
    }
    if (start.bNoTribute == 0) {
        // The first pay entry doubles as the refusal mark. The tribute phase becomes 3 when
        // refused, 1 while payment is awaited, and 0 when the hand has no tribute.
        const bool refused = start.wPayUser[0] == CMD_S_GameStart::kTributeRefused;
        InsertSystemString(refused ? "本局抗贡" : "等待用户进贡");
        if (refused && player)
            view.m_btTrust.Enable(true);
        view.SetTributePhase(refused ? 3 : 1);
        for (WORD c = 0; c < 4; ++c)
            view.SetTributeState(SwitchViewChair(c), start.cbTributeState[c]);
        if (!refused) {
            // Several chairs may owe a tribute, so the whole list is searched. Only a payer who
            // plays here and is not in trustee mode gets the offer, but the pay timer starts for
            // everyone.
            for (const WORD payer : start.wPayUser)
                if (payer == m_wMeChairID && player && !IsTrusting())
                    OfferTribute();
            StartGameTimer(GT_PAY_TRIBUTE, 0, 0);
        }
    } else {
        view.SetTributePhase(0);
        if (player)
            view.m_btTrust.Enable(true);
    }
    StartTypeSearch();

    // When a tribute is due the status is GS_JINGONG, so no first turn is opened here.
    if (GetGameStatus() == GS_PLAY) {
        const WORD first = start.wFirstUser;
        if (first == m_wMeChairID && player && !IsTrusting()) {
            OfferTurn(false);
        }
        // The range test protects the index into m_bSeatHasPlayed, since the received first user
        // is used directly here. The timer runs at every table, whoever is to play.
        if (first < 4) {
            StartGameTimer(GT_FIRST_OUT_CARD, first, 0);
            m_bSeatHasPlayed[first] = 1;
        }
    }
    ShowHandCards();
    view.UpdateGameView(nullptr);
    UpdateSelectTip();
    return true;
}

// ---- Pause, resume and reset ---------------------------------------------------------------

std::vector<CControlBase*> CGameClientDlg::PausedButtons() {
    // Pause and resume both walk this one list, so a button added here is covered by both. The
    // pointers refer to the view's own members and must not be deleted.
    CGameClientView& v = m_GameClientView;
    return {&v.m_btSort,    &v.m_btReSort,     &v.m_btTrust,    &v.m_btLastTurn,  &v.m_btScore,
            &v.m_btOutCard, &v.m_btPass,       &v.m_btAutoOut,  &v.m_btStart,     &v.m_btPay,
            &v.m_btReturn,  &v.m_btUnTrust,    &v.m_btThree2,   &v.m_btThreeLine, &v.m_btDoubleLine,
            &v.m_btBomb,    &v.m_btSingleLine, &v.m_btQuarte,   &v.m_btMoveL,     &v.m_btMoveR,
            &v.m_btReplay,  &v.m_btReStop,     &v.m_btReReplay, &v.m_btReNext,    &v.m_btRePrev,
            &v.m_btReOpen};
}

bool CGameClientDlg::OnSubPauseGame(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_Word> pause = CMD_S_Word::Decode(ReceivedBytes(pData, wDataSize));
    if (!pause)
        return false;
    // The message names the timers to stop. Clearing m_bGameTimerOn also makes OnOutCard,
    // OnCardRButtonUp and OnSelectChange return at once, so clicks do nothing during the pause.
    KillGameTimers(pause->wValue);
    m_bGameTimerOn = 0;
    for (CControlBase* button : PausedButtons())
        button->Enable(false);
    // The resume searches the quick types again; the hints stay for the resumed turn.
    DropTypeSearch();
    return true;
}

bool CGameClientDlg::OnSubResumeGame(const void* pData, WORD wDataSize) {
    const std::optional<CMD_S_ResumeGame> resume =
        CMD_S_ResumeGame::Decode(ReceivedBytes(pData, wDataSize));
    if (!resume)
        return false;
    const WORD chair = LOWORD(resume->dwChairID);
    // Lifts the block that the pause put on the handlers. The timer then starts with the time left
    // as sent, not with its full length.
    m_bGameTimerOn = 1;
    StartGameTimer(LOWORD(resume->dwGameTimerID), chair, static_cast<int>(resume->dwTimeLeft));
    if (chair == m_wMeChairID) {
        for (CControlBase* button : PausedButtons())
            button->Enable(true);
        m_GameClientView.m_btChangeMode.Enable(true);
        ShowLayoutButton();
    }
    // The pause dropped the type search, so it is started afresh for the current hand.
    StartTypeSearch();
    return true;
}

// The message's data is not read. Both the table and the player's lists return to the state before
// a hand, whatever phase was running.
bool CGameClientDlg::OnSubResetGame(const void*, WORD) {
    CGameClientView& view = m_GameClientView;
    m_TrusteeState = {};
    // A reset may arrive during a pause, and without this the selection and play handlers would
    // stay blocked in the next hand.
    m_bGameTimerOn = 1;
    // Comes before the lists are emptied, so no deal step can run on a cleared hand.
    StopRunningDeal();
    KillGameTimers(GT_ALL);

    view.SetCardCount(CGameClientView::kAllSeats, 0);
    for (CControlBase* button :
         std::initializer_list<CControlBase*>{&view.m_btOutCard, &view.m_btPass, &view.m_btAutoOut})
        button->SetVisible(false);
    for (CControlBase* button : std::initializer_list<CControlBase*>{
             &view.m_btSort, &view.m_btReSort, &view.m_btLastTurn, &view.m_btTrust})
        button->Enable(false);
    DropTypeSearch();
    view.DisableTypeButtons();
    view.m_btPay.SetVisible(false);
    view.m_btReturn.SetVisible(false);
    view.m_HandCardControl.SetMarkedCards({});
    view.ShowTipMessage("");
    // Only players get the start button back. A watcher has no hand to start.
    if (!IsLookonMode()) {
        view.m_btStart.Enable(true);
        view.m_btStart.SetVisible(true);
    }

    view.SetPassFlag(CGameClientView::kAllSeats, false);
    view.m_HandCardControl.SetCards({});
    // Cards and columns are cleared separately, in the control and in the member lists, so neither
    // layout can show the old hand again.
    view.m_HandCardControl.ClearColumns();
    m_HandCardList.clear();
    m_HandColumns.clear();
    m_DispatchCardList.clear();
    for (WORD v = 0; v < 4; ++v) {
        m_OutCardList[v].clear();
        m_LastOutCardList[v].clear();
        m_SeatDealtList[v].clear();
        m_SeatCardList[v].clear();
        view.m_OutCardControl[v].SetCards({});
        view.m_UserCardControl[v].SetCards({});
        view.m_UserCardControl[v].ClearColumns();
        view.SetUserTrustee(v, 0);
    }
    view.SetTributePhase(0);
    view.SetTributeCard(INVALID_CHAIR, 0);
    view.m_EndInfo.SetVisible(false);
    view.m_CartManager.StopAll();
    view.m_TVScoreInfo.SetVisible(false);
    std::fill(std::begin(view.m_cbOutCardType), std::end(view.m_cbOutCardType), BYTE{0});
    // Runs after the hand is empty. With nothing raised it hides the move buttons, stops the tip
    // timer and has the view redrawn.
    UpdateSelectTip();
    return true;
}
