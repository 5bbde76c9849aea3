#pragma once
// What a windowless control needs around it in a test: a headless host, a main window that
// records what it is sent and posted, and a container bound to a fake owner that counts
// repaint requests. Mouse input is given in back-buffer coordinates and sent to the container
// in client coordinates, as the view hands it on.

#include <gtest/gtest.h>

#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/RecordingWnd.h"
#include "widgets/ControlManager.h"
#include "widgets/ControlOwner.h"

class FakeControlOwner : public widgets::ControlOwner {
public:
    void SendCommand(UINT id, LPARAM lParam) override { commands.push_back({id, lParam}); }
    void RequestRepaint() override { ++repaints; }
    CPoint CursorClientPos() const override { return {-32000, -32000}; }
    void TakeFocus() override {}

    std::vector<std::pair<UINT, LPARAM>> commands;
    int repaints = 0;
};

class ControlHarness {
public:
    ControlHarness() {
        main.CreateTopLevel("table", CRect(0, 0, 1024, 768));
        platform::SetMainWindow(&main);
        manager.SetOwner(&owner);
    }
    ~ControlHarness() { platform::SetMainWindow(nullptr); }

    // A mouse message at back-buffer point (x, y); returns whether a control took it.
    bool Mouse(UINT msg, int x, int y, WPARAM wParam = 0) {
        LRESULT result = 0;
        return manager.HandleMessage(
            msg, wParam, MAKELPARAM(x - kControlHitOffset, y - kControlHitOffset), &result);
    }
    void Click(int x, int y) {
        Mouse(WM_LBUTTONDOWN, x, y);
        Mouse(WM_LBUTTONUP, x, y);
    }
    // Delivers what was posted to the main window.
    void Drain() { host.DrainPosted(); }

    platform::HeadlessHost host;
    RecordingWnd main;
    FakeControlOwner owner;
    CControlManager manager;
};
