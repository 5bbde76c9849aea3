#pragma once
// The frame's game timers: per-seat count-downs, one per id, several at once. This table holds
// their state; the frame's timer driver ticks it once a second. Ids are plain numbers (0 too).

#include <cstdint>
#include <map>
#include <optional>

#include "platform/system/Types.h"

namespace platform {

class GameTimerTable {
public:
    struct Timer {
        WORD chair = 0;
        UINT secondsLeft = 0;
        std::uint64_t serial = 0;  // order of setting, newest highest
    };
    struct Tick {
        WORD chair;
        UINT secondsLeft;
        bool finished;  // the tick of 0: the timer is gone
    };

    // Starts the count-down of id at chair; a running id is replaced.
    void Set(WORD chair, UINT id, UINT seconds);
    // False when the id was not running.
    bool Kill(UINT id);
    void Clear() { m_timers.clear(); }
    bool IsRunning(UINT id) const { return m_timers.count(id) != 0; }
    std::optional<Timer> Find(UINT id) const;
    std::size_t Count() const { return m_timers.size(); }

    // One second passes for id: the seconds left drop by one (not below 0); at 0 the timer is
    // removed. Empty when id is not running.
    std::optional<Tick> Advance(UINT id);

    // The seconds left of the newest timer at chair, 0 when none runs there.
    UINT SecondsLeftAt(WORD chair) const;

    const std::map<UINT, Timer>& Timers() const { return m_timers; }

private:
    std::map<UINT, Timer> m_timers;
    std::uint64_t m_serial = 0;
};

}  // namespace platform
