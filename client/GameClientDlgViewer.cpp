// The replay viewer: a replay file opened from the command line or the open button, played back
// on the table by a 200 ms timer, with the six controls (restart, pause, play, step back, step
// forward, open). The viewer's document is its own (m_pViewerDocument); the recording's
// document is never read or changed here.
//
// A replay file is outside input: every seat, level and card byte it gives is checked before
// it indexes a seat array or reaches the table, and an action that fails a check is skipped.

#include <algorithm>

#include "client/GameClientDlg.h"
#include "platform/windowing/HostDialogs.h"
#include "replay/ActionKinds.h"
#include "replay/ReplayDocument.h"
#include "rules/Card.h"
#include "view/GameMessages.h"

namespace {

// The first text goes into the modal box that OnReplayOpenFailed shows. The second is a prefix:
// OpenReplayFile appends the loader's reason to it for the message list.
constexpr const char* kOpenFailedText = "打开存盘文件失败！";
constexpr const char* kRefusedLine = "打开存盘文件失败：";
constexpr const char* kReplayFilter = "游戏存盘文件(*.rep)|*.rep|所有文件 (*.*)|*.*||";
constexpr const char* kReplayExtension = ".rep";

// Clock lengths in seconds: a seat's first clock of the hand, a turn after a play or pass, a
// new trick, the payer's tribute.
constexpr BYTE kFirstClock = 45;
// SetReplayTurnClock replaces this and the new-trick length with kFirstClock on a seat's first
// turn.
constexpr BYTE kTurnClock = 25;
constexpr BYTE kNewTurnClock = 30;
constexpr BYTE kTributeClock = 30;
constexpr BYTE kReceiveClock = 45;

// Dispatch actions after which the playback pauses once: the whole deal.
constexpr int kDealDispatches = 4;

// The unsigned parameter takes BYTE and WORD seats without narrowing, so a large WORD cannot wrap
// round into a valid seat.
bool IsTableSeat(unsigned seat) {
    return seat < GAME_PLAYER;
}

// Levels as a file writes them: 1 is the ace, 2 to 13 the faces.
bool IsFileLevel(BYTE level) {
    return level >= 1 && level <= 13;
}

// The level board counts 2 to 14, with the ace at 14.
DWORD BoardLevel(BYTE level) {
    // Level 1 gives 14, while 2 to 13 pass through unchanged. Only the board uses this scale;
    // SetEnginesLevel gets the level as the file writes it.
    return level == 1 ? 14 : level;
}

// An empty list passes, so a discard without cards counts as well formed and just empties the
// seat's pile.
bool AreCardBytes(const CCardList& cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [](int card) { return IsCardByte(GetCardByte(card)); });
}

// Places 1 to 3 have their sprites; another place would start an unrelated animation.
bool HasRankSprite(WORD place) {
    return place >= 1 && place <= 3;
}

}  // namespace

// ---- Opening a file ----------------------------------------------------------------------

bool CGameClientDlg::OpenReplayFile(const std::string& strPath) {
    CGameClientView& view = m_GameClientView;
    // The timer reads the document about to go.
    KillTimer(IDT_REPLAY_STEP);
    // The old document goes before the new one is loaded, so a refused file leaves an empty table,
    // not the previous replay.
    m_pViewerDocument.reset();

    // The table is switched to replay and emptied before the load is tried, so success and refusal
    // both start from the same clean view.
    view.SetReplayMode(true);
    for (CMorveltCardControl& seat : view.m_UserCardControl)
        seat.ShowFaces(true);
    view.ResetTableView();
    view.SetReplayPause(false);
    for (std::size_t s = 0; s < GAME_PLAYER; ++s) {
        m_ReplayCardList[s].clear();
        m_SeatColumns[s].clear();
    }

    // The new document is kept even when Load fails. The control handlers return early on a null
    // document, so this is what keeps the open button working after a refused file.
    m_pViewerDocument = CReplayDocument::CreateInstance();
    if (!m_pViewerDocument->Load(strPath)) {
        // The document is left empty, so its cursor stands at the end; nothing can step it.
        const std::string& why = m_pViewerDocument->GetLoadError();
        WriteLog("CGameClientDlg::OpenReplayFile", __LINE__, "replay refused: " + why);
        InsertSystemString(kRefusedLine + why);
        for (CUIButton* bt : {&view.m_btReplay, &view.m_btRePrev, &view.m_btReNext})
            bt->Enable(false);
        // The message box is posted, not shown here, so this function finishes and the table is
        // redrawn before the modal box starts its own message loop.
        PostMessage(WM_REPLAY_OPEN_FAILED);
        view.UpdateGameView(nullptr);
        return false;
    }

    FillReplayUsers(*m_pViewerDocument);
    ExpandFrameControl(false);
    ShowReplayControls();
    m_bReplayAnimate = 1;
    // Opening a file is the only place that zeroes this count. Once it has passed four, a restart
    // of the same replay deals again without the pause.
    m_nReplayDispatchCount = 0;
    SetTimer(IDT_REPLAY_STEP, kReplayStepMs);
    WriteLog("CGameClientDlg::OpenReplayFile", __LINE__,
             "replay opened: " + std::to_string(m_pViewerDocument->GetActions().size()) +
                 " actions in " + strPath);
    return true;
}

