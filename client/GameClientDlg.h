#pragma once
// CGameClientDlg: the game dialog, the table's main window. The frame drives it through the
// CGameFrameDlg overrides (server messages, scenes, game-timer ticks, user events); the view and
// its controls report the player's actions as private window messages; the sprite engine
// reports animation events through ICartEventNoticy.
//
// One part of the dialog per file:
//   GameClientDlg.cpp             construction, destruction, ResetGameData, ResetGameFrame,
//                                 InitGameFrame, WindowProc (the message map), WriteLog
//   GameClientDlgProtocol.cpp     OnGameMessage (gate, size rules, dispatch), partner cards,
//                                 system text, begin out
//   GameClientDlgScene.cpp        OnGameSceneMessage and the four scenes
//   GameClientDlgDeal.cpp         game start, deal, light-card draw, pause, resume, reset
//   GameClientDlgTimers.cpp       OnTimer, OnGameTimer, the game-timer helpers
//   GameClientDlgSeats.cpp        seat numberings, seat change, light cards, multiple, show
//                                 views, the variant's introduction, OnCartEvent
//   GameClientDlgFrameEvents.cpp  user events, look-on, leaving, ready, continue, closing
//   GameClientDlgPlay.cpp         plays, passes and finishing places
//   GameClientDlgActions.cpp      the player's actions and their checks
//   GameClientDlgTribute.cpp      tribute and return tribute
//   GameClientDlgRoundEnd.cpp     the end of a hand
//   GameClientDlgWorkers.cpp      the hint and quick-type workers
//   GameClientDlgTrustee.cpp      trustee
//   GameClientDlgArrange.cpp      hand layout, sorting and column moves
//   GameClientDlgTV.cpp           TV tables
//   GameClientDlgRecording.cpp    replay recording and the save prompt's answers
//   GameClientDlgViewer.cpp       the replay viewer
//   GameClientDlgOptions.cpp      the options command
//   GameClientDlgSound.cpp        sound and music
//   GameClientDlgEnds.cpp         match and treasure ends
//   GameClientDlgHandClose.cpp    what the three ends of a hand share
//
// Everything runs on the UI thread but the two search workers, which share only atomics with it
// and are joined before they restart and before the dialog goes.

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "client/GameDefs.h"
#include "client/GameOption.h"
#include "client/GameStartRecord.h"
#include "client/HandArrangement.h"
#include "client/SaveReplayPromptDlg.h"
#include "client/SearchWorker.h"
#include "client/SoundNames.h"
#include "client/SoundPlayer.h"
#include "client/StatusLog.h"
#include "client/TableInfo.h"
#include "client/TributeRecords.h"
#include "platform/audio/AudioService.h"
#include "platform/frame/GameFrameDlg.h"
#include "rules/CardList.h"
#include "rules/CardType.h"
#include "rules/MorveltCardAnalyse.h"
#include "view/GameClientView.h"
#include "view/LevelInfo.h"
#include "widgets/CartDefs.h"

class CReplayDocument;
class CAction;
class CActionGameStart;
class CActionDispatch;
class CActionDiscard;
class CActionPass;
class CActionNewTurn;
class CActionRank;
namespace replay {
class ActionTribute;
}
struct CMD_S_StatusPlay;
struct CMD_S_GameEnd;
struct CMD_S_MatchEnd;
struct CMD_S_TreasureEnd;
struct tagHandRemains;

class CGameClientDlg : public CGameFrameDlg, public ICartEventNoticy {
public:
    // audio: the sound back end; null plays nothing.
    explicit CGameClientDlg(std::unique_ptr<platform::AudioService> audio = nullptr);
    ~CGameClientDlg() override;
    CGameClientDlg(const CGameClientDlg&) = delete;
    CGameClientDlg& operator=(const CGameClientDlg&) = delete;

    // ---- Frame overrides ----------------------------------------------------------------
    bool InitGameFrame() override;
    // The sound device and the music start once the table's first frame is shown.
    void OnFirstFrameShown() override;
    void ResetGameFrame() override;
    bool CanLeaveWithoutFlee() override;
    void OnGameOption() override;
    bool OnGameTimer(WORD wChairID, UINT nElapse, UINT nTimerID) override;
    void OnLookonChanged(bool bLookon, const void* pData, WORD wDataSize) override;
    bool OnGameMessage(WORD wSubCmdID, const void* pData, WORD wDataSize) override;
    bool OnGameSceneMessage(BYTE cbGameStatus,
                            bool bLookonOther,
                            const void* pData,
                            WORD wDataSize) override;
    void OnEventUserEnter(tagUserData* pUserData, WORD wChairID, bool bLookonUser) override;
    void OnEventUserLeave(tagUserData* pUserData, WORD wChairID, bool bLookonUser) override;
    void OnEventUserStatus(tagUserData* pUserData, WORD wChairID, bool bLookonUser) override;

