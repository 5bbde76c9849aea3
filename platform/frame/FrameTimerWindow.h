#pragma once
// A hidden window that gives the frame timers of its own, apart from the dialog's window timers
// (the two id spaces overlap: 209 and 214 are both window timers and game timers).

#include <functional>

#include "platform/windowing/Wnd.h"

namespace platform {

class FrameTimerWindow final : public CWnd {
public:
    explicit FrameTimerWindow(std::function<void(UINT)> onTick) : m_onTick(std::move(onTick)) {}
    ~FrameTimerWindow() override { DestroyWindow(); }

    // Creates the hidden window on first use; false when no window can be made.
    bool Ensure();
    // SetTimer gives back the id, which may be 0 here: success is having the window.
    bool Start(UINT id, UINT elapseMs) {
        if (!Ensure()) {
            return false;
        }
        SetTimer(id, elapseMs);
        return true;
    }
    void Stop(UINT id) { KillTimer(id); }

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    std::function<void(UINT)> m_onTick;
};

}  // namespace platform