LRESULT CGameClientDlg::OnReplayOpenFailed(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    AfxMessageBox(kOpenFailedText);
    return 0;
}

void CGameClientDlg::FillReplayUsers(const CReplayDocument& document) {
    // Every slot is cleared first, so a seat the new file leaves empty shows nobody.
    for (BYTE s = 0; s < GAME_PLAYER; ++s) {
        // The slots are members because the view is given their addresses below; a local record
        // would be gone when this function returns.
        m_ReplayUsers[s] = tagUserData{};
        m_ReplayUsers[s].wChairID = 0;
        m_GameClientView.SetReplayUser(s, nullptr);
    }
    for (const auto& player : document.GetPlayers()) {
        // A player with a seat off the table is left out and the rest still load. If two name the
        // same seat, the later one wins.
        if (!IsTableSeat(player->m_wSeat))
            continue;
        tagUserData& user = m_ReplayUsers[player->m_wSeat];
        user.dwUserID = player->m_dwUserID;
        platform::SetUserText(user.szName, player->m_strName);
        platform::SetUserText(user.szNickName, player->m_strNickName);
        m_GameClientView.SetReplayUser(static_cast<BYTE>(player->m_wSeat), &user);
    }
}

// Puts the controls in the state of a running replay: pause visible, play hidden. Opening and
// restarting both call it, and it is also what undoes StopReplayStepping by enabling the step
// buttons again.
void CGameClientDlg::ShowReplayControls() {
    CGameClientView& view = m_GameClientView;
    view.m_btReplay.SetVisible(false);
    for (CUIButton* bt : {&view.m_btReReplay, &view.m_btReStop, &view.m_btRePrev, &view.m_btReNext,
                          &view.m_btReOpen})
        bt->SetVisible(true);
    for (CUIButton* bt : {&view.m_btReReplay, &view.m_btReStop, &view.m_btRePrev, &view.m_btReNext,
                          &view.m_btReOpen, &view.m_btReplay})
        bt->Enable(true);
    for (CUIButton* bt :
         {&view.m_btReSort, &view.m_btSort, &view.m_btTrust, &view.m_btLastTurn, &view.m_btScore})
        bt->SetVisible(false);
    view.DisableTypeButtons();
    view.m_btChangeMode.SetVisible(true);
    // Each seat gets its long first clock again, since the hand starts over.
    m_bSeatHasPlayed.fill(0);
    LayoutReplayHands();
}

// ---- Playback ----------------------------------------------------------------------------

void CGameClientDlg::OnReplayStepTick() {
    if (!m_pViewerDocument) {
        KillTimer(IDT_REPLAY_STEP);
        return;
    }
    std::vector<CAction*> due;
    // The document moves on by the same length as the timer period, so one tick stands for one
    // step of replay time. It fills the list with the actions that fell due. In the final step,
    // two due actions are both carried out, but a single one is dropped.
    const bool atEnd = m_pViewerDocument->Advance(kReplayStepMs, due);
    // The last action, when it comes alone in the final step, is not carried out.
    if (due.size() > 1 || (due.size() == 1 && !atEnd))
        PlayReplayActions(due);
    if (atEnd) {
        KillTimer(IDT_REPLAY_STEP);
        // The timer stops for good here; the step buttons stay disabled until ShowReplayControls
        // runs again on a restart or a newly opened file.
        StopReplayStepping();
        WriteLog("CGameClientDlg::OnReplayStepTick", __LINE__, "replay at the end of the hand");
    }
}

