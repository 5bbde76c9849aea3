#pragma once
// The records the game dialog hands to the end-of-hand panels. tagHistoryInfo and the Pelmo
// block of tagEndInfo arrive from the server unchanged, so they are decoded at byte offsets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/system/Types.h"
#include "view/LevelInfo.h"

// Special plays of a Pelmo hand, in the order of tagEndInfo::wTypeMultiple.
constexpr int PelmoTypeCount = 7;

// The record of the ordinary and the Pelmo end panels; row i of the record is row i of the panel.
struct tagEndInfo {
    // Size of the Pelmo block (wTypeMultiple, wWinType, wTotalMultiple) in the hand-end message.
    static constexpr std::size_t kPelmoBlockSize = 18;

    std::array<std::string, 4> szName;
    std::array<LONGLONG, 4> lScore{};
    std::array<WORD, PelmoTypeCount>
        wTypeMultiple{};  // straight flush, bombs of 6..10, four jokers
    WORD wWinType = 0;
    WORD wTotalMultiple = 0;

    // Reads the nine Pelmo words from the first kPelmoBlockSize bytes; false (nothing changed)
    // when fewer bytes are given.
    bool ReadPelmoBlock(std::span<const BYTE> block);
};

// The score history: hands played and per chair ten score slots and the total.
struct tagHistoryInfo {
    static constexpr std::size_t kWireSize = 360;
    static constexpr int kSlots = 10;

    std::int32_t nGameCount = 0;
    std::array<std::array<LONGLONG, kSlots>, 4> lGameScore{};  // [chair][slot]
    std::array<LONGLONG, 4> lTotalScore{};

    // Reads the record from the first kWireSize bytes; nullopt when fewer bytes are given.
    static std::optional<tagHistoryInfo> Decode(std::span<const BYTE> bytes);
    // Writes the record into the first kWireSize bytes (padding zeroed); false when too short.
    bool Encode(std::span<BYTE> out) const;

    friend bool operator==(const tagHistoryInfo&, const tagHistoryInfo&) = default;
};

// The match result shown by both match end panels.
struct tagMatchEndInfo {
    std::int32_t lResult = 0;
    std::int32_t lScore = 0;
    std::int32_t dwRoundCount = 0;
};

// The record of the sponsor end panel. Chairs are the server's, not turned to the local side.
struct tagFalmoEndInfo {
    WORD wFleeChair = 0xFFFF;  // 0xFFFF: nobody fled
    std::array<std::string, 4> szName;
    std::array<LONGLONG, 4> lBeans{};
    tagLevelInfo LevelInfo;  // only dwBankerTeam is read
};
