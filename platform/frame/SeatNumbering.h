#pragma once
// The frame's view chairs: the local player sits at view chair 2 (the bottom of the table) and
// the partner at 0, the same numbering the game's view seats use.

#include "platform/frame/UserData.h"
#include "platform/system/Types.h"

namespace platform {

// View chair of platform chair p for a local player at chair me: (p + 6 - me) mod 4. A chair
// outside 0..3 has no view chair (INVALID_CHAIR). While the local chair is not known the
// mapping is the identity (as for me = 2).
constexpr WORD SwitchViewChairID(WORD chair, WORD me) {
    if (chair >= GAME_PLAYER) {
        return INVALID_CHAIR;
    }
    const int local = me < GAME_PLAYER ? me : 2;
    return static_cast<WORD>((chair + 6 - local) % 4);
}

// The platform chair at a view chair, the inverse of SwitchViewChairID.
constexpr WORD ViewChairToChair(WORD viewChair, WORD me) {
    if (viewChair >= GAME_PLAYER) {
        return INVALID_CHAIR;
    }
    const int local = me < GAME_PLAYER ? me : 2;
    return static_cast<WORD>((viewChair + local + 2) % 4);
}

}  // namespace platform
