/*
 * Keeps the registered windows and delivers posted messages, timer ticks and paints to them by
 * serial, looking the window up again just before each delivery because a handler may have
 * destroyed it. The mutex covers the window tables, the posted queue and the wake handler, which
 * Post uses from other threads; timers and dirty marks are left to the UI thread without a lock.
 * No handler is called with the mutex held, so handlers can call back into the loop.
 */
#include "platform/windowing/EventLoop.h"

#include <algorithm>
#include <vector>

#include "platform/windowing/Wnd.h"

namespace platform {

void EventLoop::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard lock(m_mutex);
    m_wake = std::move(wake);
}

// Takes no lock, unlike the wake handler: paint requests are made on the UI thread only.
void EventLoop::SetPaintRequestHandler(std::function<void(CWnd&)> onRequest) {
    m_onPaintRequest = std::move(onRequest);
}

WindowSerial EventLoop::Register(CWnd& wnd) {
    std::lock_guard lock(m_mutex);
    const WindowSerial serial = m_nextSerial++;
    m_windows.emplace(serial, &wnd);
    m_live.insert(&wnd);
    return serial;
}

void EventLoop::Unregister(WindowSerial serial) {
    {
        std::lock_guard lock(m_mutex);
        auto it = m_windows.find(serial);
        // An unknown serial ends here, so unregistering twice is harmless.
        if (it == m_windows.end())
            return;
        m_live.erase(it->second);
        m_windows.erase(it);
        // Posted messages of the window are dropped at dispatch time, when the serial is unknown.
    }
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        it = it->first.serial == serial ? m_timers.erase(it) : std::next(it);
    }
    m_dirty.erase(serial);
}

// Compares the address without dereferencing it, so wnd may point to a destroyed window. A newer
// window at the same address counts as live.
bool EventLoop::IsLive(const CWnd* wnd) const {
    std::lock_guard lock(m_mutex);
    return wnd != nullptr && m_live.count(wnd) != 0;
}

CWnd* EventLoop::Find(WindowSerial serial) const {
    std::lock_guard lock(m_mutex);
    auto it = m_windows.find(serial);
    return it == m_windows.end() ? nullptr : it->second;
}

// A snapshot in no particular order. Callers may destroy windows while walking it, but must then
// check each remaining pointer with IsLive.
std::vector<CWnd*> EventLoop::LiveWindows() const {
    std::lock_guard lock(m_mutex);
    std::vector<CWnd*> out;
    out.reserve(m_windows.size());
    for (const auto& [serial, wnd] : m_windows)
        out.push_back(wnd);
    return out;
}

bool EventLoop::Post(WindowSerial serial, UINT msg, WPARAM wParam, LPARAM lParam) {
    std::function<void()> wake;
    {
        std::lock_guard lock(m_mutex);
        if (m_windows.count(serial) == 0)
            return false;
        m_posted.push_back({serial, msg, wParam, lParam});
        // Copied under the lock and called after it is released; the mutex is not recursive, so a
        // wake handler that called HasPosted under the lock would deadlock.
        wake = m_wake;
    }
    if (wake)
        wake();
    return true;
}

bool EventLoop::HasPosted() const {
    std::lock_guard lock(m_mutex);
    return !m_posted.empty();
}

// The lock is held only while one item is taken, so the handler can post or destroy windows.
// Messages for dead windows are discarded without counting towards maxCount.
std::size_t EventLoop::DispatchPosted(std::size_t maxCount) {
    std::size_t count = 0;
    while (count < maxCount) {
        Posted item;
        CWnd* target = nullptr;
        {
            std::lock_guard lock(m_mutex);
            if (m_posted.empty())
                break;
            item = m_posted.front();
            m_posted.pop_front();
            auto it = m_windows.find(item.serial);
            if (it != m_windows.end())
                target = it->second;
        }
        if (target == nullptr)
            continue;  // the window went away after the post
        target->SendMessage(item.msg, item.wParam, item.lParam);
        ++count;
    }
    return count;
}

void EventLoop::SetTimer(WindowSerial serial, UINT id, UINT elapseMs) {
    // A zero period would fire on every pass of the loop; one millisecond is the shortest.
    const UINT period = elapseMs == 0 ? 1 : elapseMs;
    // Overwrites a running timer with the same key. At time 1000 with a period of 50 it is due at
    // 1050, and the fresh order number marks it as a new arming.
    m_timers[{serial, id}] = Timer{NowMs() + period, period, m_timerOrder++};
}

