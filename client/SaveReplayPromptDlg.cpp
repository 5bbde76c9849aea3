/*
 * Lays out the save-replay prompt in code and runs it from show to hide. Each show restarts the
 * count-down, arms a timer and restores the stored position; WindowProc feeds the timer's messages
 * to OnTimer, which steps the count-down and ends in OnCancel when it expires. OnOK and OnCancel
 * both finish in Close, which stores the position that the next show reads. Close also clears the
 * document, so SetDocument has to be called again before a later show whose answer should carry
 * one.
 */
#include "client/SaveReplayPromptDlg.h"

#include "platform/system/Log.h"
#include "platform/system/Profile.h"
#include "view/GameMessages.h"

namespace {

using platform::DialogControl;
using platform::DialogControlKind;

constexpr int kChoiceGroup = 1;
constexpr const char* kTitle = "牌局保存提示";

// A control of the prompt; its three choices exclude each other.
DialogControl
Control(int id, DialogControlKind kind, const char* text, int x, int y, int cx, int cy) {
    return platform::MakeDialogControl(id, kind, text, x, y, cx, cy,
                                       kind == DialogControlKind::RadioButton ? kChoiceGroup : 0);
}

}  // namespace

platform::DialogTemplate SaveReplayPromptTemplate() {
    platform::DialogTemplate tpl;
    tpl.cx = 227;
    tpl.cy = 145;
    tpl.font = "MS Shell Dlg";
    tpl.fontSize = 8;
    tpl.controls = {
        Control(IDOK, DialogControlKind::DefaultPushButton, "确定", 45, 110, 50, 14),
        Control(IDCANCEL, DialogControlKind::PushButton, "取消", 128, 110, 50, 14),
        Control(platform::kNoControlId, DialogControlKind::Static,
                "牌局没有保存，你是否要保存牌局？", 7, 24, 140, 12),
        Control(IDC_SAVE_REPLAY_ALWAYS, DialogControlKind::RadioButton,
                "保存此次，以后每次都自动保存，不再提示", 16, 44, 195, 18),
        Control(IDC_SAVE_REPLAY_ONCE, DialogControlKind::RadioButton,
                "保存此次，以后每次都提醒我是否进行保存", 15, 62, 176, 27),
        Control(IDC_SAVE_REPLAY_NEVER, DialogControlKind::RadioButton, "我不要保存牌局，不再提示",
                16, 84, 126, 20),
    };
    return tpl;
}

CSaveReplayPromptDlg::CSaveReplayPromptDlg() : CSkinDialog(IDD_SAVE_REPLAY_PROMPT) {
    SetTemplate(SaveReplayPromptTemplate());
}

CSaveReplayPromptDlg::~CSaveReplayPromptDlg() {
    // While the bound buttons are still members.
    DestroyWindow();
}

void CSaveReplayPromptDlg::DoDataExchange() {
    BindControl(IDOK, m_btOK);
    BindControl(IDCANCEL, m_btCancel);
    BindControl(IDC_SAVE_REPLAY_ALWAYS, m_btSaveAlways);
    BindControl(IDC_SAVE_REPLAY_ONCE, m_btSaveOnce);
    BindControl(IDC_SAVE_REPLAY_NEVER, m_btSaveNever);
}

// CheckRadioButton clears the ids from 1019 to 1021 and checks 1020, so the three choice ids must
// stay consecutive.
bool CSaveReplayPromptDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    // Runs once: a choice the player makes stays for the next time the prompt shows.
    CheckRadioButton(IDC_SAVE_REPLAY_ALWAYS, IDC_SAVE_REPLAY_NEVER, IDC_SAVE_REPLAY_ONCE);
    SetWindowText(kTitle);
    return true;
}

bool CSaveReplayPromptDlg::ShowWindow(int cmdShow) {
    if (cmdShow != SW_SHOW)
        return CSkinDialog::ShowWindow(cmdShow);
    m_nCountDown.Restart();
    // Setting a timer id that is already running replaces it, so showing the prompt twice does not
    // double the ticks.
    SetTimer(IDT_PROMPT_COUNTDOWN, kPromptCountDownMs);
    // Takes the first step at once; otherwise the cancel button would keep its old text until the
    // first timer message a second later.
    OnTimer(IDT_PROMPT_COUNTDOWN);
    PlaceWindow();
    return CSkinDialog::ShowWindow(SW_SHOW);
}

void CSaveReplayPromptDlg::PlaceWindow() {
    const platform::Profile profile(m_strProfilePath);
    // -1 stands for a coordinate the profile does not hold.
    const int x = profile.GetProfileInt(kProfileSection, kPosXKey, -1);
    const int y = profile.GetProfileInt(kProfileSection, kPosYKey, -1);
    // Centring comes before the rectangle is read, so PromptPosition gets the centred place, and
    // the move below keeps the current width and height.
    CenterWindow();
    const CRect centred = GetWindowRect();
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const CPoint at = replay::PromptPosition(x, y, centred, screen);
    MoveWindow(at.x, at.y, centred.Width(), centred.Height());
}

void CSaveReplayPromptDlg::OnTimer(UINT nIDEvent) {
    if (nIDEvent != IDT_PROMPT_COUNTDOWN)
        return;
    // Next advances the count, so it must run once per tick.
    const replay::PromptCountDown::Tick tick = m_nCountDown.Next();
    m_btCancel.SetWindowText(tick.text);
    if (tick.expired)
        OnCancel();
}

void CSaveReplayPromptDlg::OnOK() {
    UINT answer = 0;
    // Taken before Close clears the member. The post returns before the message is handled, so the
    // document must outlive this call.
    LPARAM document = reinterpret_cast<LPARAM>(m_pDocument);
    if (m_btSaveAlways.GetCheck() == BST_CHECKED) {
        answer = WM_SAVE_REPLAY_ALWAYS;
    } else if (m_btSaveOnce.GetCheck() == BST_CHECKED) {
        answer = WM_SAVE_REPLAY_ONCE;
    } else if (m_btSaveNever.GetCheck() == BST_CHECKED) {
        answer = WM_SAVE_REPLAY_NEVER;
        document = 0;
    }
    // With no choice checked nothing is posted, yet the prompt still closes.
    if (answer != 0) {
        if (CWnd* main = AfxGetMainWnd();
            main == nullptr || !main->PostMessage(answer, 0, document))
            platform::Log("CSaveReplayPromptDlg: the answer has no window to go to");
    }
    Close();
}

// Posts nothing, so the main window gets no answer from a cancel or an expired count-down.
void CSaveReplayPromptDlg::OnCancel() {
    Close();
}

void CSaveReplayPromptDlg::Close() {
    // The count-down ends with the prompt, so a hidden prompt never cancels a second time.
    KillTimer(IDT_PROMPT_COUNTDOWN);
    CSkinDialog::ShowWindow(SW_HIDE);
    m_pDocument = nullptr;
    // A hidden window keeps its rectangle, so reading it after the hide still gives the player's
    // last position.
    const CRect rect = GetWindowRect();
    const platform::Profile profile(m_strProfilePath);
    if (!profile.WriteProfileInt(kProfileSection, kPosXKey, rect.left) ||
        !profile.WriteProfileInt(kProfileSection, kPosYKey, rect.top)) {
        platform::Log("CSaveReplayPromptDlg: cannot keep the position in " + m_strProfilePath);
    }
}

LRESULT CSaveReplayPromptDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Every timer message stops here, whatever its id; the base class sees none.
    if (msg == WM_TIMER) {
        OnTimer(static_cast<UINT>(wParam));
        return 0;
    }
    return CSkinDialog::WindowProc(msg, wParam, lParam);
}
