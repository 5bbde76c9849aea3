#pragma once
// WndControlOwner: widgets::ControlOwner over a plain host window.

#include "platform/windowing/Wnd.h"
#include "widgets/ControlOwner.h"

class WndControlOwner : public widgets::ControlOwner {
public:
    explicit WndControlOwner(CWnd* wnd) : m_pWnd(wnd) {}

    // WM_COMMAND sent to the window.
    void SendCommand(UINT id, LPARAM lParam) override;
    // The window's coalesced Invalidate.
    void RequestRepaint() override;
    CPoint CursorClientPos() const override;
    void TakeFocus() override;
    // The host's window capture.
    void SetPointerGrab(bool grab) override;
    bool HoldsPointerGrab() const override;

private:
    bool Live() const { return ::IsWindow(m_pWnd); }

    CWnd* m_pWnd;
};
