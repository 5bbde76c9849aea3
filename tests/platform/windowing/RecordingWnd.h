#pragma once
// A window that records every message it receives, for the window-layer tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/windowing/Wnd.h"

struct ReceivedMessage {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const ReceivedMessage&) const = default;
};

class RecordingWnd : public CWnd {
public:
    std::vector<ReceivedMessage> received;

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        received.push_back({msg, wParam, lParam});
        if (onMessage)
            onMessage(msg, wParam, lParam);
        return CWnd::WindowProc(msg, wParam, lParam);
    }

    // Only the messages of one kind, in order.
    std::vector<ReceivedMessage> Only(UINT msg) const {
        std::vector<ReceivedMessage> out;
        for (const auto& m : received) {
            if (m.msg == msg)
                out.push_back(m);
        }
        return out;
    }
    // The message numbers of the mouse range and the leave message, in order.
    std::vector<UINT> MouseMessages() const {
        std::vector<UINT> out;
        for (const auto& m : received) {
            if ((m.msg >= WM_MOUSEFIRST && m.msg <= WM_MOUSELAST) || m.msg == WM_MOUSELEAVE) {
                out.push_back(m.msg);
            }
        }
        return out;
    }
    std::function<void(UINT, WPARAM, LPARAM)> onMessage;
};
