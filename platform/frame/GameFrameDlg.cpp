/*
 * The table's main window: it fits the game view beside an optional side pane and passes the
 * game's calls on to the attached frame. The frame is borrowed, not owned, and may be null; the
 * forwarding methods then do nothing or return a neutral value such as false, 0, nullptr or
 * INVALID_CHAIR. ShowWindow, SetSidePaneWidth and WM_SIZE all lead to FitView, the one place that
 * sizes the view. WM_CLOSE is left to the frame, which may keep the table open.
 */
#include "platform/frame/GameFrameDlg.h"

#include <algorithm>

#include "platform/frame/FrameServices.h"
#include "platform/frame/GameFrameView.h"
#include "platform/frame/SeatNumbering.h"

CGameFrameDlg::~CGameFrameDlg() {
    // The derived dialog and its view are gone by now: touch neither.
    if (m_pFrame != nullptr && m_pFrame->Dialog() == this) {
        m_pFrame->ForgetDialog();
    }
    DestroyWindow();
}

// The view gets the same pointer, so the two agree on the frame; null detaches both.
void CGameFrameDlg::AttachFrame(platform::FrameServices* frame) {
    m_pFrame = frame;
    if (m_pGameFrameView != nullptr) {
        m_pGameFrameView->AttachFrame(frame);
    }
}

bool CGameFrameDlg::CreateFrameWindow(const std::string& title, const CRect& rect) {
    // The dialog draws nothing of its own: the view and the side pane cover it. Where it shows
    // (before the view is fitted), it is black, as an empty window always was.
    SetPlainBackground(RGB(0, 0, 0));
    if (!CreateTopLevel(title, rect)) {
        return false;
    }
    // The view starts with an empty rectangle and gets its size from FitView once the dialog is
    // visible. If it cannot be made, the top-level window is destroyed too, so failure leaves no
    // half-built table.
    if (m_pGameFrameView != nullptr && !m_pGameFrameView->CreateChild(this, CRect())) {
        DestroyWindow();
        return false;
    }
    return true;
}

bool CGameFrameDlg::ShowWindow(int cmdShow) {
    const bool wasVisible = CWnd::ShowWindow(cmdShow);
    // FitView does nothing while the dialog is hidden, so the view must be fitted after the window
    // is shown.
    FitView();
    return wasVisible;
}

HICON CGameFrameDlg::SetIcon(HICON icon, bool big) {
    HICON& slot = big ? m_bigIcon : m_smallIcon;
    const HICON before = slot;
    slot = icon;
    return before;
}

// A negative width counts as no pane. Before the dialog is visible this only stores the width, and
// ShowWindow applies it.
void CGameFrameDlg::SetSidePaneWidth(int width) {
    m_sidePaneWidth = width > 0 ? width : 0;
    FitView();
}

CRect CGameFrameDlg::GetSidePaneRect() const {
    const CRect client = GetClientRect();
    // The pane never exceeds the client area: in a client 1024 wide, a width of 300 gives 724 to
    // 1024, while 1200 is cut to 1024 and leaves the view no width.
    const int width = std::min(m_sidePaneWidth, client.Width());
    return width > 0 ? CRect(client.right - width, 0, client.right, client.bottom) : CRect();
}

void CGameFrameDlg::FitView() {
    if (m_pGameFrameView == nullptr || !m_pGameFrameView->IsWindow() || !IsWindowVisible()) {
        return;
    }
    CRect wanted = GetClientRect();
    wanted.right -= GetSidePaneRect().Width();
    CRect current;
    // GetWindowRect gives screen coordinates, so they are converted to the dialog's client area
    // before comparing. An unchanged rectangle is not applied again, which spares the view a
    // needless layout. With a client 1024 wide and a pane of 300, the view's right edge is 724.
    m_pGameFrameView->GetWindowRect(&current);
    ScreenToClient(&current);
    if (current != wanted) {
        m_pGameFrameView->MoveWindow(wanted);
    }
}

bool CGameFrameDlg::SendData(WORD sub, const void* data, WORD size) {
    return m_pFrame != nullptr && m_pFrame->SendData(sub, data, size);
}

bool CGameFrameDlg::SendData(WORD sub) {
    return SendData(sub, nullptr, 0);
}

// Two WORDs select this overload, which sends a continue-match request and not game data; game
// data with a payload needs the three-argument form.
bool CGameFrameDlg::SendData(WORD mainCmd, WORD subCmd) {
    return m_pFrame != nullptr && m_pFrame->SendContinueMatch(mainCmd, subCmd);
}

