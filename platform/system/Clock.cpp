/*
 * Reads steady time and moves a settable clock forward without a mutex.
 */
#include "platform/system/Clock.h"

#include <chrono>

namespace platform {

std::uint64_t SteadyClock::NowMs() const {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void ManualClock::Set(std::uint64_t ms) {
    // A failed exchange reloads cur, so a later time stored concurrently is kept.
    std::uint64_t cur = m_now.load();
    while (ms > cur && !m_now.compare_exchange_weak(cur, ms)) {
    }
}

}  // namespace platform