void CGameClientDlg::PlayReplayActions(std::vector<CAction*> actions) {
    for (const CAction* action : actions) {
        if (action == nullptr)
            continue;
        // A refused action is logged and the loop goes on, so one bad record does not end the
        // replay. The table then simply lacks that action's effect.
        if (!PlayReplayAction(*action)) {
            WriteLog("CGameClientDlg::PlayReplayActions", __LINE__,
                     "replay action skipped: " + action->GetName() + " at " +
                         std::to_string(action->GetTime()));
        }
        m_GameClientView.UpdateGameView(nullptr);
    }
}

// Chooses the handler by the action's dynamic type. False means a check failed and the caller logs
// a skip; a kind with no handler returns true and passes silently.
bool CGameClientDlg::PlayReplayAction(const CAction& action) {
    if (const auto* start = dynamic_cast<const CActionGameStart*>(&action))
        return PlayReplayGameStart(*start);
    // Paying and returning tribute share one handler, and the flag tells it which way the cards
    // travel.
    if (const auto* pay = dynamic_cast<const CActionJinGong*>(&action))
        return PlayReplayTribute(*pay, true);
    if (const auto* back = dynamic_cast<const CActionHuanGong*>(&action))
        return PlayReplayTribute(*back, false);
    if (const auto* dispatch = dynamic_cast<const CActionDispatch*>(&action))
        return PlayReplayDispatch(*dispatch);
    if (const auto* discard = dynamic_cast<const CActionDiscard*>(&action))
        return PlayReplayDiscard(*discard);
    if (const auto* pass = dynamic_cast<const CActionPass*>(&action))
        return PlayReplayPass(*pass);
    if (const auto* turn = dynamic_cast<const CActionNewTurn*>(&action))
        return PlayReplayNewTurn(*turn);
    if (const auto* rank = dynamic_cast<const CActionRank*>(&action))
        return PlayReplayRank(*rank);
    if (dynamic_cast<const CActionGameEnd*>(&action) != nullptr)
        StopReplayStepping();
    return true;
}

bool CGameClientDlg::PlayReplayGameStart(const CActionGameStart& start) {
    // All checks come before the first change, so a refused start leaves the table as it was.
    if (!IsTableSeat(start.m_cbFirstSeat) || !IsFileLevel(start.m_cbOurLevel) ||
        !IsFileLevel(start.m_cbTheirLevel))
        return false;
    CGameClientView& view = m_GameClientView;
    view.m_CartManager.StopAll();
    static_cast<void>(KillGameTimer(GT_IDLE_CLOSE));
    view.StopTributeAnimation();

    // Team 0 is "our" side. The level array below has the same order, so file levels 1 and 5
    // become 14 and 5.
    m_LevelInfo.dwBankerTeam = start.m_bOurLevel ? 0 : 1;
    m_LevelInfo.dwTeamLevel = {BoardLevel(start.m_cbOurLevel), BoardLevel(start.m_cbTheirLevel)};
    m_LevelInfo.dwLightCard = 1;  // the ordinary level board is shown
    view.SetLevelInfo(&m_LevelInfo);
    PlayLevelArrow();
    SetEnginesLevel(start.m_bOurLevel ? start.m_cbOurLevel : start.m_cbTheirLevel);

    view.SetTributeCard(CGameClientView::kAllSeats, 0);
    // A first payer off the table means a hand without tribute, and the first seat's turn clock
    // starts at once. The second payer is looked at only when the first is valid, as one or two
    // seats may pay.
    const BYTE payer = start.m_cbPayer[0];
    if (IsTableSeat(payer)) {
        view.SetTributePhase(1);
        view.SetTributeState(payer, 1);
        if (IsTableSeat(start.m_cbPayer[1]))
            view.SetTributeState(start.m_cbPayer[1], 1);
        // This sets the clock directly, not through SetReplayTurnClock, so paying tribute does not
        // use up the seat's long first clock.
        view.SetReplayClock(payer, kTributeClock, true);
    } else {
        view.SetTributePhase(0);
        SetReplayTurnClock(start.m_cbFirstSeat, kFirstClock);
    }
    return true;
}

