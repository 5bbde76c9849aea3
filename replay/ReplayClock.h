#pragma once
// The clocks a recording reads: the tick count (milliseconds, wrapping at 2^32) that stamps each
// action, and the calendar time (seconds since 1970) that stamps a document. Tests replace them
// through ScopedReplayClock.

#include <cstdint>
#include <functional>

#include "base/Integers.h"

struct ReplayClock {
    std::function<DWORD()> tick;         // monotonic milliseconds, truncated to 32 bits
    std::function<std::uint32_t()> now;  // calendar seconds, truncated to 32 bits
};

// The process-wide clocks (the system clocks unless a test replaced them).
const ReplayClock& GetReplayClock();

// Replaces the clocks for its lifetime, then puts the previous ones back.
class ScopedReplayClock {
public:
    explicit ScopedReplayClock(ReplayClock clock);
    ~ScopedReplayClock();
    ScopedReplayClock(const ScopedReplayClock&) = delete;
    ScopedReplayClock& operator=(const ScopedReplayClock&) = delete;

private:
    ReplayClock m_previous;
};
