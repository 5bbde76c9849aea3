#pragma once
// The one timer queue, posted-message queue and paint scheduler of the process. A host drives it:
// the desktop host from the GTK main loop, the headless host from a test. Everything but Post()
// and the liveness checks runs on the UI thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/system/Types.h"

class CWnd;

namespace platform {

// A window's identity in the queues. Serials are never reused, so a message posted to a window
// that has since been destroyed is dropped instead of reaching a newer window at the same address.
using WindowSerial = std::uint64_t;

class EventLoop {
public:
    explicit EventLoop(Clock& clock) : m_clock(&clock) {}
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    Clock& GetClock() const { return *m_clock; }
    std::uint64_t NowMs() const { return m_clock->NowMs(); }

    // Called from whichever thread posted, after the message is queued, so that a host sleeping
    // in its main loop wakes up.
    void SetWakeHandler(std::function<void()> wake);
    // Called (UI thread) when a window first becomes dirty, so a host can schedule its paint.
    void SetPaintRequestHandler(std::function<void(CWnd&)> onRequest);

    // Live windows.
    WindowSerial Register(CWnd& wnd);
    // Forgets the window: its timers, posted messages and pending paint go with it.
    void Unregister(WindowSerial serial);
    bool IsLive(const CWnd* wnd) const;
    CWnd* Find(WindowSerial serial) const;
    std::vector<CWnd*> LiveWindows() const;

    // Posted messages: first in, first out. Safe from any thread. False for a dead window.
    bool Post(WindowSerial serial, UINT msg, WPARAM wParam, LPARAM lParam);
    bool HasPosted() const;
    // Dispatches posted messages, including those posted meanwhile, up to maxCount of them.
    // Returns how many were dispatched.
    std::size_t DispatchPosted(std::size_t maxCount = SIZE_MAX);

    // Window timers: periodic until killed; setting a running id restarts it from now.
    void SetTimer(WindowSerial serial, UINT id, UINT elapseMs);
    bool KillTimer(WindowSerial serial, UINT id);
    bool HasTimer(WindowSerial serial, UINT id) const;
    // The due time of the earliest timer, if any.
    std::optional<std::uint64_t> NextTimerDue() const;
    // Fires the earliest timer due at or before limitMs, once. Its next tick is one period after
    // the current clock time, so a late loop gets one tick and never a burst that catches up.
    bool FireNextDueTimer(std::uint64_t limitMs);
    // Fires every timer due now, each at most once. Returns how many fired.
    std::size_t FireDueTimers();

    // Paints: requests coalesce into one paint per window, run later by RunPaints().
    void RequestPaint(WindowSerial serial);
    bool IsPaintPending(WindowSerial serial) const;
    bool HasPendingPaints() const { return !m_dirty.empty(); }
    // Paints every dirty window once; a window made dirty while painting waits for the next run.
    std::size_t RunPaints();
    // Paints one window now if it is dirty.
    bool RunPaint(WindowSerial serial);

private:
    struct Posted {
        WindowSerial serial;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    struct TimerKey {
        WindowSerial serial;
        UINT id;
        auto operator<=>(const TimerKey&) const = default;
    };
    struct Timer {
        std::uint64_t due;
        UINT period;
        std::uint64_t order;  // breaks ties between timers due at the same time
    };

    std::optional<TimerKey> EarliestDue(std::uint64_t limitMs) const;
    void Fire(const TimerKey& key);

    Clock* m_clock;
    std::function<void()> m_wake;
    std::function<void(CWnd&)> m_onPaintRequest;

    mutable std::mutex m_mutex;  // guards m_windows, m_nextSerial and m_posted
    std::unordered_map<WindowSerial, CWnd*> m_windows;
    std::set<const CWnd*> m_live;
    WindowSerial m_nextSerial = 1;
    std::deque<Posted> m_posted;

    std::map<TimerKey, Timer> m_timers;
    std::uint64_t m_timerOrder = 0;
    std::set<WindowSerial> m_dirty;
};

}  // namespace platform