bool CGameClientDlg::PlayReplayTribute(const replay::ActionTribute& tribute, bool bPay) {
    if (!IsTableSeat(tribute.GetSeat()))
        return false;
    // The entries up to the first that names no table seat (the empty entry names seat 5).
    int entries = 0;
    // This pass only checks. A bad card in the second entry therefore refuses the whole action
    // before the first card has moved. With no valid entry the action still goes on and updates
    // the phase and the piles.
    while (entries < 2 && IsTableSeat(tribute.m_cbGiver[entries]) &&
           IsTableSeat(tribute.m_cbReceiver[entries])) {
        if (!IsCardByte(GetCardByte(static_cast<int>(tribute.m_dwCard[entries]))))
            return false;
        ++entries;
    }

    CGameClientView& view = m_GameClientView;
    // Slots of a missing second entry keep INVALID_CHAIR, which marks them as unused for the
    // animation.
    WORD pairs[4] = {INVALID_CHAIR, INVALID_CHAIR, INVALID_CHAIR, INVALID_CHAIR};
    for (int i = 0; i < entries; ++i) {
        const WORD giver = tribute.m_cbGiver[i];
        const WORD receiver = tribute.m_cbReceiver[i];
        const CCardList card{static_cast<int>(GetCardByte(static_cast<int>(tribute.m_dwCard[i])))};
        view.SetTributeCard(giver, static_cast<DWORD>(card.front()));
        if (bPay)
            view.SetTributeState(receiver, 2);
        // The card leaves one hand and joins the other, and the receiver's hand is sorted again
        // because the card was added at its end. Both hands are then redrawn from these lists.
        static_cast<void>(m_ReplayCardList[giver].RemoveCards(card, 1));
        m_ReplayCardList[receiver].push_back(card.front());
        m_GameLogic.SortByLogicValue(m_ReplayCardList[receiver]);
        ShowReplayHand(giver);
        ShowReplayHand(receiver);
        if (bPay)
            view.SetReplayClock(receiver, kReceiveClock, true);
        // The view's pairs are (payer, receiver of the tribute) in both phases.
        pairs[2 * i] = bPay ? giver : receiver;
        pairs[2 * i + 1] = bPay ? receiver : giver;
    }
    // While playing, the phase is the one being animated: 1 for paying, 2 for returning. While
    // stepping there is no animation, so the phase is set straight to the one that follows: 2
    // after paying, 0 after returning.
    if (m_bReplayAnimate) {
        view.SetTributePairs(pairs);
        view.SetTributePhase(bPay ? 1 : 2);
        view.StartTributeAnimation();
    } else {
        view.SetTributePhase(bPay ? 2 : 0);
    }
    view.SetPassFlag(tribute.GetSeat(), false);
    ClearReplayPiles();
    return true;
}

bool CGameClientDlg::PlayReplayDispatch(const CActionDispatch& dispatch) {
    const WORD seat = dispatch.GetSeat();
    if (!IsTableSeat(seat) || !AreCardBytes(dispatch.GetCards()))
        return false;
    CGameClientView& view = m_GameClientView;
    // A dispatch replaces the seat's hand and does not add to it. RecreateReplay depends on this,
    // as it replays the deal over hands that are already filled.
    m_ReplayCardList[seat] = dispatch.GetCards();
    ShowReplayHand(seat);
    // The count is a single byte, so a hand of more than 255 cards shows as 255 and does not wrap.
    view.SetCardCount(seat,
                      static_cast<BYTE>(std::min<std::size_t>(dispatch.GetCards().size(), 0xFF)));
    view.SetPassFlag(seat, false);
    ClearReplayPiles();
    // The test is for equality, so later dispatches do not pause again. The pause only stops the
    // timer; actions already due in this tick are still carried out.
    if (++m_nReplayDispatchCount == kDealDispatches) {
        OnReplayPause(0, 0);
        // Where the play button now stands, in the view's client coordinates.
        const CPoint play = view.m_btReplay.GetRect().CenterPoint() - view.GetShakeOrigin();
        WriteLog("CGameClientDlg::PlayReplayDispatch", __LINE__,
                 "replay paused after the deal; play at " + std::to_string(play.x) + "," +
                     std::to_string(play.y));
    }
    return true;
}

