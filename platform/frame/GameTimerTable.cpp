/*
 * Keeps count-downs in a map keyed by id, with a growing serial that tells which of several timers
 * at one chair was set last. Advance is the step that moves a count-down and drops it at 0.
 */
#include "platform/frame/GameTimerTable.h"

namespace platform {

void GameTimerTable::Set(WORD chair, UINT id, UINT seconds) {
    m_timers[id] = Timer{chair, seconds, ++m_serial};
}

bool GameTimerTable::Kill(UINT id) {
    return m_timers.erase(id) != 0;
}

std::optional<GameTimerTable::Timer> GameTimerTable::Find(UINT id) const {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<GameTimerTable::Tick> GameTimerTable::Advance(UINT id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        return std::nullopt;
    }
    Timer& t = it->second;
    if (t.secondsLeft > 0) {
        --t.secondsLeft;
    }
    // Copied before the erase, which invalidates t. From 2 seconds, two ticks report 1 and then 0
    // with finished set; a timer set with 0 finishes at its first tick.
    const Tick tick{t.chair, t.secondsLeft, t.secondsLeft == 0};
    if (tick.finished) {
        m_timers.erase(it);
    }
    return tick;
}

UINT GameTimerTable::SecondsLeftAt(WORD chair) const {
    const Timer* newest = nullptr;
    for (const auto& [id, t] : m_timers) {
        if (t.chair == chair && (newest == nullptr || t.serial > newest->serial)) {
            newest = &t;
        }
    }
    return newest != nullptr ? newest->secondsLeft : 0;
}

}  // namespace platform
