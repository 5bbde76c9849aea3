/*
 * Forwards control requests to a host window, checking first in each call that the window still
 * exists; otherwise requests do nothing and queries return a fallback.
 */
#include "widgets/WndControlOwner.h"

void WndControlOwner::SendCommand(UINT id, LPARAM lParam) {
    // SendMessage is synchronous, so the handler finishes before this returns.
    if (Live())
        m_pWnd->SendMessage(WM_COMMAND, id, lParam);
}

void WndControlOwner::RequestRepaint() {
    if (Live())
        m_pWnd->Invalidate(false);
}

CPoint WndControlOwner::CursorClientPos() const {
    return Live() ? m_pWnd->GetCursorClientPos() : platform::kCursorUnknown;
}

void WndControlOwner::TakeFocus() {
    if (Live())
        m_pWnd->SetFocus();
}

void WndControlOwner::SetPointerGrab(bool grab) {
    if (!Live())
        return;
    // Releases only a capture this window holds, leaving another window's intact.
    if (grab)
        m_pWnd->SetCapture();
    else if (CWnd::GetCapture() == m_pWnd)
        ::ReleaseCapture();
}

bool WndControlOwner::HoldsPointerGrab() const {
    return Live() && CWnd::GetCapture() == m_pWnd;
}
