/*
 * Turns window messages into the table view's virtual calls and brings repaint requests onto one
 * thread. WindowProc hands creation, sizes, paints and left clicks to the overridable handlers;
 * UpdateGameView ends in RepaintOnUiThread, either directly or through a posted
 * WM_FRAME_UPDATE_VIEW. User and clock queries go to the attached FrameServices and give null or 0
 * while there is none.
 */
#include "platform/frame/GameFrameView.h"

#include "platform/frame/CommandLine.h"
#include "platform/frame/FrameServices.h"

// The constructing thread is taken as the UI thread, so the view must be constructed there:
// UpdateGameView compares against this id.
CGameFrameView::CGameFrameView(bool /*doubleBuffer*/, int /*colorBits*/, void* /*drawThread*/)
    : m_uiThread(std::this_thread::get_id()) {}

CGameFrameView::~CGameFrameView() {
    DestroyWindow();
}

void CGameFrameView::UpdateGameView(const CRect* /*rect*/) {
    if (std::this_thread::get_id() == m_uiThread) {
        RepaintOnUiThread();
        return;
    }
    // One posted request at a time is enough: the paint it leads to shows every change.
    if (!m_postedRepaint.exchange(true) && !PostMessage(WM_FRAME_UPDATE_VIEW, 0, 0)) {
        // A failed post brings no message to clear the flag; left set, it would suppress later
        // requests from other threads.
        m_postedRepaint = false;
    }
}

void CGameFrameView::RepaintOnUiThread() {
    ++m_repaints;
    Invalidate(false);
    if (m_pFrame != nullptr) {
        m_pFrame->OnRepaintRequested();
    }
}

const tagUserData* CGameFrameView::GetUserInfo(WORD viewChair) const {
    return m_pFrame != nullptr ? m_pFrame->GetUserInfo(viewChair) : nullptr;
}

WORD CGameFrameView::GetUserTimer(WORD viewChair) const {
    return m_pFrame != nullptr ? m_pFrame->GetUserTimer(viewChair) : 0;
}

WORD CGameFrameView::GetGameAttribute(const char* commandLine, const char* key) {
    if (commandLine == nullptr || key == nullptr) {
        return 0;
    }
    return platform::ParseGameAttribute(commandLine, key);
}

LRESULT CGameFrameView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            return OnCreate() == -1 ? -1 : 0;
        case WM_SIZE: {
            // The view is created empty and gets its size when the dialog is shown.
            const int width = LOWORD(static_cast<std::uintptr_t>(lParam));
            const int height = HIWORD(static_cast<std::uintptr_t>(lParam));
            if (width > 0 && height > 0) {
                LayoutTableView(width, height);
            }
            return 0;
        }
        case WM_PAINT: {
            CDC* dc = platform::PaintDC(wParam);
            if (dc != nullptr) {
                const CRect rc = GetClientRect();
                DrawTableView(dc, rc.Width(), rc.Height());
            }
            // Posted, so that it runs once this paint is presented.
            if (!m_firstFramePosted && GetParent() != nullptr)
                m_firstFramePosted = GetParent()->PostMessage(WM_FRAME_FIRST_FRAME, 0, 0);
            return 0;
        }
        case WM_LBUTTONDOWN:
            OnLButtonDown(static_cast<UINT>(wParam),
                          CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            return 0;
        case WM_FRAME_UPDATE_VIEW:
            // Cleared before repainting, so that a change another thread makes from here on posts
            // a new request instead of being lost.
            m_postedRepaint = false;
            RepaintOnUiThread();
            return 0;
        default:
            return CWnd::WindowProc(msg, wParam, lParam);
    }
}
