#pragma once
// A game dialog in a test: a headless host, the fake frame with four players, a recording audio
// back end and one sandbox folder that is both the resource folder (the log file, pictures) and
// the configuration folder (layout, sprite and options files). The options file says: layout
// remembered, no save prompt, sound off.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "client/GameClientDlg.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/system/Log.h"
#include "platform/testing/FakeGameFrame.h"
#include "platform/windowing/HeadlessHost.h"
#include "support/TempFolder.h"
#include "tests/client/RecordBuilder.h"
#include "tests/client/SandboxOptions.h"

// Sets the hand and room state the scenes would set, for tests of the parts that read it.
struct GameClientDlgTestAccess {
    static void SetMeChair(CGameClientDlg& d, WORD chair) { d.m_wMeChairID = chair; }
    static void SetCurrentUser(CGameClientDlg& d, WORD chair) { d.m_wCurrentUser = chair; }
    static void SetSeatMap(CGameClientDlg& d, std::array<WORD, 4> map) { d.m_wSeatMap = map; }
    static void SetTableMode(CGameClientDlg& d, DWORD mode) { d.m_dwTableMode = mode; }
    static void SetTimerElapse(CGameClientDlg& d, WORD id, DWORD ms) { d.m_dwTimerElapse[id] = ms; }
    static void SetGameTimerOn(CGameClientDlg& d, bool on) { d.m_bGameTimerOn = on ? 1 : 0; }
    static void SetLevels(CGameClientDlg& d, DWORD rule, DWORD end, DWORD level0, DWORD level1) {
        d.m_LevelRule.bEnabled = rule;
        d.m_LevelRule.dwEndLevel = end;
        d.m_LevelInfo.dwTeamLevel = {level0, level1};
    }
    static const std::array<BYTE, 4>& SeatHasPlayed(const CGameClientDlg& d) {
        return d.m_bSeatHasPlayed;
    }
    static CCardList& HandCardList(CGameClientDlg& d) { return d.m_HandCardList; }
    // The local flat hand, shown in the hand control.
    static void SetHand(CGameClientDlg& d, const CCardList& cards) {
        d.m_HandCardList = cards;
        d.m_GameLogic.SortByLogicValue(d.m_HandCardList);
        d.ShowHandCards();
    }
    static const CCardList& TurnCards(const CGameClientDlg& d) { return d.m_TurnCardList; }
    static DWORD TurnType(const CGameClientDlg& d) { return d.m_cbTurnCardType; }
    static const std::array<CCardList, 4>& OutCards(const CGameClientDlg& d) {
        return d.m_OutCardList;
    }
    static const std::array<CCardList, 4>& LastOutCards(const CGameClientDlg& d) {
        return d.m_LastOutCardList;
    }
    static void SetDispatchCount(CGameClientDlg& d, BYTE count) { d.m_cbDispatchCount = count; }
    static void SetPartnerCards(CGameClientDlg& d, const CCardList& cards) {
        d.m_PartnerCardList = cards;
    }
    static void SetLevel(CGameClientDlg& d, BYTE level) { d.SetEnginesLevel(level); }
    static LRESULT Send(CGameClientDlg& d, UINT msg, WPARAM w = 0, LPARAM l = 0) {
        return d.WindowProc(msg, w, l);
    }
    // The play on the table, sorted as the dialog holds it.
    static void SetTable(CGameClientDlg& d, const CCardList& cards, CardType type) {
        d.m_TurnCardList = cards;
        d.m_GameLogic.SortByLogicValue(d.m_TurnCardList);
        d.m_cbTurnCardType = static_cast<DWORD>(type);
    }
    // Sound and options.
    static void SetSoundOptions(CGameClientDlg& d, bool voice, bool effect, bool music) {
        d.m_bVoiceOn = voice ? 1 : 0;
        d.m_bEffectOn = effect ? 1 : 0;
        d.m_bMusicOn = music ? 1 : 0;
    }
    static platform::AudioStream LastSound(const CGameClientDlg& d) { return d.m_hSound; }
    static std::size_t LiveSounds(const CGameClientDlg& d) { return d.m_SoundPlayer.LiveStreams(); }
    static BYTE VoiceOn(const CGameClientDlg& d) { return d.m_bVoiceOn; }
    static BYTE MusicOn(const CGameClientDlg& d) { return d.m_bMusicOn; }
    static int SaveSelfType(const CGameClientDlg& d) { return d.m_nSaveSelfType; }

    // Replay recording and saving.
    static CReplayDocument* ReplayDocument(const CGameClientDlg& d) { return d.m_pReplayDocument; }
    static const CAction* ReplayStartAction(const CGameClientDlg& d) {
        return d.m_pActionGameStart;
    }
    static CSaveReplayPromptDlg& SavePrompt(CGameClientDlg& d) { return d.m_SaveReplayPromptDlg; }
    static int SaveLookonType(const CGameClientDlg& d) { return d.m_nSaveLookonType; }
    static void SetSavePolicies(CGameClientDlg& d, int self, int lookon) {
        d.m_nSaveSelfType = self;
        d.m_nSaveLookonType = lookon;
    }
    static void SetReplayPath(CGameClientDlg& d, const std::string& path) {
        d.m_strReplayPath = path;
    }
    static void SaveReplayByPolicy(CGameClientDlg& d, int policy, bool all) {
        d.SaveReplayByPolicy(policy, all);
    }