bool CGameFrameDlg::SendUserReady(const void* data, WORD size) {
    return m_pFrame != nullptr && m_pFrame->SendUserReady(data, size);
}

BYTE CGameFrameDlg::GetGameStatus() const {
    return m_pFrame != nullptr ? m_pFrame->GetGameStatus() : 0;
}

void CGameFrameDlg::SetGameStatus(BYTE status) {
    if (m_pFrame != nullptr) {
        m_pFrame->SetGameStatus(status);
    }
}

WORD CGameFrameDlg::GetGameGenre() const {
    return m_pFrame != nullptr ? m_pFrame->GetGameGenre() : 0;
}

WORD CGameFrameDlg::GetMeChairID() const {
    return m_pFrame != nullptr ? m_pFrame->GetMeChairID() : INVALID_CHAIR;
}

const tagUserData* CGameFrameDlg::GetMeUserData() const {
    return m_pFrame != nullptr ? m_pFrame->GetMeUserData() : nullptr;
}

const tagUserData* CGameFrameDlg::GetUserData(WORD chair) const {
    return m_pFrame != nullptr ? m_pFrame->GetUserData(chair) : nullptr;
}

bool CGameFrameDlg::IsLookonMode() const {
    return m_pFrame != nullptr && m_pFrame->IsLookonMode();
}

bool CGameFrameDlg::IsAllowLookon() const {
    return m_pFrame != nullptr && m_pFrame->IsAllowLookon();
}

bool CGameFrameDlg::IsAllowUserLookon() const {
    return m_pFrame != nullptr && m_pFrame->IsAllowUserLookon();
}

void CGameFrameDlg::AllowUserLookon(DWORD userId, bool allow) {
    if (m_pFrame != nullptr) {
        m_pFrame->AllowUserLookon(userId, allow);
    }
}

WORD CGameFrameDlg::SwitchViewChairID(WORD chair) const {
    // The qualified name is needed: inside the class, the plain name would find this member
    // instead of the free function. Without a frame, INVALID_CHAIR is passed as the second
    // argument.
    return m_pFrame != nullptr ? m_pFrame->SwitchViewChairID(chair)
                               : platform::SwitchViewChairID(chair, INVALID_CHAIR);
}

// False without a frame, so a caller can tell that no timer was started.
bool CGameFrameDlg::SetGameTimer(WORD chair, UINT id, UINT seconds) {
    return m_pFrame != nullptr && m_pFrame->SetGameTimer(chair, id, seconds);
}

bool CGameFrameDlg::KillGameTimer(UINT id) {
    return m_pFrame != nullptr && m_pFrame->KillGameTimer(id);
}

void CGameFrameDlg::InsertSystemString(const std::string& text) {
    if (m_pFrame != nullptr) {
        m_pFrame->InsertSystemString(text);
    }
}

void CGameFrameDlg::InsertGeneralString(const std::string& text, COLORREF color, bool newLine) {
    if (m_pFrame != nullptr) {
        m_pFrame->InsertGeneralString(text, color, newLine);
    }
}

void CGameFrameDlg::ActiveGameFrame() {
    if (m_pFrame != nullptr) {
        m_pFrame->ActiveGameFrame();
    }
}

void CGameFrameDlg::ExpandFrameControl(bool expand) {
    if (m_pFrame != nullptr) {
        m_pFrame->ExpandFrameControl(expand);
    }
}

void CGameFrameDlg::EnableSound(bool enable) {
    if (m_pFrame != nullptr) {
        m_pFrame->EnableSound(enable);
    }
}

LRESULT CGameFrameDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE:
            FitView();
            return 0;
        case WM_COMMAND:
            // Only the option command is handled here; other command ids go on to CWnd.
            if (LOWORD(wParam) == IDM_GAME_OPTION) {
                OnGameOption();
                return 0;
            }
            return CWnd::WindowProc(msg, wParam, lParam);
        case WM_FRAME_FIRST_FRAME:
            OnFirstFrameShown();
            return 0;
        case WM_CLOSE:
            // The message does not go on to CWnd, so the window stays if the player declines to
            // leave; otherwise OnCloseRequested destroys it. Without a frame there is nobody to
            // ask and it is destroyed at once.
            if (m_pFrame != nullptr) {
                m_pFrame->OnCloseRequested();
            } else {
                DestroyWindow();
            }
            return 0;
        default:
            return CWnd::WindowProc(msg, wParam, lParam);
    }
}
