#pragma once
// CGameOption: the holder of the player's options, read from and written to gameConfig.xml in
// the configuration folder, and the options dialog that edits them. The game dialog embeds one,
// loads it at start-up and copies what it needs; whoever changes one option reloads the file,
// changes the value and saves. The dialog's part is GameOptionDialog.cpp.
//
// The file: an element KindID with Value 107 holding the sections SoundSet, VoiceSet,
// DirectionSet, OtherSet, CardMode and ReplaySet in this order, each option a child element
// whose attribute Value holds it. Elements are looked up in that order, each after the one
// before. Saving writes only into elements the file has and keeps everything else as it was.

#include <string>

#include "platform/system/Types.h"
#include "platform/windowing/SkinDialog.h"

class CMarkup;

class CGameOption : public CSkinDialog {
public:
    static constexpr const char* kFileName = "gameConfig.xml";
    static constexpr int kKindID = 107;

    CGameOption();

    // The folder holding gameConfig.xml (with or without a trailing separator); the file's
    // path becomes folder + "gameConfig.xml" and the default replay folder folder + "replay".
    void SetConfigFolder(const std::string& folder);
    const std::string& GetConfigPath() const { return m_strConfigPath; }

    // Reads the file into the fields. A missing or broken file leaves the fields as they were
    // and answers true (with a log line); a KindID other than 107 answers false.
    [[nodiscard]] bool LoadConfig();
    // Writes the fields into the elements the file has. False, and nothing written, when the
    // file cannot be loaded, its KindID is not 107 or the save fails.
    [[nodiscard]] bool SaveConfig() const;

    // The dialog: its start sets the controls from the file, OK reads them back and saves.
    bool OnInitDialog() override;
    void OnOK() override;
    // The two browse buttons: the replay folder (1017) and the hidden music file (1009).
    void OnBrowseReplayPath();
    void OnBrowseBGM();
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Whether the last OK could write the file (it is never created, only rewritten).
    bool WasSaved() const { return m_bSaved; }

    // Options, in the order of their defaults.
    BYTE m_bRemberMode = 1;       // CardMode / RemberMode
    BYTE m_cbCurrentMode = 1;     // CardMode / CurrentMode: 0 classic, 1 columns
    BYTE m_cbCurCardRule = 1;     // CardMode / CurCardRule: sort order of the classic layout
    BYTE m_bSoundEffect = 0;      // SoundSet / SoundEffect: voice call-outs
    BYTE m_bCartEffect = 1;       // SoundSet / CartEffect: effect sounds
    BYTE m_bBGM = 1;              // SoundSet / BGM
    BYTE m_bLookOn = 1;           // OtherSet / LookOn: watchers allowed
    std::string m_strDIYBGMPath;  // SoundSet / DIYBGMPath: kept and written back
    std::string m_strReplayPath;  // ReplaySet / Path
    int m_nVoiceMode = 0;         // VoiceSet / Mode: kept and written back
    WORD m_wDirectionMode = 0;    // DirectionSet / Mode: 0 counter-clockwise, 1 clockwise
    int m_nReplayPlayer = 2;      // ReplaySet / Player: 0 save, 1 ask, 2 never
    int m_nReplayLookOn = 2;      // ReplaySet / LookOn

private:
    enum class Document { Open, Unreadable, WrongKind };
    // Loads the file and checks its KindID; when open the cursor is inside KindID (or at the
    // top level when the file has none).
    [[nodiscard]] Document OpenDocument(CMarkup& xml, bool logMissing) const;
    // The options by their place in the file's lookup order.
    std::string* TextField(int index);
    int GetNumber(int index) const;
    void SetNumber(int index, int value);

    std::string m_strConfigFolder;
    std::string m_strConfigPath;
    bool m_bSaved = false;
};