bool CGameClientDlg::PlayReplayDiscard(const CActionDiscard& discard) {
    const WORD seat = discard.GetSeat();
    const WORD next = discard.m_cbNextSeat;
    if (!IsTableSeat(seat) || !IsTableSeat(next) || !AreCardBytes(discard.GetCards()))
        return false;
    CGameClientView& view = m_GameClientView;
    view.SetTributePhase(0);
    view.m_OutCardControl[seat].SetCards(discard.GetCards());
    // The cards must leave the hand before it is redrawn and counted, since both steps below read
    // the shortened list.
    static_cast<void>(m_ReplayCardList[seat].RemoveCards(discard.GetCards(), -1));
    ShowReplayHand(seat);
    view.SetPassFlag(seat, false);
    view.SetCardCount(
        seat, static_cast<BYTE>(std::min<std::size_t>(m_ReplayCardList[seat].size(), 0xFF)));
    // The next seat's old pile and pass mark are removed as its turn begins, so the table shows
    // only the plays since that seat last acted.
    view.m_OutCardControl[next].SetCards(CCardList());
    view.SetPassFlag(next, false);
    SetReplayTurnClock(next, kTurnClock);
    return true;
}

bool CGameClientDlg::PlayReplayPass(const CActionPass& pass) {
    const WORD seat = pass.GetSeat();
    const WORD next = pass.m_cbNextSeat;
    if (!IsTableSeat(seat) || !IsTableSeat(next))
        return false;
    CGameClientView& view = m_GameClientView;
    // The seat's earlier pile is removed so that the pass mark stands alone.
    view.m_OutCardControl[seat].SetCards(CCardList());
    view.SetPassFlag(seat, true);
    view.m_OutCardControl[next].SetCards(CCardList());
    view.SetPassFlag(next, false);
    SetReplayTurnClock(next, kTurnClock);
    return true;
}

bool CGameClientDlg::PlayReplayNewTurn(const CActionNewTurn& turn) {
    const WORD seat = turn.GetSeat();
    if (!IsTableSeat(seat))
        return false;
    m_GameClientView.SetPassFlag(seat, false);
    ClearReplayPiles();
    SetReplayTurnClock(seat, kNewTurnClock);
    return true;
}

bool CGameClientDlg::PlayReplayRank(const CActionRank& rank) {
    const WORD seat = rank.GetSeat();
    if (!IsTableSeat(seat))
        return false;
    CGameClientView& view = m_GameClientView;
    view.SetUserRank(seat, rank.m_wPlace);
    // The place is recorded above whatever its value; only the animation needs a place from 1 to
    // 3.
    if (HasRankSprite(rank.m_wPlace)) {
        const CPoint pt = view.m_ptCartRank1[seat];
        // Sprites lie in blocks of four, one per seat, for each place. Place 1 at seat 0 gives
        // CARTID_RANK1 itself, and place 2 at seat 3 gives CARTID_RANK1 + 7.
        view.m_CartManager.PlayAt(CARTID_RANK1 - 4 + 4 * rank.m_wPlace + seat, pt.x, pt.y);
    }
    return true;
}

// ---- The table while replaying ------------------------------------------------------------

void CGameClientDlg::ShowReplayHand(WORD wSeat) {
    // The callers have checked the seat already; it is used as an index here without another test.
    CMorveltCardControl& seat = m_GameClientView.m_UserCardControl[wSeat];
    if (m_dwLayoutMode == ColumnLayout) {
        // The grouping works on a copy, so the order of the stored hand is not disturbed by the
        // column layout.
        CCardList sorted = m_ReplayCardList[wSeat];
        m_GameLogic.SplitIntoGroups(m_SeatColumns[wSeat], sorted);
        seat.SetColumns(m_SeatColumns[wSeat], true, false);
    } else {
        seat.SetCards(m_ReplayCardList[wSeat]);
    }
}

void CGameClientDlg::ClearReplayPiles() {
    for (CMorveltCardControl& pile : m_GameClientView.m_OutCardControl)
        pile.SetCards(CCardList());
}

void CGameClientDlg::SetReplayTurnClock(WORD wSeat, BYTE cbSeconds) {
    // The first turn of a seat overrides the length asked for: a call with 25 seconds sets 45, and
    // the same call on its next turn sets 25.
    if (!m_bSeatHasPlayed[wSeat]) {
        m_bSeatHasPlayed[wSeat] = 1;
        cbSeconds = kFirstClock;
    }
    m_GameClientView.SetReplayClock(wSeat, cbSeconds, true);
}

void CGameClientDlg::ClearReplayClocks() {
    m_GameClientView.SetReplayClock(0, 0, true);
}

void CGameClientDlg::StopReplayStepping() {
    m_GameClientView.m_btRePrev.Enable(false);
    m_GameClientView.m_btReNext.Enable(false);
    ClearReplayClocks();
}

