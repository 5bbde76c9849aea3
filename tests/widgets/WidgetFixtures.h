#pragma once
// Test doubles of the widget tests: an owner that records what the controls ask of it, a
// control that records the messages it gets, and PNG strips written on the fly.

#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Surface.h"
#include "widgets/ControlBase.h"
#include "widgets/ControlManager.h"
#include "widgets/ControlOwner.h"

class FakeOwner : public widgets::ControlOwner {
public:
    std::vector<std::pair<UINT, LPARAM>> commands;
    int repaints = 0;
    int focusCalls = 0;
    CPoint cursor = platform::kCursorUnknown;
    bool grabbed = false;
    bool grabLost = false;  // set by a test: the window lost the pointer grab

    void SendCommand(UINT id, LPARAM lParam) override { commands.emplace_back(id, lParam); }
    void RequestRepaint() override { ++repaints; }
    CPoint CursorClientPos() const override { return cursor; }
    void TakeFocus() override { ++focusCalls; }
    void SetPointerGrab(bool grab) override { grabbed = grab; }
    bool HoldsPointerGrab() const override { return grabbed && !grabLost; }
};

// Records every mouse and key message; takes them unless told to decline.
class ProbeControl : public CControlBase {
public:
    explicit ProbeControl(bool takesInput = true) : CControlBase(CK_CUSTOM), takes(takesInput) {}

    bool Create(CControlManager* manager, UINT id, const CRect& rc, bool visible = true) {
        return Register(manager, id, rc, visible);
    }
    bool OnMouseMessage(UINT msg, WPARAM, LPARAM lParam) override {
        received.emplace_back(msg, lParam);
        return takes;
    }
    bool OnKeyMessage(UINT msg, WPARAM, LPARAM) override {
        keys.push_back(msg);
        return true;
    }
    void Draw(CDC*) override {
        ++draws;
        if (drawOrder != nullptr)
            drawOrder->push_back(GetID());
    }

    std::vector<UINT> Messages() const {
        std::vector<UINT> out;
        for (const auto& m : received)
            out.push_back(m.first);
        return out;
    }

    bool takes;
    std::vector<std::pair<UINT, LPARAM>> received;
    std::vector<UINT> keys;
    int draws = 0;
    std::vector<UINT>* drawOrder = nullptr;
};

// A PNG of `frames` cells side by side, each cell w x h, cell i filled with a grey of 10 * i + 10
// so tests can tell cells apart.
inline bool WriteStrip(const std::string& path, int frames, int w, int h) {
    platform::Surface s(frames * w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < frames * w; ++x) {
            const BYTE v = static_cast<BYTE>(10 * (x / w) + 10);
            s.Row(y)[x] = platform::MakePixel(255, v, v, v);
        }
    }
    return s.SavePng(path);
}

inline LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}
