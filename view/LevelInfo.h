#pragma once
// tagLevelInfo: the level board block of the scene, game-start and hand-end messages (40 bytes
// on the wire, little-endian). The view draws it; the sponsor end panel reads its banker team.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/system/Types.h"

struct tagLevelInfo {
    static constexpr std::size_t kWireSize = 40;

    std::array<DWORD, 2> dwTeamLevel{};  // level of each team, 2..14
    DWORD dwReserved = 0;
    DWORD dwBankerTeam = 0;  // the team whose level is played, 0 or 1
    DWORD dwTVScoreMode = 0;
    DWORD dwRoundCount = 0;
    std::array<BYTE, 2> cbMarkCount{};
    DWORD dwLightCard = 0;
    DWORD dwUpValue = 0;
    WORD wTimes = 0;

    // Reads the block from the first kWireSize bytes; nullopt when fewer bytes are given.
    static std::optional<tagLevelInfo> Decode(std::span<const BYTE> bytes);
    // Writes the block into the first kWireSize bytes (padding zeroed); false when too short.
    bool Encode(std::span<BYTE> out) const;

    friend bool operator==(const tagLevelInfo&, const tagLevelInfo&) = default;
};
