#pragma once
// The game dialogs of the dialog fuzz targets: on one headless host, the fake frame with four
// players seated and a dialog opened on it, as the dialog's tests set it up, in the process's
// sandbox folder. Opening a dialog costs a hundred times more than most inputs, so one dialog
// per set-up (local chair, watcher or not) serves every input of that set-up: each input starts
// with the frame's table reset (as a reconnection does) and a scene, which restores the table
// whole. Log lines are kept only until the next input (a fuzz run writes millions of them),
// never printed.

#include <memory>
#include <vector>

#include "base/Integers.h"
#include "platform/system/Log.h"
#include "platform/testing/FakeGameFrame.h"
#include "platform/windowing/HeadlessHost.h"

class CGameClientDlg;

namespace fuzz {

class FuzzDialog {
public:
    // The dialog for an input with this set-up, reset for the input: me is the local platform
    // chair (0..3), watcher whether the local user watches it.
    static FuzzDialog& ForInput(WORD me, bool watcher);

    FuzzDialog(platform::HeadlessHost& host, WORD me, bool watcher);
    ~FuzzDialog();
    FuzzDialog(const FuzzDialog&) = delete;
    FuzzDialog& operator=(const FuzzDialog&) = delete;

    bool Opened() const { return m_opened; }
    bool Scene(BYTE status, const std::vector<BYTE>& bytes);
    bool Message(WORD sub, const std::vector<BYTE>& bytes);
    // Moves the host's clock on, running the timers that fall due and what they post.
    void Advance(unsigned ms);
    CGameClientDlg& Dialog() { return *m_dialog; }

private:
    void Reset();

    platform::HeadlessHost& m_host;
    std::unique_ptr<platform::LogCapture> m_capture;
    platform::FakeGameFrame m_frame;
    std::unique_ptr<CGameClientDlg> m_dialog;
    bool m_watcher = false;
    bool m_opened = false;
};

}  // namespace fuzz
