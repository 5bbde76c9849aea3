#pragma once
// The millisecond clock that drives timers and double-click detection. The desktop host uses the
// monotonic system clock; tests use a manual clock that only moves when told to.

#include <atomic>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary, fixed origin; never goes backwards.
    virtual std::uint64_t NowMs() const = 0;
};

class SteadyClock final : public Clock {
public:
    std::uint64_t NowMs() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::uint64_t startMs = 0) : m_now(startMs) {}
    std::uint64_t NowMs() const override { return m_now.load(); }
    // Moves the clock forward; a time in the past is ignored.
    void Set(std::uint64_t ms);
    void Advance(std::uint64_t ms) { m_now += ms; }

private:
    std::atomic<std::uint64_t> m_now;
};

}  // namespace platform