    // Trustee and TV tables.
    static WORD TrustCount(const CGameClientDlg& d) { return d.m_wTrustCount; }
    static void SetLayoutMode(CGameClientDlg& d, DWORD mode) { d.m_dwLayoutMode = mode; }

    // Replay viewer.
    static bool OpenReplay(CGameClientDlg& d, const std::string& path) {
        return d.OpenReplayFile(path);
    }
    static const std::array<CCardList, 4>& ReplayHands(const CGameClientDlg& d) {
        return d.m_ReplayCardList;
    }
    static int ReplayDispatchCount(const CGameClientDlg& d) { return d.m_nReplayDispatchCount; }
    static const CReplayDocument* ViewerDocument(const CGameClientDlg& d) {
        return d.m_pViewerDocument.get();
    }

    // Tribute: a TV watcher's face-up columns of a view seat.
    static CCardListArray& SeatColumns(CGameClientDlg& d, WORD seat) {
        return d.m_SeatColumns[seat];
    }

    // ---- Search workers ---------------------------------------------------------------
    static SearchWorker& HintWorker(CGameClientDlg& d) { return d.m_HintWorker; }
    static SearchWorker& TypeWorker(CGameClientDlg& d) { return d.m_TypeWorker; }
    static const CCardListArray& Hints(const CGameClientDlg& d) { return d.m_HintCardList; }
    static int HintIndex(const CGameClientDlg& d) { return d.m_nHintIndex; }
    static const std::map<CardType, CCardListArray>& TypeCandidates(const CGameClientDlg& d) {
        return d.m_TypeCandidates;
    }
    static void StartHintSearch(CGameClientDlg& d) { d.StartHintSearch(); }
    static void StartTypeSearch(CGameClientDlg& d) { d.StartTypeSearch(); }
    static void WaitTypeSearch(CGameClientDlg& d) { d.WaitTypeSearch(); }
    static void SetColumnLayout(CGameClientDlg& d) {
        d.m_dwLayoutMode = ColumnLayout;
        d.m_HandColumns = BuildHandColumns(d.m_GameLogic, d.m_HandCardList);
        d.m_HandCardList.clear();  // stale in the column layout
        d.GetView().m_HandCardControl.SetColumnMode(true);
        d.ShowHandCards();
    }
};

class DialogHarness {
public:
    // me: the local platform chair (0xFFFF: a frame that knows no local user). firstFrame:
    // the table's first frame is painted and shown (else the test shows it).
    explicit DialogHarness(WORD me = 1,
                           bool watcher = false,
                           const std::string& options = kSandboxOptions,
                           bool firstFrame = true) {
        for (const char* name :
             {"viewConfig.xml", "viewConfig_varlo.xml", "viewConfig_Pelmo.xml", "cartConfig.xml"}) {
            std::filesystem::copy_file(std::filesystem::path(MORVELT_RESOURCE_DIR) / name,
                                       folder / name);
        }
        WriteFile("gameConfig.xml", options);
        ::setenv("MORVELT_RESOURCES", folder.Path().c_str(), 1);
        auto recording = std::make_unique<platform::RecordingAudio>();
        audio = recording.get();
        dialog = std::make_unique<CGameClientDlg>(std::move(recording));
        dialog->GetView().SetConfigFolder(folder.Path());
        if (me < GAME_PLAYER)
            frame.SeatFourPlayers(me, watcher);
        opened = frame.Open(*dialog);
        // The first frame, as the desktop host shows it: the sound starts after it.
        if (firstFrame) {
            host.PaintNow();
            host.DrainPosted();
        }
        frame.ClearRecords();
        ClearLog();
    }
    ~DialogHarness() {
        dialog.reset();
        ::unsetenv("MORVELT_RESOURCES");
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The log lines since the last ClearLog, each without its source line number
    // ("function\tmessage").
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        if (!capture)
            return lines;
        const std::vector<std::string>& all = capture->Lines();
        for (std::size_t i = m_logStart; i < all.size(); ++i) {
            std::string line = all[i];
            const std::size_t first = line.find('\t');
            const std::size_t second = line.find('\t', first + 1);
            if (first != std::string::npos && second != std::string::npos)
                line.erase(first, second - first);
            lines.push_back(line);
        }
        return lines;
    }
    void ClearLog() { m_logStart = capture ? capture->Lines().size() : 0; }

    bool Message(WORD sub, const std::vector<BYTE>& bytes) {
        return frame.DeliverGameMessage(sub, bytes);
    }
    // Any scene, so that the gate is open (the free scene's body is not the point).
    void OpenGate() {
        frame.DeliverScene(GS_FREE, std::vector<BYTE>(392, 0));
        frame.ClearRecords();
        ClearLog();
    }

    using Access = GameClientDlgTestAccess;

    TempFolder folder;
    // The log lines go here instead of stderr and Morvelt.log; reset it to see the file.
    std::optional<platform::LogCapture> capture{std::in_place};
    platform::HeadlessHost host;
    platform::FakeGameFrame frame;
    platform::RecordingAudio* audio = nullptr;
    std::unique_ptr<CGameClientDlg> dialog;
    bool opened = false;

private:
    std::size_t m_logStart = 0;
};
