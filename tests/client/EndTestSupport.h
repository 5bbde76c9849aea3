#pragma once
// What the tests of the three ends of a hand share: four players with names and nicknames, and
// the length a game timer was last set to.

#include <string>

#include "platform/testing/FakeGameFrame.h"

namespace endtest {

// Chair c holds "name<c>" with the nickname "nick<c>"; the panels show it as "nick<c>[name<c>]".
inline void SeatNamedPlayers(platform::FakeGameFrame& frame) {
    for (WORD c = 0; c < 4; ++c)
        frame.SeatUser(
            platform::MakeUser(1000 + c, c, "name" + std::to_string(c), "nick" + std::to_string(c)),
            c);
}

// The seconds of the last setting of the game timer id since the records were cleared; 0 when
// it was not set.
inline UINT LastGameTimerSeconds(const platform::FakeGameFrame& frame, UINT id) {
    UINT seconds = 0;
    for (const auto& e : frame.TimerEvents())
        if (e.kind == platform::FakeGameFrame::TimerEvent::Kind::Set && e.id == id)
            seconds = e.seconds;
    return seconds;
}

}  // namespace endtest