bool EventLoop::KillTimer(WindowSerial serial, UINT id) {
    return m_timers.erase({serial, id}) != 0;
}

bool EventLoop::HasTimer(WindowSerial serial, UINT id) const {
    return m_timers.count({serial, id}) != 0;
}

std::optional<std::uint64_t> EventLoop::NextTimerDue() const {
    std::optional<std::uint64_t> due;
    for (const auto& [key, timer] : m_timers) {
        if (!due || timer.due < *due)
            due = timer.due;
    }
    return due;
}

// The earliest timer due by limitMs; among equal due times the lowest order, the one scheduled
// first, wins.
std::optional<EventLoop::TimerKey> EventLoop::EarliestDue(std::uint64_t limitMs) const {
    std::optional<TimerKey> best;
    const Timer* bestTimer = nullptr;
    for (const auto& [key, timer] : m_timers) {
        if (timer.due > limitMs)
            continue;
        if (bestTimer == nullptr || timer.due < bestTimer->due ||
            (timer.due == bestTimer->due && timer.order < bestTimer->order)) {
            best = key;
            bestTimer = &timer;
        }
    }
    return best;
}

// The next tick counts from the clock, not from the missed due time: a timer of period 100 due at
// 1000 but fired at 1350 is next due at 1450.
void EventLoop::Fire(const TimerKey& key) {
    auto it = m_timers.find(key);
    if (it == m_timers.end())
        return;
    // Schedule the next tick before the handler runs, so that a handler re-arming or killing
    // its own timer has the last word.
    it->second.due = NowMs() + it->second.period;
    it->second.order = m_timerOrder++;
    // The iterator must not be used after this call, since the handler may kill the timer or
    // destroy its window.
    if (CWnd* wnd = Find(key.serial))
        wnd->SendMessage(WM_TIMER, key.id, 0);
}

bool EventLoop::FireNextDueTimer(std::uint64_t limitMs) {
    const auto key = EarliestDue(limitMs);
    if (!key)
        return false;
    Fire(*key);
    return true;
}

std::size_t EventLoop::FireDueTimers() {
    const std::uint64_t now = NowMs();
    struct Due {
        std::uint64_t due;
        std::uint64_t order;
        TimerKey key;
    };
    // Keys are copied out first because handlers can add and erase timers, which would upset a
    // walk over the map itself.
    std::vector<Due> due;
    for (const auto& [key, timer] : m_timers) {
        if (timer.due <= now)
            due.push_back({timer.due, timer.order, key});
    }
    // Time order; ties in the order the timers were scheduled.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::size_t fired = 0;
    for (const Due& d : due) {
        // Fire and SetTimer both give a new order number, so a changed one means this entry no
        // longer describes the timer.
        auto it = m_timers.find(d.key);
        // Skip timers killed or re-armed by an earlier handler of this pass.
        if (it == m_timers.end() || it->second.order != d.order)
            continue;
        Fire(d.key);
        ++fired;
    }
    return fired;
}

void EventLoop::RequestPaint(WindowSerial serial) {
    CWnd* wnd = Find(serial);
    if (wnd == nullptr)
        return;
    // Only the request that newly marks the window notifies the host; later ones are absorbed
    // until a paint clears the mark.
    if (m_dirty.insert(serial).second && m_onPaintRequest)
        m_onPaintRequest(*wnd);
}

bool EventLoop::IsPaintPending(WindowSerial serial) const {
    return m_dirty.count(serial) != 0;
}

std::size_t EventLoop::RunPaints() {
    // The set is taken away before painting, so requests made by paint handlers gather in m_dirty
    // for the next run.
    const std::set<WindowSerial> dirty = std::move(m_dirty);
    // A moved-from set has no guaranteed content, so it is emptied explicitly.
    m_dirty.clear();
    std::size_t painted = 0;
    for (WindowSerial serial : dirty) {
        if (CWnd* wnd = Find(serial)) {
            wnd->PaintNow();
            ++painted;
        }
    }
    return painted;
}

bool EventLoop::RunPaint(WindowSerial serial) {
    // The mark goes before the paint, so a request made while painting stays pending.
    if (m_dirty.erase(serial) == 0)
        return false;
    CWnd* wnd = Find(serial);
    if (wnd == nullptr)
        return false;
    wnd->PaintNow();
    return true;
}

}  // namespace platform
