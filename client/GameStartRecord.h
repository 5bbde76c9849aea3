#pragma once
// CMD_S_GameStart: the server's start of a hand (exactly 652 bytes). The dialog keeps the whole
// record for the deal's end step and the replay recording.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "client/RecordIo.h"
#include "platform/system/Types.h"
#include "view/LevelInfo.h"

struct CMD_S_GameStart {
    static constexpr std::size_t kWireSize = 652;
    static constexpr std::size_t kCardCount = 27;
    static constexpr std::size_t kCardOffset = 4;
    static constexpr std::size_t kNoTributeOffset = 120;
    static constexpr std::size_t kPayUserOffset = 124;
    static constexpr std::size_t kTributeStateOffset = 128;
    static constexpr std::size_t kLevelInfoOffset = 132;
    static_assert(kCardOffset + 4 * kCardCount + 8 == kNoTributeOffset);
    static_assert(kNoTributeOffset + 4 == kPayUserOffset);
    static_assert(kPayUserOffset + 4 == kTributeStateOffset);
    static_assert(kTributeStateOffset + 4 == kLevelInfoOffset);
    static_assert(kLevelInfoOffset + tagLevelInfo::kWireSize + 480 == kWireSize);

    // 0xFFFF in the first payer: the tribute is refused this hand.
    static constexpr WORD kTributeRefused = 0xFFFF;

    WORD wFirstUser = 0xFFFF;                    // the chair that leads the hand
    std::array<DWORD, kCardCount> dwCardData{};  // the local chair's cards
    DWORD bNoTribute = 0;                        // non-zero: no tribute this hand
    std::array<WORD, 2> wPayUser{kTributeRefused, kTributeRefused};
    std::array<BYTE, 4> cbTributeState{};
    tagLevelInfo LevelInfo;  // its dwLightCard is the Pelmo hand's light card

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.wFirstUser);
        io.Array(kCardOffset, r.dwCardData);
        io.Field(kNoTributeOffset, r.bNoTribute);
        io.Array(kPayUserOffset, r.wPayUser);
        io.Array(kTributeStateOffset, r.cbTributeState);
        io.Block(kLevelInfoOffset, r.LevelInfo);
    }
    static std::optional<CMD_S_GameStart> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] bool Encode(std::span<BYTE> out) const;
};
