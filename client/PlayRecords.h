#pragma once
// The records of the play phase that the server sends: a play, a pass and a finishing place.
// Each is read field by field at its wire offsets (client/RecordIo.h).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "client/RecordIo.h"
#include "platform/system/Types.h"

// SUB_S_OUT_CARD: 8 bytes of header and cbCardCount tagged cards, at most 116 bytes.
struct CMD_S_OutCard {
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kMaxCards = 27;
    static constexpr std::size_t kWireSize = 116;
    static_assert(kHeaderSize + 4 * kMaxCards == kWireSize);

    WORD wCurrentUser = 0;  // the chair whose turn comes next; 0xFFFF none
    WORD wOutCardUser = 0;  // the chair that played
    std::vector<DWORD> dwCardData;

    // Nullopt unless the bytes hold the header and exactly the cards they announce (1 to 27).
    static std::optional<CMD_S_OutCard> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] std::vector<BYTE> Encode() const;
};

// SUB_S_PASS_CARD, 12 bytes.
struct CMD_S_PassCard {
    static constexpr std::size_t kWireSize = 12;

    BYTE cbTurnOver = 0;    // 1: the pass ends the turn
    WORD wPassUser = 0;     // the chair that passed
    WORD wCurrentUser = 0;  // the chair whose turn comes next; 0xFFFF none

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.cbTurnOver);
        io.Field(2, r.wPassUser);
        io.Field(4, r.wCurrentUser);
    }
    static std::optional<CMD_S_PassCard> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_PassCard>(bytes);
    }
};

// SUB_S_RANK, 8 bytes.
struct CMD_S_Rank {
    static constexpr std::size_t kWireSize = 8;

    WORD wChairID = 0;  // the chair that went out
    DWORD dwRank = 0;   // its finishing place, from 1

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.wChairID);
        io.Field(4, r.dwRank);
    }
    static std::optional<CMD_S_Rank> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_Rank>(bytes);
    }
};
