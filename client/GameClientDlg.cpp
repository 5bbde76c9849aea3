// Construction, destruction, the resets, InitGameFrame, the message map and the log file.

#include "client/GameClientDlg.h"

#include "client/HandSearches.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/frame/GameFrameApp.h"
#include "platform/system/Log.h"
#include "platform/system/Paths.h"
#include "platform/system/TextCut.h"
#include "platform/windowing/SkinSplitter.h"
#include "replay/ReplayDocument.h"
#include "view/GameMessages.h"

namespace {

constexpr const char* kWindowTitle = "Morvelt游戏";
constexpr const char* kLogFileName = "Morvelt.log";
constexpr int kShowMaximized = 3;
constexpr UINT kIconResource = 128;
constexpr std::size_t kLogLineBytes = 127;

// A back end that has no device: every call is harmless and plays nothing.
std::unique_ptr<platform::AudioService> SilentAudio() {
    auto audio = std::make_unique<platform::RecordingAudio>();
    audio->SetNoDevice(true);
    return audio;
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list, so m_pAudio must
// stay declared before m_SoundPlayer, whose initialiser dereferences it. A null argument is
// replaced by the silent back end first, which keeps that dereference and the Shutdown call in the
// destructor valid without a null check. The base class gets the view's address before the view is
// constructed, so it can keep the pointer but must not call through it yet.
CGameClientDlg::CGameClientDlg(std::unique_ptr<platform::AudioService> audio)
    : CGameFrameDlg(&m_GameClientView),
      m_pAudio(audio ? std::move(audio) : SilentAudio()),
      m_SoundPlayer(*m_pAudio, [](const std::string& line) { platform::Log(line); }),
      m_SoundRandom(std::random_device{}()),
      m_HintWorker(1, SearchHintCards),
      m_TypeWorker(kQuickTypes.size(), SearchTypeCandidates) {
    // The log sink appends every line to Morvelt.log in the resource folder, opening and
    // closing the file for each line.
    if (const std::string log = CGameClientView::GetResourcePath(kLogFileName); !log.empty())
        platform::SetLogFile(log);
    // ResetGameData does not touch the fields assigned after it, so later resets leave the ready
    // count and the sound switches as they are.
    ResetGameData();
    m_pReplayDocument = nullptr;
    m_bSceneReceived = 0;
    m_StatusLog.IniStatus(0);
    m_bShowPelmoIntro = 1;
    m_bGameTimerOn = 1;
    // The three sound switches stay off until InitGameFrame copies the saved options into them.
    m_bMusicOn = 0;
    m_bVoiceOn = 0;
    m_bEffectOn = 0;
    m_bScoreTooLow = 0;
    m_nReadyCount = 0;
}

CGameClientDlg::~CGameClientDlg() {
    // A running worker would use the members about to go.
    StopWorkers();
    // Audio first, then the members in reverse order of declaration.
    m_pAudio->Shutdown();
}

// Puts the data of a hand back to its starting values; the constructor and ResetGameFrame share
// it. It stops no timer and redraws nothing, which is why ResetGameFrame does both itself. The
// options and the seat map are left alone.
void CGameClientDlg::ResetGameData() {
    // Neither chair is known after a reset, so both need a check against INVALID_CHAIR before they
    // index a per-seat array.
    m_wCurrentUser = INVALID_CHAIR;
    m_wMeChairID = INVALID_CHAIR;
    m_nHintIndex = 0;
    m_cbSortType = 0;
    m_cbTurnCardType = 0;
    m_TurnCardList.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        m_OutCardList[i].clear();
        m_LastOutCardList[i].clear();
        m_SeatDealtList[i].clear();
    }
    m_cbDispatchCount = kFullDealCount;
    m_DispatchCardList.clear();
    m_bSeatHasPlayed.fill(0);
    m_GameStartData = CMD_S_GameStart{};
    m_wTrustCount = 0;
    // The layout mode and the hand control's column mode are reset as a pair; changing one alone
    // would leave the dialog and the view disagreeing.
    m_dwLayoutMode = 0;
    m_GameClientView.m_HandCardControl.SetColumnMode(false);
}

// The data is cleared before the view is reset and updated, so the final update comes when the old
// hand's cards are already gone from the lists.
void CGameClientDlg::ResetGameFrame() {
    ResetGameData();
    KillGameTimer(GT_ALL);
    m_GameClientView.ResetTableView();
    m_GameClientView.UpdateGameView(nullptr);
}

// Start-up in a fixed order: options are loaded before the layout and seat direction that depend
// on them, and the command line comes last. The result is true on every path, and a missing
// application object only skips or replaces the steps that need it.
bool CGameClientDlg::InitGameFrame() {
    CGameFrameApp* app = AfxGetGameFrameApp();

    // 1-3: the window.
    SetWindowText(kWindowTitle);
    if (app != nullptr)
        app->m_nCmdShow = kShowMaximized;
    // Without an application object the resource number itself is passed on as the icon handle.
    const HICON icon = app != nullptr ? app->LoadIcon(kIconResource) : kIconResource;
    SetIcon(icon, true);
    SetIcon(icon, false);

    // 4-6: sound and the looping music, opened once the first frame is shown (StartSound):
    // opening the device can take longer than everything else before that frame.
    m_strSoundPath = platform::JoinPath(m_GameClientView.GetConfigFolder(), "sound\\");

    // 7: the options.
    m_GameOption.SetConfigFolder(m_GameClientView.GetConfigFolder());
    // A failed load is logged but does not stop the start; the copies below then take whatever
    // m_GameOption holds.
    if (!m_GameOption.LoadConfig())
        WriteLog("CGameClientDlg::InitGameFrame", __LINE__, "LoadConfig");
    m_nSaveSelfType = m_GameOption.m_nReplayPlayer;
    m_nSaveLookonType = m_GameOption.m_nReplayLookOn;
    m_strReplayPath = m_GameOption.m_strReplayPath;
    m_bVoiceOn = m_GameOption.m_bSoundEffect;
    m_bEffectOn = m_GameOption.m_bCartEffect;
    m_bMusicOn = m_GameOption.m_bBGM;
    m_bRemberMode = m_GameOption.m_bRemberMode;
    m_bAllowLookon = m_GameOption.m_bLookOn;
    // Only mode 0 takes over the saved card rule. With mode 0 and rule 2 the sort type becomes 2;
    // with mode 1 and rule 2 it keeps its earlier value, which the constructor's reset made 0.
    if (m_GameOption.m_cbCurrentMode == 0)
        m_cbSortType = m_GameOption.m_cbCurCardRule;

    // 8-10: the remembered layout, the seat direction (the music: StartSound).
    OnChangeMode(m_GameOption.m_cbCurrentMode, 0);
    m_GameClientView.SetSeatDirection(m_GameOption.m_wDirectionMode);

    // 11-13: seats, engines, warnings.
    for (WORD i = 0; i < 4; ++i)
        m_wSeatMap[i] = i;
    m_GameLogic.Init();
    m_TypeLogic.Init();
    m_HintLogic.Init();
    m_bCardAlarm.fill(0);

    // 14-15: the command line.
    m_GameClientView.ApplyCommandLine(app != nullptr ? app->m_lpCmdLine : "");
    // This step can open a replay at once, so it has to follow the options, the seat map and the
    // logic objects.
    ApplyReplayCommandLine();
    return true;
}

void CGameClientDlg::OnFirstFrameShown() {
    StartSound();
}

// Looks for replay="path" in the full command line and opens that file. A line without arguments,
// without the key or without the closing quote opens nothing.
void CGameClientDlg::ApplyReplayCommandLine() {
    const CGameFrameApp* app = AfxGetGameFrameApp();
    if (app == nullptr)
        return;
    const std::string& line = app->GetFullCommandLine();
    const std::string& exe = app->GetExePath();
    CSkinSplitter splitter;
    // The search starts at the length of the executable's path, so blanks inside a folder name are
    // not taken for the start of the arguments. If the line is shorter than the path, find returns
    // npos, which counts as no arguments.
    const std::size_t blank = line.find(' ', exe.size());
    // The second test covers a line that ends in its only blank, where nothing follows it.
    if (blank == std::string::npos || blank + 1 >= line.size()) {
        splitter.ShowButton(true);
        return;
    }
    // Off while the arguments are handled; the call at the end turns it on again whether or not a
    // replay was found.
    splitter.ShowButton(false);
    static constexpr std::string_view kKey = "replay=\"";
    if (const std::size_t key = line.find(kKey); key != std::string::npos) {
        // For app replay="a b.rep" the key is found at 4 and is 8 long, so the path starts at 12,
        // the closing quote is at 19 and 7 characters are taken. The quotes are what allow blanks
        // in the path.
        const std::size_t start = key + kKey.size();
        if (const std::size_t end = line.find('"', start); end != std::string::npos) {
            // These buttons are hidden before the replay opens, and this function does not show
            // them again if opening fails.
            for (CUIButton* button :
                 {&m_GameClientView.m_btThree2, &m_GameClientView.m_btThreeLine,
                  &m_GameClientView.m_btDoubleLine, &m_GameClientView.m_btBomb,
                  &m_GameClientView.m_btSingleLine, &m_GameClientView.m_btQuarte})
                button->SetVisible(false);
            m_strRequestedReplay = line.substr(start, end - start);
            // The result is dropped on purpose: start-up goes on even when the replay cannot be
            // opened.
            static_cast<void>(OpenReplayFile(m_strRequestedReplay));
        }
    }
    splitter.ShowButton(true);
}

// Hands each game message to its handler and returns the handler's result. A message without a
// case here goes to the frame, so a new WM_ constant has no effect in the dialog until it gets
// one.
LRESULT CGameClientDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_START:
            return OnStart(wParam, lParam);
        case WM_OUT_CARD:
            return OnOutCard(wParam, lParam);
        case WM_PASS_CARD:
            return OnPassCard(wParam, lParam);
        case WM_PAY_TRIBUTE:
            return OnPayTribute(wParam, lParam);
        case WM_SORT_CARD:
            return OnSortCard(wParam, lParam);
        case WM_TRUST:
            return OnTrust(wParam, lParam);
        case WM_AUTO_OUT:
            return OnAutoOut(wParam, lParam);
        case WM_LAST_TURN:
            return OnLastTurn(wParam, lParam);
        case WM_SELECT_CHANGE:
            return OnSelectChange(wParam, lParam);
        case WM_SELECT_TYPE:
            return OnSelectType(wParam, lParam);
        case WM_TRIBUTE_FINISH:
            return OnTributeFinish(wParam, lParam);
        case WM_MOVE_CARD:
            return OnMoveCard(wParam, lParam);
        case WM_SHIFT_CARD:
            return OnShiftCard(wParam, lParam);
        case WM_CONTINUE_GAME:
            return OnContinueGame(wParam, lParam);
        case WM_REPLAY_RESTART:
            return OnReplayRestart(wParam, lParam);
        case WM_REPLAY_PAUSE:
            return OnReplayPause(wParam, lParam);
        case WM_REPLAY_PREV:
            return OnReplayPrev(wParam, lParam);
        case WM_REPLAY_NEXT:
            return OnReplayNext(wParam, lParam);
        case WM_REPLAY_OPEN:
            return OnReplayOpen(wParam, lParam);
        case WM_REPLAY_PLAY:
            return OnReplayPlay(wParam, lParam);
        case WM_REPLAY_OPEN_FAILED:
            return OnReplayOpenFailed(wParam, lParam);
        case WM_CHANGE_MODE:
            return OnChangeMode(wParam, lParam);
        case WM_CARD_LBUTTONUP:
            return OnCardLButtonUp(wParam, lParam);
        case WM_CARD_RBUTTONUP:
            return OnCardRButtonUp(wParam, lParam);
        case WM_SAVE_REPLAY_ALWAYS:
            return OnSaveReplayAlways(wParam, lParam);
        case WM_SAVE_REPLAY_ONCE:
            return OnSaveReplayOnce(wParam, lParam);
        case WM_SAVE_REPLAY_NEVER:
            return OnSaveReplayNever(wParam, lParam);
        case WM_HINT_RESULT:
            return OnHintResult(wParam, lParam);
        case WM_TYPE_RESULT:
            return OnTypeResult(wParam, lParam);
        case WM_LOW_SCORE_NOTICE:
            return OnLowScoreNotice(wParam, lParam);
        // wParam carries the timer's id. OnTimer's result is not used, so 0 is returned, and the
        // message does not go on to the frame's WindowProc.
        case WM_TIMER:
            OnTimer(static_cast<UINT>(wParam));
            return 0;
        default:
            // WM_CLOSE takes the frame's close path, WM_SIZE fits the view.
            return CGameFrameDlg::WindowProc(msg, wParam, lParam);
    }
}

void CGameClientDlg::WriteLog(const std::string& line) const {
    // A log line holds at most 127 bytes, cut where a character ends.
    platform::Log(platform::CutAtCharBoundary(line, kLogLineBytes));
}

// Joins function, line number and message with tabs, then uses the overload above, so the prefix
// counts towards the 127 bytes. "CGameClientDlg::InitGameFrame" with a three-digit line number and
// two tabs takes 34 bytes and leaves 93 for the message; a longer message loses its end.
void CGameClientDlg::WriteLog(const char* function, int line, const std::string& message) const {
    WriteLog(std::string(function) + '\t' + std::to_string(line) + '\t' + message);
}
