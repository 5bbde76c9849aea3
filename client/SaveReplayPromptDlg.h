#pragma once
// CSaveReplayPromptDlg: the small modeless dialog that asks after a hand whether to save its
// replay. The game dialog creates it once, as its owner, and then only shows and hides it. Its
// cancel button counts down from 15 and the prompt cancels itself at the end; OK posts the chosen
// answer to the main window: WM_SAVE_REPLAY_ALWAYS or WM_SAVE_REPLAY_ONCE with the document
// asked about, WM_SAVE_REPLAY_NEVER with 0. Where the player left the prompt is kept in the
// profile (section "GameOption", keys "ReplayPromptDlgPosX" and "ReplayPromptDlgPosY").

#include <string>

#include "platform/windowing/PushButton.h"
#include "platform/windowing/SkinDialog.h"
#include "replay/SavePrompt.h"

class CReplayDocument;

inline constexpr UINT IDD_SAVE_REPLAY_PROMPT = 259;
inline constexpr int IDC_SAVE_REPLAY_ALWAYS = 1019;  // save, and always save from now on
inline constexpr int IDC_SAVE_REPLAY_ONCE = 1020;    // save, and ask again next time
inline constexpr int IDC_SAVE_REPLAY_NEVER = 1021;   // do not save, and never ask again
inline constexpr UINT IDT_PROMPT_COUNTDOWN = 1;
inline constexpr UINT kPromptCountDownMs = 1000;

// The prompt's layout: its size, font and controls in dialog units.
platform::DialogTemplate SaveReplayPromptTemplate();

class CSaveReplayPromptDlg : public CSkinDialog {
public:
    static constexpr const char* kProfileSection = "GameOption";
    static constexpr const char* kPosXKey = "ReplayPromptDlgPosX";
    static constexpr const char* kPosYKey = "ReplayPromptDlgPosY";

    CSaveReplayPromptDlg();
    ~CSaveReplayPromptDlg() override;

    // The profile file the position is kept in.
    void SetProfilePath(std::string path) { m_strProfilePath = std::move(path); }
    void SetDocument(CReplayDocument* document) { m_pDocument = document; }
    CReplayDocument* GetDocument() const { return m_pDocument; }
    // The number the cancel button shows next.
    int GetCountDown() const { return m_nCountDown.Value(); }

    // SW_SHOW restarts the count-down and places the window before it shows it; any other
    // command only passes on.
    bool ShowWindow(int cmdShow) override;
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT nIDEvent);
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void PlaceWindow();
    // Hides the prompt, stops the count-down, forgets the document and keeps the position.
    void Close();

    CPushButton m_btSaveAlways;
    CPushButton m_btSaveOnce;
    CPushButton m_btSaveNever;
    CPushButton m_btOK;
    CPushButton m_btCancel;
    replay::PromptCountDown m_nCountDown;
    CReplayDocument* m_pDocument = nullptr;
    std::string m_strProfilePath;
};