    // The message map: the private messages, WM_TIMER; the rest goes to the frame's dialog.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The sprite engine's events.
    void OnCartEvent(int nEvent, CCartData* pData) override;

    // ---- Operations other parts use -----------------------------------------------------
    void ResetGameData();
    // Appends one line to Morvelt.log in the resource folder.
    void WriteLog(const std::string& line) const;
    // The "%s\t%d\t%s" line of a failed test.
    void WriteLog(const char* function, int line, const std::string& message) const;
    // Posts WM_CLOSE to the dialog; the frame decides and closes the table.
    void CloseGameWindow();

    // Timers.
    void StartGameTimer(WORD wTimerID, WORD wChairID, int nMillis);
    void KillGameTimers(WORD wTimerID);
    DWORD GetTimerElapse(int nTimerID) const;
    void SetGameTimerSeconds(WORD wChairID, UINT nTimerID, UINT nSeconds);
    static int CheckRange(int value, int low, int high);

    // Seats.
    WORD SwitchViewChair(WORD wChairID) const;
    WORD SwitchFrameChair(WORD wChairID) const;
    WORD GetSeatIndex(WORD wChairID) const;
    WORD FindChairByUserChair(WORD wUserChair) const;
    bool IsPelmoMode() const { return IsPelmoTableMode(m_dwTableMode); }
    static BYTE GetSwapAnimationCode(WORD a, WORD b, int nSeatDirection);
    void ResetShowViews();
    void ShowPelmoIntroduction();

    // Sound.
    // Opens the sound device and the looping music, and starts the music when it is on; once,
    // at the first frame or at the first sound asked for before it.
    void StartSound();
    void InitSound();
    void PlayGameSound(DWORD dwSoundID, WORD wChairID = INVALID_CHAIR);
    void PlayOutCardSound(CardType previousType, WORD wChairID);
    void PlayBackMusic();
    void StopBackMusic();

