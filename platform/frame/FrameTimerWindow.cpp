/*
 * Keeps a tiny window whose WM_TIMER messages go to the m_onTick callback with their timer id;
 * other messages go to CWnd.
 */
#include "platform/frame/FrameTimerWindow.h"

namespace platform {

bool FrameTimerWindow::Ensure() {
    return IsWindow() || CreateTopLevel("frame timers", CRect(0, 0, 1, 1));
}

LRESULT FrameTimerWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER) {
        if (m_onTick) {
            m_onTick(static_cast<UINT>(wParam));
        }
        return 0;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

}  // namespace platform