// Rebuilds the table by carrying out the given actions in one go. Animation and sound are off
// meanwhile, or each step would start the effects of every earlier action at once. Both are
// switched on again afterwards, whatever their state was before.
void CGameClientDlg::RecreateReplay(const std::vector<CAction*>& actions) {
    m_bReplayAnimate = 0;
    EnableSound(false);
    PlayReplayActions(actions);
    EnableSound(true);
    m_bReplayAnimate = 1;
}

// ---- The six controls -------------------------------------------------------------------

LRESULT CGameClientDlg::OnReplayRestart(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (!m_pViewerDocument)
        return 0;
    CGameClientView& view = m_GameClientView;
    ShowReplayControls();
    for (WORD s = 0; s < GAME_PLAYER; ++s) {
        view.SetPassFlag(s, false);
        view.m_OutCardControl[s].SetCards(CCardList());
        view.m_UserCardControl[s].SetCards(CCardList());
        view.m_UserCardControl[s].ClearColumns();
        m_ReplayCardList[s].clear();
    }
    std::vector<CAction*> before;
    // The actions handed back are ignored: the table has just been emptied by hand, and the timer
    // plays everything from the start.
    m_pViewerDocument->Seek(0, before);
    // Setting a timer whose id is already running replaces it, so a restart during playback does
    // not make it tick twice as fast.
    SetTimer(IDT_REPLAY_STEP, kReplayStepMs);
    ClearReplayClocks();
    view.SetReplayPause(false);
    view.m_btReStop.SetVisible(true);
    view.m_btReplay.SetVisible(false);
    view.UpdateGameView(nullptr);
    return 0;
}

LRESULT CGameClientDlg::OnReplayPause(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (!m_pViewerDocument)
        return 0;
    CGameClientView& view = m_GameClientView;
    // Only the timer stops. The document keeps its position, so OnReplayPlay carries on from the
    // same point.
    KillTimer(IDT_REPLAY_STEP);
    view.SetReplayPause(true);
    view.m_btReStop.SetVisible(false);
    view.m_btReplay.SetVisible(true);
    view.UpdateGameView(nullptr);
    return 0;
}

LRESULT CGameClientDlg::OnReplayPlay(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (!m_pViewerDocument)
        return 0;
    CGameClientView& view = m_GameClientView;
    SetTimer(IDT_REPLAY_STEP, kReplayStepMs);
    view.SetReplayPause(false);
    view.m_btReStop.SetVisible(true);
    view.m_btReplay.SetVisible(false);
    view.UpdateGameView(nullptr);
    return 0;
}

LRESULT CGameClientDlg::OnReplayPrev(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (!m_pViewerDocument)
        return 0;
    std::vector<CAction*> upToHere;
    m_pViewerDocument->StepBack(upToHere);
    // With nothing to replay the table stays as it is.
    if (!upToHere.empty())
        RecreateReplay(upToHere);
    // Stepping always ends paused, so a step taken during playback also stops it and the user sees
    // the position reached.
    return OnReplayPause(0, 0);
}

LRESULT CGameClientDlg::OnReplayNext(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (!m_pViewerDocument)
        return 0;
    std::vector<CAction*> upToHere;
    m_pViewerDocument->StepForward(upToHere);
    if (!upToHere.empty())
        RecreateReplay(upToHere);
    // Only playing carries the last action out: stepping stops one short of it.
    if (upToHere.size() + 1 == m_pViewerDocument->GetActions().size()) {
        m_GameClientView.m_btRePrev.Enable(false);
        m_GameClientView.m_btReNext.Enable(false);
    }
    return OnReplayPause(0, 0);
}

LRESULT CGameClientDlg::OnReplayOpen(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (!m_pViewerDocument)
        return 0;
    platform::OpenFileRequest request;
    request.owner = this;
    request.defaultExt = kReplayExtension;
    request.filter = kReplayFilter;
    request.initialFolder = m_strReplayPath;
    const std::optional<std::string> path = platform::ChooseOpenFile(request);
    // Playback is not touched until a file has been chosen, so cancelling the dialog leaves the
    // current replay running or paused as it was.
    if (!path)
        return 0;
    KillTimer(IDT_REPLAY_STEP);
    // The result can be dropped because OpenReplayFile reports a refusal to the user itself.
    static_cast<void>(OpenReplayFile(*path));
    return 0;
}