    // ---- Read access for tests and the parts that report state --------------------------
    CGameClientView& GetView() { return m_GameClientView; }
    const CGameClientView& GetView() const { return m_GameClientView; }
    const CGameOption& GetGameOption() const { return m_GameOption; }
    const CStatusLog& GetStatusLog() const { return m_StatusLog; }
    WORD GetMeChairIDOfGame() const { return m_wMeChairID; }
    WORD GetCurrentUser() const { return m_wCurrentUser; }
    const std::array<WORD, 4>& GetSeatMap() const { return m_wSeatMap; }
    const std::array<WORD, 4>& GetChangedSeat() const { return m_wChangedSeat; }
    BYTE IsSceneReceived() const { return m_bSceneReceived; }
    BYTE IsGameTimerOn() const { return m_bGameTimerOn; }
    int GetReadyCount() const { return m_nReadyCount; }
    BYTE GetSortType() const { return m_cbSortType; }
    DWORD GetLayoutMode() const { return m_dwLayoutMode; }
    DWORD GetTableMode() const { return m_dwTableMode; }
    const CCardList& GetPartnerCardList() const { return m_PartnerCardList; }
    const CCardList& GetHandCardList() const { return m_HandCardList; }
    const CCardListArray& GetHandColumns() const { return m_HandColumns; }
    BYTE GetDispatchCount() const { return m_cbDispatchCount; }
    const CCardList& GetTurnCardList() const { return m_TurnCardList; }
    const std::array<CCardList, 4>& GetOutCardList() const { return m_OutCardList; }
    const CMorveltCardAnalyse& GetGameLogic() const { return m_GameLogic; }
    const CMorveltCardAnalyse& GetHintLogic() const { return m_HintLogic; }
    const CMorveltCardAnalyse& GetTypeLogic() const { return m_TypeLogic; }
    const std::string& GetReplayPath() const { return m_strReplayPath; }
    const std::string& GetSoundPath() const { return m_strSoundPath; }
    // The random draws of the pass and ready call-outs and of the overcard coin.
    void SeedSoundRandom(unsigned seed) { m_SoundRandom.seed(seed); }
    platform::AudioStream GetBackMusic() const { return m_hBackMusic; }
    platform::AudioService& GetAudio() { return *m_pAudio; }
    // The path the command line asked the viewer to open ("" when none).
    const std::string& GetRequestedReplay() const { return m_strRequestedReplay; }

protected:
    // ---- Private message handlers (WPARAM, LPARAM) -> 0 ---------------------------------
    LRESULT OnStart(WPARAM wParam, LPARAM lParam);
    LRESULT OnOutCard(WPARAM wParam, LPARAM lParam);
    LRESULT OnPassCard(WPARAM wParam, LPARAM lParam);
    LRESULT OnPayTribute(WPARAM wParam, LPARAM lParam);
    LRESULT OnSortCard(WPARAM wParam, LPARAM lParam);
    LRESULT OnTrust(WPARAM wParam, LPARAM lParam);
    LRESULT OnAutoOut(WPARAM wParam, LPARAM lParam);
    LRESULT OnLastTurn(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectType(WPARAM wParam, LPARAM lParam);
    LRESULT OnTributeFinish(WPARAM wParam, LPARAM lParam);
    LRESULT OnMoveCard(WPARAM wParam, LPARAM lParam);
    LRESULT OnShiftCard(WPARAM wParam, LPARAM lParam);
    LRESULT OnContinueGame(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplayRestart(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplayPause(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplayPrev(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplayNext(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplayOpen(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplayPlay(WPARAM wParam, LPARAM lParam);
    LRESULT OnChangeMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnCardLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnCardRButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveReplayAlways(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveReplayOnce(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveReplayNever(WPARAM wParam, LPARAM lParam);
    // The viewer's failure box, shown from the queue so that opening never waits on it.
    LRESULT OnReplayOpenFailed(WPARAM wParam, LPARAM lParam);
    // WM_TIMER.
    void OnTimer(UINT nIDEvent);

    // ---- Server message handlers (data, size) -> taken ----------------------------------
    // The dispatcher has checked the size rule before any of these runs.
    bool OnSubGameStart(const void* pData, WORD wDataSize);
    bool OnSubOutCard(const void* pData, WORD wDataSize);
    bool OnSubPassCard(const void* pData, WORD wDataSize);
    bool OnSubPayTribute(const void* pData, WORD wDataSize);
    bool OnSubGameEnd(const void* pData, WORD wDataSize);
    bool OnSubMatchEnd(const void* pData, WORD wDataSize);
    bool OnSubPartnerCard(const void* pData, WORD wDataSize);
    bool OnSubRank(const void* pData, WORD wDataSize);
    bool OnSubTrust(const void* pData, WORD wDataSize);
    bool OnSubMessage(const void* pData, WORD wDataSize);
    bool OnSubSelectCard(const void* pData, WORD wDataSize);
    bool OnSubSortCard(const void* pData, WORD wDataSize);
    bool OnSubPauseGame(const void* pData, WORD wDataSize);
    bool OnSubResumeGame(const void* pData, WORD wDataSize);
    bool OnSubResetGame(const void* pData, WORD wDataSize);
    bool OnSubAllCard(const void* pData, WORD wDataSize);
    bool OnSubArrangeCard(const void* pData, WORD wDataSize);
    bool OnSubTVInfo(const void* pData, WORD wDataSize);
    bool OnSubChangeSeat(const void* pData, WORD wDataSize);
    bool OnSubLightCard(const void* pData, WORD wDataSize);
    bool OnSubUpTimes(const void* pData, WORD wDataSize);
    bool OnSubBeginOut(const void* pData, WORD wDataSize);
    bool OnSubTreasureEnd(const void* pData, WORD wDataSize);
    // One dealing step of a TV table's watcher (IDT_DISPATCH_CARD).
    bool DispatchTVCard();

    // ---- Scenes -------------------------------------------------------------------------
    // The dispatcher of the scenes has checked each record's exact size.
    bool OnSceneFree(const void* pData, WORD wDataSize);
    bool OnSceneJinGong(const void* pData, WORD wDataSize);
    bool OnSceneHuanGong(const void* pData, WORD wDataSize);
    bool OnScenePlay(BYTE cbGameStatus, const void* pData, WORD wDataSize);

    // ---- Game start and deal ------------------------------------------------------------
    // What the game start clears before its size test.
    void ClearTableForGameStart();
    void StartDispatchAnimation();
    // One step of the deal; false when the hand ran out and the deal was abandoned.
    bool DispatchUserCard();
    // One step of the light-card draw (IDT_LIGHT_CARD).
    void OnLightCardTick();
    // The end of the Pelmo light-card display (the first step of OnTributeFinish).
    void FinishLightCardDisplay();
    // Every engine of the dialog plays the given level (1 for the ace).
    void SetEnginesLevel(BYTE cbLevel);

    // ---- Timer tick bodies --------------------------------------------------------------
    void OnSelectTipTick();
    void OnArrangeSyncTick();
    void OnReadyTimeoutTick();
    void OnAutoPassTick();
    void OnReplayStepTick();
    void OnChangeSeatTick();
    void OnChangeSeatEndTick();

    // ---- Player actions and checks ------------------------------------------------------
    bool CanOutCard();
    bool CanPassCard();
    bool CanPayTribute();
    bool CanReturnTribute();
    // Ends the last-turn display; false when it was not on.
    bool HideLastTurn();
    void UpdateSelectTip();

    // ---- Workers ------------------------------------------------------------------------
    void StartHintSearch();
    void StartTypeSearch();
    // Asks both workers to stop and joins them.
    void StopWorkers();
    // The hand's end: stops the quick-type worker, joins it and drops its result.
    void WaitTypeSearch();
    // Pause, reset, a new hand, a watcher losing sight of the cards: stops the quick-type
    // worker and drops its result, so that no late result enables a button.
    void DropTypeSearch();
    // The workers' posts (WPARAM: the generation).
    LRESULT OnHintResult(WPARAM wParam, LPARAM lParam);
    LRESULT OnTypeResult(WPARAM wParam, LPARAM lParam);

    // ---- Trustee ------------------------------------------------------------------------
    bool IsTrusting() const;
    // Shows a requested state of game chair wChairID before the server confirms it.
    void ShowTrustState(WORD wChairID, DWORD dwTrust);
    // Asks for the trustee on (1) or off (0); false for a watcher, else the send's result.
    bool SendTrust(DWORD dwTrust);
    // Applies the server's state of platform chair wChairID (1 on, anything else off).
    void ApplyTrustState(WORD wChairID, DWORD dwTrust);

    // ---- TV tables ----------------------------------------------------------------------
    // Ends a deal that still runs, at once, as the dispatch timer would: a TV watcher's
    // remaining cards go to every seat, a player's hand is shown whole. Nothing when no deal
    // runs.
    void FinishRunningDeal();

    // ---- Replay recording ---------------------------------------------------------------
    // A new document for the hand that starts (game start, after its chair check).
    void StartReplayRecording();
    // The game-start action and the four dispatch actions of the new document.
    void RecordGameStartActions();
    // The play phase's actions, added to the document being recorded.
    void RecordDiscard(WORD wChairID, const CCardList& cards, WORD wNextChair);
    void RecordPass(WORD wChairID, WORD wNextChair);
    void RecordNewTurn();
    void RecordRank(WORD wChairID, DWORD dwRank);
    // The tribute phase the server announced: "JinGong" (paid), or "HuanGong" and the
    // "NewTurn" after it (returned). The record is the one the handler checked: chairs 0..3 or
    // 0xFFFF, at most two pairs.
    void RecordTribute(const CMD_S_PayTribute& record);
    // The whole replay step of each end of a hand: finish the document being recorded and save
    // it under the save policy or show the save prompt. Each decides from its record and the
    // table whether there is anything to finish or save. They run once the hand is closed on
    // the table and before the end's panel (a match or treasure end calls its one also inside
    // a series, before the automatic ready). The record's card counts are at most 27; its
    // chairs (wRankOrder, wFleeChair) are the server's, unchecked.
    void RecordHandEnd(const CMD_S_GameEnd& record);
    void RecordMatchEnd(const CMD_S_MatchEnd& record);
    void RecordTreasureEnd(const CMD_S_TreasureEnd& record);
    // A scene restore: what follows belongs to no recorded hand until the next game start.
    void DetachReplayRecording();

    // ---- Hand layout --------------------------------------------------------------------
    // A new hand from the server: the flat list sorted by logic value and its columns.
    void SetHandCards(const DWORD* first, const DWORD* last);
    void ArrangeHandCards(DWORD dwLayoutMode);
    void ShowHandCards();

    // ---- Replay viewer ------------------------------------------------------------------
    // Opens a replay file in the viewer; false (and the controls of stepping disabled) when it
    // does not load.
    bool OpenReplayFile(const std::string& strPath);
    // Carries the listed actions out on the table, in order; an action whose seats, levels or
    // cards the table has no place for is skipped with a log line.
    void PlayReplayActions(std::vector<CAction*> actions);
    // The viewer's buttons and the seat hands' layout.
    void ShowReplayControls();

    // ---- Ends of a hand -----------------------------------------------------------------
    // Posted by the round end when the local player's points fell below the room's minimum:
    // the box is shown once the handler has finished, then the window closes.
    static constexpr UINT WM_LOW_SCORE_NOTICE = WM_USER + 130;
    // The close of the hand the round, match and treasure ends share: a running deal
    // completed; IDT_AUTO_PASS, IDT_DISPATCH_CARD and every game timer of the hand (GT_ALL)
    // killed; the quick-type worker stopped; tribute phase 0; the level arrows, shuffle and
    // deal sprites and the tribute animation stopped; the pass marks cleared; the trust count
    // 0; the own hand sorted, shown and not clickable; every seat's remaining cards face up
    // (also in the own hand control for a watcher); the buttons of the hand disabled and
    // hidden, the start button enabled; the candidate marks cleared; the move buttons placed.
    // The game status, the level board and the panels are each end's own.
    void CloseHandOnTable(const tagHandRemains& remains);
    // The Pelmo end's score flights from the losers' seats to the winners'.
    void PlayScoreAnimation(const std::array<LONGLONG, 4>& lScore);
    LRESULT OnLowScoreNotice(WPARAM wParam, LPARAM lParam);

private:
    // Tests set the hand state the scenes would set.
    friend struct GameClientDlgTestAccess;

    // Each chair's hand of a scene record, by game chair.
    using SceneHandLists = std::array<CCardList, 4>;

    // Scene procedures (GameClientDlgScene.cpp).
    bool IsTVWatcher() const;
    // Not a watcher without the permission to see the cards.
    bool IsPermittedUser() const;
    // Stops a deal or a light-card draw that still runs, so that nothing deals later.
    void StopRunningDeal();
    void CopyRoomBlock(const tagTableInfo& info);
    void ShowLevelBoard(bool bFreeScene);
    void ShowLevelBoardWithoutRule();
    void ShowHistoryNames(const tagHistoryInfo& history);
    void ShowSeatBacks(const std::array<BYTE, 4>& viewCounts,
                       const std::array<BYTE, 4>& backCounts);
    void ShowWatcherHands(const SceneHandLists& hands);
    // The start of a tribute scene once its hands are checked: a running deal stopped, the
    // room block, level rule and trustee state taken, the TV watcher's layout, the status.
    void BeginTributeScene(const tagTableInfo& info, BYTE cbStatus, bool bTVWatcher);
    // The hands of a tribute scene: every seat's columns for a TV watcher, else the local
    // hand sorted and arranged; the other seats show backCounts backs.
    void ShowTributeSceneHands(const SceneHandLists& hands,
                               bool bTVWatcher,
                               const std::array<BYTE, 4>& backCounts);
    // The local chair's hand (of the game chair given; none for an unknown chair).
    void TakeSceneHand(const SceneHandLists& hands, WORD wChairID);
    // False, with a log line, when a hand the dialog takes is one no deal holds.
    bool CheckSceneHands(const SceneHandLists& hands, WORD wOwnChair, bool bAllSeats) const;
    void PlayLevelArrow();
    void ShowLayoutButton();
    void ShowTributeButtons();
    void OfferTribute();
    // The local player's turn: the frame to the front, the play, pass and hint buttons.
    void OfferTurn(bool bPassEnabled);
    void CloseScene(bool bHandRunning);
    bool RefuseScene(const std::string& why) const;
    void ShowTributeLines(const CMD_S_StatusPlay& scene);

    // Deal procedures (GameClientDlgDeal.cpp).
    bool StartHand(const CMD_S_GameStart& start);
    void StopFinishingSprites();
    void PlaySpriteAtSource(int nCartID);
    bool FinishDeal();
    void AbandonDeal(int nLine, const char* pszWhat);
    std::vector<CControlBase*> PausedButtons();

    // Play procedures (GameClientDlgPlay.cpp). Chairs are game chairs the handler checked.
    WORD SeatOfChair(WORD wChairID) const;
    WORD FrameOfChair(WORD wChairID) const;
    // One step of the deal the way the dispatch timer runs it.
    bool RunDispatchStep();
    // The table type of a play arriving on a table of previousType.
    CardType ClassifyTablePlay(const CCardList& play, CardType previousType);
    void StartPlayEffect(CardType type, WORD wSeat, std::size_t cardCount);
    // Removes a play from a hand on show; a card not found takes a blank instead.
    void RemoveShownCards(CCardList& hand, const CCardList& play) const;
    void RemoveShownCards(CCardListArray& columns, const CCardList& play) const;
    void TakePlayFromShownHands(WORD wOutUser, WORD wSeat, const CCardList& play);
    void WarnFewCards(WORD wSeat);
    void ShowSeatHand(WORD wOutUser, WORD wSeat, const CCardList& play);
    // The local hand in its current form holds no card.
    bool IsLocalHandEmpty() const;
    // A player (not a watcher, no trustee) whose chair has the turn.
    bool IsLocalTurn() const;
    void BeginLocalTurn(bool bPassEnabled);
    void HideTurnButtons();
    void EnableLastTurnButton();
    void ArmAutoPass();
    void StartTurnCountdown(WORD wChairID);
    void StopTurnCountdowns();

    // Action procedures (GameClientDlgActions.cpp).
    CCardList RaisedCardsByLogic() const;
    // The play's type for display: its best wild type, or its plain type.
    CardType DisplayType(const CCardList& sorted);
    void SendCardsCommand(WORD wSubCmd, const CCardList& cards);
    // Tells a TV table's watchers the raised cards when they changed.
    void ReportSelectionToWatchers();

    // Tribute procedures (GameClientDlgTribute.cpp). Chairs are game chairs the record check
    // let through.
    // The local hand in its current form, as one list sorted by logic value.
    CCardList LocalHandCards() const;
    // One card out of, or into, the local hand in its current form (both forms kept alike).
    void TakeFromLocalHand(int card);
    void PutIntoLocalHand(int card);
    // The local choice leaves the hand; false when the raised card is not where it should be.
    bool TakeChosenTributeCard(int card);
    // The local hand follows the server's card for the local chair; false when the hand does
    // not hold it.
    bool FollowServerTributeCard(DWORD dwServerCard);
    // A card leaves the giver's hand on show (the local hand only at nHandSize cards) or joins
    // the taker's.
    void TakeShownTributeCard(WORD wChairID, DWORD dwCard, int nHandSize);
    void GiveShownTributeCard(WORD wChairID, DWORD dwCard);
    void InsertTributeLine(bool bReturned, WORD wFrom, WORD wTo, DWORD dwCard);
    // The record with only the pairs taken (two at most, their cards deck cards, both users
    // known); nullopt, with a log line, when it must be refused.
    std::optional<CMD_S_PayTribute> CheckTributeRecord(const CMD_S_PayTribute& record) const;
    bool OnTributePaid(const CMD_S_PayTribute& record);
    bool OnTributeReturned(const CMD_S_PayTribute& record);

    // Hand procedures (GameClientDlgArrange.cpp).
    void SendArrangeCard(const HandMove& move);
    void LayoutReplayHands();
    // Loads the options, applies change and saves them (a failure is logged).
    void StoreOption(const std::function<void()>& change);

    // Replay recording procedures (GameClientDlgRecording.cpp).
    // The document being recorded while it takes actions (set and not finished), else null.
    CReplayDocument* RecordingDocument() const;
    void AddReplayAction(std::unique_ptr<CAction> action);
    // The policy of the hand's end: the look-on policy while watching, unless bSelfOnly.
    int ReplaySavePolicy(bool bSelfOnly) const;
    // Finishes the recording with the result and each chair's cards left; false when no
    // document takes it (none, detached or finished already).
    bool FinishReplay(bool bWin, const tagHandRemains& remains);
    // Policy 0 saves (the document, or every document when bAll), policy 1 asks.
    void SaveReplayByPolicy(int nPolicy, bool bAll);
    // Writes document, or every document when it is null, into the replay folder and says in
    // the chat what happened; the path gets a chat line of its own when bPathLine.
    void SaveReplay(const CReplayDocument* document, bool bPathLine);
    void ShowSaveReplayPrompt();
    // The saving answers of the prompt: lParam is the document asked about.
    void SaveAnsweredReplay(LPARAM lParam);
    std::string GetProfilePath() const;

    // Trustee procedures (GameClientDlgTrustee.cpp).
    void HideTrusteeButtons();
    // The local turn after a cancel: the turn's buttons enabled (and shown), the hint search.
    void ResumeTurnAfterTrustee(bool bShowButtons);

    // TV procedures (GameClientDlgTV.cpp). Seats are view seats.
    // A record's chair is one of the table's; otherwise a log line with the caller's place.
    bool IsRecordChair(const char* pszFunction, int nLine, WORD wChairID) const;
    // The table follows the players' hands: not a normal table, the column layout on.
    bool FollowsTVHands() const;
    // The seat's face-up hand as columns of equal cards, shown at once.
    void ShowSeatColumns(WORD wSeat);
    // Deals every seat its dealt cards up to cbCount (one per seat and tick on the timer).
    void DealTVCardsUpTo(BYTE cbCount);
    // The end of a watcher's deal: the counts shown, the tribute or the first turn's clock.
    void FinishTVDeal();

    // Viewer procedures (GameClientDlgViewer.cpp). Each action's procedure returns false when
    // the action names a seat, level or card the table has no place for (nothing changed).
    bool PlayReplayAction(const CAction& action);
    bool PlayReplayGameStart(const CActionGameStart& start);
    bool PlayReplayTribute(const replay::ActionTribute& tribute, bool bPay);
    bool PlayReplayDispatch(const CActionDispatch& dispatch);
    bool PlayReplayDiscard(const CActionDiscard& discard);
    bool PlayReplayPass(const CActionPass& pass);
    bool PlayReplayNewTurn(const CActionNewTurn& turn);
    bool PlayReplayRank(const CActionRank& rank);
    void FillReplayUsers(const CReplayDocument& document);
    void ShowReplayHand(WORD wSeat);
    void ClearReplayPiles();
    // A turn clock of the seat: its first clock of the hand runs 45 s.
    void SetReplayTurnClock(WORD wSeat, BYTE cbSeconds);
    void ClearReplayClocks();
    // The step buttons off and the clocks cleared: the end of the hand's actions.
    void StopReplayStepping();
    // Carries actions out without tribute animation and with the frame's sounds off.
    void RecreateReplay(const std::vector<CAction*>& actions);

    // Ends of a hand (GameClientDlgRoundEnd.cpp, GameClientDlgEnds.cpp,
    // GameClientDlgHandClose.cpp).
    void WriteSeriesWonLine(const CMD_S_GameEnd& record);
    void ShowEndPanel(const CMD_S_GameEnd& record);
    // An end's record as the handler reads it, its card counts clamped to 27 (with a log
    // line); nullopt, with the short-record line, when the bytes do not hold it.
    template <typename Record>
    std::optional<Record> ReadEndRecord(const char* pszFunction,
                                        const char* pszShortTest,
                                        const void* pData,
                                        WORD wDataSize) const;
    // The match and treasure ends' close: status GS_FREE, the hand closed on the table, and the
    // record's level board taken (in the local order) only when nobody fled.
    void CloseSeriesHand(const tagHandRemains& remains,
                         const tagLevelInfo& levelInfo,
                         WORD wFleeChair);
    // IDT_AUTO_READY for a player: readied 3 s later for the next hand of the series.
    void StartAutoReady();
    void ShowMatchPanel(const CMD_S_MatchEnd& record);
    void ShowTreasurePanel(const CMD_S_TreasureEnd& record);
    // The user record of a game chair (null for none); the nickname cut to 10 with the name cut
    // to 8 in brackets ("" for a chair without a user).
    const tagUserData* UserOfChair(WORD wChairID) const;
    std::string ChairDisplayName(WORD wChairID) const;

    // The shared ready-and-close rule of OnGameTimer's count-down panels.
    void ShowPanelCountdown(UINT nTimerID, UINT nSeconds);
    // The game chair whose seat-map entry is platform chair me; 0xFFFF when none.
    WORD ChairOfPlatformChair(const std::array<WORD, 4>& map, WORD me) const;
    void ClearShownLightCards();
    // The replay key of the process's command line (InitGameFrame step 15).
    void ApplyReplayCommandLine();
    // What a sound's file names depend on: the speaker of the chair and the table cards.
    SoundContext GetSoundContext(DWORD dwSoundID, WORD wChairID);

    // The audio back end, released first when the dialog goes and destroyed last.
    std::unique_ptr<platform::AudioService> m_pAudio;

    // ---- Members in their declared order (construction follows it) ----------------------
    std::string m_strChatText;
    CMorveltCardAnalyse m_GameLogic;
    CCardListArray m_HintCardList;
    int m_nHintIndex = 0;
    CGameClientView m_GameClientView;
    CGameOption m_GameOption;
    CCardListArray m_HandColumns;
    CCardList m_LastSelect;
    CCardList m_HandCardList;
    std::array<CCardList, 4> m_OutCardList;      // by game chair
    std::array<CCardList, 4> m_LastOutCardList;  // by game chair
    CCardList m_PartnerCardList;
    CCardList m_TurnCardList;
    DWORD m_cbTurnCardType = 0;  // a CardType
    std::array<DWORD, 4> m_dwTributeCard{};
    std::array<WORD, 4> m_wTributeTarget{};
    std::array<WORD, 4> m_wSeatMap{0, 1, 2, 3};  // game chair to platform chair
    std::array<WORD, 4> m_wChangedSeat{INVALID_CHAIR, INVALID_CHAIR, INVALID_CHAIR, INVALID_CHAIR};
    WORD m_wMeChairID = INVALID_CHAIR;  // the local game chair
    std::string m_strNoticeText;
    BYTE m_cbLightCardTick = 0;
    DWORD m_dwLayoutMode = 0;  // 0 classic, 1 columns
    WORD m_wCurrentUser = INVALID_CHAIR;
    BYTE m_cbSortType = 0;
    WORD m_wTrustCount = 0;
    BYTE m_cbDispatchCount = kFullDealCount;
    CCardList m_DispatchCardList;
    int m_nReadyCount = 0;
    CMD_S_GameStart m_GameStartData;
    std::map<CardType, CCardListArray> m_TypeCandidates;
    std::map<CardType, int> m_TypeCycleIndex;
    // The levels the workers' snapshots take; each search runs on an engine of its worker.
    CMorveltCardAnalyse m_HintLogic;
    CMorveltCardAnalyse m_TypeLogic;
    // The document being recorded; the replay manager owns it.
    CReplayDocument* m_pReplayDocument = nullptr;
    // The document open in the viewer, owned here (a second member: recording and viewing
    // never share one pointer).
    std::unique_ptr<CReplayDocument> m_pViewerDocument;
    // The recording's game-start action; it belongs to m_pReplayDocument.
    CAction* m_pActionGameStart = nullptr;
    CSaveReplayPromptDlg m_SaveReplayPromptDlg;
    BYTE m_bSceneReceived = 0;
    CStatusLog m_StatusLog;
    std::array<CCardList, 4> m_ReplayCardList;  // by view seat
    BYTE m_bReplayAnimate = 0;
    BYTE m_bVoiceOn = 0;
    BYTE m_bEffectOn = 0;
    BYTE m_bMusicOn = 0;
    int m_nSaveSelfType = 0;  // 0 save, 1 ask, 2 never
    int m_nSaveLookonType = 0;
    std::string m_strReplayPath;
    int m_nReplayDispatchCount = 0;
    BYTE m_bRemberMode = 0;
    BYTE m_bAllowLookon = 0;
    std::array<CCardList, 4> m_SeatDealtList;     // by view seat
    std::array<CCardList, 4> m_SeatCardList;      // by view seat
    std::array<CCardListArray, 4> m_SeatColumns;  // by view seat
    std::array<BYTE, 4> m_bCardAlarm{};           // by view seat
    tagLevelInfo m_LevelInfo;
    tagLevelRule m_LevelRule;
    tagTrusteeState m_TrusteeState;
    DWORD m_dwTableMode = TABLE_MODE_NORMAL;
    DWORD m_dwTableMode2 = 0;
    std::string m_strSoundPath;
    // Start-up: whether StartSound has run.
    bool m_bSoundStarted = false;
    platform::AudioStream m_hBackMusic = 0;
    platform::AudioStream m_hSound = 0;
    // Opens each sound and frees the finished ones; the draws of the random call-outs.
    client::SoundPlayer m_SoundPlayer;
    std::minstd_rand m_SoundRandom;
    std::array<DWORD, kGameTimerIds> m_dwTimerElapse{};
    std::array<BYTE, 4> m_bSeatHasPlayed{};  // by frame chair
    BYTE m_bGameTimerOn = 1;
    BYTE m_bShowPelmoIntro = 1;
    BYTE m_bScoreTooLow = 0;

    // What the replay key of the command line named (InitGameFrame step 15).
    std::string m_strRequestedReplay;

    // ---- Replay viewer members ----------------------------------------------------------
    // The players of the open file by view seat, as the view draws them.
    std::array<tagUserData, 4> m_ReplayUsers{};
    // The wheel's part of a notch not yet turned into a move.
    WheelNotches m_WheelNotches;
    // The random cards of the light-card draw.
    std::minstd_rand m_LightCardRandom{std::random_device{}()};

    // Tribute: the card the local player paid or returned, until the server's record of that
    // phase has been handled.
    DWORD m_dwTributeChoice = 0;

    // ---- Search workers (declared last: destroyed, and so joined, first) -----------------
    // What both searches read of the hand and the table, with the level of levelSource.
    SearchSnapshot TakeSearchSnapshot(const CMorveltCardAnalyse& levelSource) const;
    SearchPostTarget WorkerPostTarget(UINT message) const;
    // Takes a hint result that was published, posted or not.
    void TakeHintResult();
    SearchWorker m_HintWorker;
    SearchWorker m_TypeWorker;
};
