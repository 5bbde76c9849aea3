/*
 * Keeps one shared pair of clock functions, set to the system clocks on first use, which a scoped
 * object can swap and restore.
 */
#include "replay/ReplayClock.h"

#include <ctime>

namespace {

DWORD SystemTick() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    // Widening to 64 bits comes before the multiplication; 5 s and 250000000 ns give 5250.
    return static_cast<DWORD>(static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                              static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u);
}

std::uint32_t SystemTime() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

ReplayClock& Clock() {
    static ReplayClock clock{SystemTick, SystemTime};
    return clock;
}

}  // namespace

const ReplayClock& GetReplayClock() {
    return Clock();
}

ScopedReplayClock::ScopedReplayClock(ReplayClock clock) : m_previous(Clock()) {
    // An empty function leaves that clock as it was.
    if (clock.tick)
        Clock().tick = std::move(clock.tick);
    if (clock.now)
        Clock().now = std::move(clock.now);
}

ScopedReplayClock::~ScopedReplayClock() {
    Clock() = std::move(m_previous);
}
