#pragma once
// The room block at the head of every scene record and its parts: the level rule, the trustee
// marks and the game-timer lengths, with the level board (view/LevelInfo.h) between them.
// Decoded and encoded at byte offsets, little-endian.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "client/RecordIo.h"
#include "platform/system/Types.h"
#include "view/LevelInfo.h"

// The room's level rule: a series from a start level until a team passes the end level.
struct tagLevelRule {
    static constexpr std::size_t kWireSize = 16;

    DWORD bEnabled = 0;  // 1: leaving during the series counts as fleeing
    DWORD dwStartLevel = 0;
    DWORD dwEndLevel = 0;
    DWORD dwReserved = 0;

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.bEnabled);
        io.Field(4, r.dwStartLevel);
        io.Field(8, r.dwEndLevel);
        io.Field(12, r.dwReserved);
    }
    static std::optional<tagLevelRule> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<tagLevelRule>(bytes);
    }
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }

    friend bool operator==(const tagLevelRule&, const tagLevelRule&) = default;
};

// Per chair: non-zero while the chair plays under trustee.
struct tagTrusteeState {
    static constexpr std::size_t kWireSize = 32;

    std::array<DWORD, 4> dwReserved{};
    std::array<DWORD, 4> dwTrustee{};

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Array(0, r.dwReserved);
        io.Array(16, r.dwTrustee);
    }
    static std::optional<tagTrusteeState> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<tagTrusteeState>(bytes);
    }
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }

    friend bool operator==(const tagTrusteeState&, const tagTrusteeState&) = default;
};

// Game-timer lengths in ms are kept by game-timer id 0..10.
constexpr std::size_t GameTimerIdCount = 11;

struct tagTableInfo {
    static constexpr std::size_t kWireSize = 140;
    static constexpr std::size_t kTrusteeOffset = 8;
    static constexpr std::size_t kLevelRuleOffset = 40;
    static constexpr std::size_t kLevelInfoOffset = 56;
    static constexpr std::size_t kTimerOffset = 96;
    static_assert(kTrusteeOffset + tagTrusteeState::kWireSize == kLevelRuleOffset);
    static_assert(kLevelRuleOffset + tagLevelRule::kWireSize == kLevelInfoOffset);
    static_assert(kLevelInfoOffset + tagLevelInfo::kWireSize == kTimerOffset);
    static_assert(kTimerOffset + 4 * GameTimerIdCount == kWireSize);

    DWORD dwTableMode = 0;  // 0..7
    DWORD dwMatchType = 0;
    tagTrusteeState TrusteeState;
    tagLevelRule LevelRule;
    tagLevelInfo LevelInfo;
    std::array<DWORD, GameTimerIdCount> dwTimerElapse{};

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.dwTableMode);
        io.Field(4, r.dwMatchType);
        io.Block(kTrusteeOffset, r.TrusteeState);
        io.Block(kLevelRuleOffset, r.LevelRule);
        io.Block(kLevelInfoOffset, r.LevelInfo);
        io.Array(kTimerOffset, r.dwTimerElapse);
    }
    static std::optional<tagTableInfo> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<tagTableInfo>(bytes);
    }
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }

    friend bool operator==(const tagTableInfo&, const tagTableInfo&) = default;
};
