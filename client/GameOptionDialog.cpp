// The options dialog's part of CGameOption: the controls set from the file at the dialog's
// start, read back and saved on OK, and the two browse buttons.

#include <initializer_list>

#include "client/GameOption.h"
#include "client/GameOptionTemplate.h"
#include "platform/system/Log.h"
#include "platform/windowing/HostDialogs.h"
#include "platform/windowing/Messages.h"

namespace {

// Checks one radio button of a group and clears the others.
void SelectRadio(CSkinDialog& dialog, std::initializer_list<int> group, int selected) {
    // Each button is set explicitly, so the group ends with exactly one checked whatever its state
    // was before. An id outside the group would clear them all.
    for (int id : group)
        dialog.CheckDlgButton(id, id == selected ? BST_CHECKED : BST_UNCHECKED);
}

// A save policy's radio button: "auto" for 0, "never" for 2, "ask" for anything else.
int PolicyButton(int policy, int autoId, int promptId, int neverId) {
    // The middle button also takes values outside 0-2, so the group never opens without a choice.
    return policy == 0 ? autoId : policy == 2 ? neverId : promptId;
}

// A save policy from its radio buttons: 0 for "auto", 2 for "never", else 1.
int PolicyFromButtons(const CSkinDialog& dialog, int autoId, int neverId) {
    // If neither button is checked the answer is 1, so the "ask" button needs no query of its own.
    // PolicyButton maps the result back to the same button.
    if (dialog.IsDlgButtonChecked(autoId) != 0)
        return 0;
    return dialog.IsDlgButtonChecked(neverId) != 0 ? 2 : 1;
}

void Check(CSkinDialog& dialog, int id, BYTE flag) {
    dialog.CheckDlgButton(id, flag != 0 ? BST_CHECKED : BST_UNCHECKED);
}

BYTE Checked(const CSkinDialog& dialog, int id) {
    return dialog.IsDlgButtonChecked(id) != 0 ? 1 : 0;
}

}  // namespace

// Reloads the file first, so the controls show what is stored rather than what the members held.
// If the load fails, the members keep their values and are shown instead.
bool CGameOption::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    SetWindowText("游戏配置");
    if (!LoadConfig())
        platform::Log("CGameOption: the options dialog shows the values in use");
    Check(*this, IDC_OPTION_SOUND_EFFECT, m_bSoundEffect);
    Check(*this, IDC_OPTION_CART_EFFECT, m_bCartEffect);
    Check(*this, IDC_OPTION_BGM, m_bBGM);
    Check(*this, IDC_OPTION_LOOK_ON, m_bLookOn);
    SelectRadio(*this, {IDC_OPTION_ANTICLOCKWISE, IDC_OPTION_CLOCKWISE},
                m_wDirectionMode == 1 ? IDC_OPTION_CLOCKWISE : IDC_OPTION_ANTICLOCKWISE);
    SelectRadio(*this, {IDC_OPTION_SELF_AUTO, IDC_OPTION_SELF_PROMPT, IDC_OPTION_SELF_NEVER},
                PolicyButton(m_nReplayPlayer, IDC_OPTION_SELF_AUTO, IDC_OPTION_SELF_PROMPT,
                             IDC_OPTION_SELF_NEVER));
    SelectRadio(*this, {IDC_OPTION_LOOKON_AUTO, IDC_OPTION_LOOKON_PROMPT, IDC_OPTION_LOOKON_NEVER},
                PolicyButton(m_nReplayLookOn, IDC_OPTION_LOOKON_AUTO, IDC_OPTION_LOOKON_PROMPT,
                             IDC_OPTION_LOOKON_NEVER));
    // Any mode other than 1 shows as Mandarin, and OK then stores it as 0: a file value of 3
    // becomes 0.
    SelectRadio(*this, {IDC_OPTION_VOICE_MANDARIN, IDC_OPTION_VOICE_DIALECT},
                m_nVoiceMode == 1 ? IDC_OPTION_VOICE_DIALECT : IDC_OPTION_VOICE_MANDARIN);
    SetDlgItemText(IDC_OPTION_REPLAY_PATH, m_strReplayPath);
    // Cleared at each start so that WasSaved does not report the save of an earlier run.
    m_bSaved = false;
    return true;
}

// Members without a control here, such as m_bRemberMode and m_cbCurCardRule, are saved with the
// values that OnInitDialog loaded.
void CGameOption::OnOK() {
    m_bSoundEffect = Checked(*this, IDC_OPTION_SOUND_EFFECT);
    m_bCartEffect = Checked(*this, IDC_OPTION_CART_EFFECT);
    m_bBGM = Checked(*this, IDC_OPTION_BGM);
    m_bLookOn = Checked(*this, IDC_OPTION_LOOK_ON);
    m_nReplayPlayer = PolicyFromButtons(*this, IDC_OPTION_SELF_AUTO, IDC_OPTION_SELF_NEVER);
    m_nReplayLookOn = PolicyFromButtons(*this, IDC_OPTION_LOOKON_AUTO, IDC_OPTION_LOOKON_NEVER);
    // With neither voice button checked, the mode keeps its value.
    if (IsDlgButtonChecked(IDC_OPTION_VOICE_MANDARIN) != 0)
        m_nVoiceMode = 0;
    else if (IsDlgButtonChecked(IDC_OPTION_VOICE_DIALECT) != 0)
        m_nVoiceMode = 1;
    // Tests only the counter-clockwise button; anything else counts as clockwise.
    m_wDirectionMode = IsDlgButtonChecked(IDC_OPTION_ANTICLOCKWISE) != 0 ? 0 : 1;
    // The replay folder's edit is not read: the folder changes only through its button.
    m_bSaved = SaveConfig();
    // The dialog closes with IDOK even when the save failed. The members then hold the new choices
    // while the file does not, and WasSaved tells the two cases apart.
    EndDialog(IDOK);
}

void CGameOption::OnBrowseReplayPath() {
    platform::FolderRequest request;
    request.owner = this;
    request.title = "请选择存盘文件默认保的存位置：";
    request.initialFolder = m_strReplayPath;
    // An empty result leaves path and edit as they were. A chosen folder changes the member at
    // once, but the file only when OK saves it.
    if (const std::optional<std::string> folder = platform::ChooseFolder(request)) {
        m_strReplayPath = *folder + "/";
        SetDlgItemText(IDC_OPTION_REPLAY_PATH, m_strReplayPath);
    }
}

void CGameOption::OnBrowseBGM() {
    platform::OpenFileRequest request;
    request.owner = this;
    request.defaultExt = "*.mid";
    // Pairs of description and pattern separated by single bars; the double bar ends the list.
    request.filter =
        "MP3文件(*.mp3)|*.mp3|OGG文件(*.ogg)|*.ogg|WAV文件(*.wav)|*.wav|所以类型(*.*)|*.*||";
    m_strDIYBGMPath = platform::ChooseOpenFile(request).value_or("");
}

LRESULT CGameOption::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // A command carries the notification in the high word of wParam and the control id in the low
    // word. Only clicks on the two browse buttons are consumed here; the rest, OK and Cancel
    // included, goes to the base class.
    if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case IDC_OPTION_BROWSE_REPLAY:
                OnBrowseReplayPath();
                return 0;
            case IDC_OPTION_BROWSE_BGM:
                OnBrowseBGM();
                return 0;
            default:
                break;
        }
    }
    return CSkinDialog::WindowProc(msg, wParam, lParam);
}
