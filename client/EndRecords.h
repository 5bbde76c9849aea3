#pragma once
// The three records that end a hand: CMD_S_GameEnd (SUB_S_GAME_END outside match tables),
// CMD_S_MatchEnd (SUB_S_GAME_END at match tables) and CMD_S_TreasureEnd (SUB_S_TREASURE_END).
// Each carries every chair's remaining cards in one block of the same shape (tagHandRemains).
// Read field by field at their wire offsets (client/RecordIo.h); counts and chairs are the
// server's and are checked before they index anything.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/RecordIo.h"
#include "client/TableInfo.h"
#include "platform/system/Types.h"
#include "view/LevelInfo.h"
#include "view/panels/PanelRecords.h"

// Every chair's remaining cards: four counts, then 27 tagged-card slots per chair.
struct tagHandRemains {
    static constexpr std::size_t kMaxCards = 27;
    static constexpr std::size_t kCardsOffset = 4;
    static constexpr std::size_t kWireSize = kCardsOffset + 4 * 4 * kMaxCards;

    std::array<BYTE, 4> cbCardCount{};  // as sent; may exceed 27
    std::array<std::array<DWORD, kMaxCards>, 4> dwCardData{};

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Array(0, r.cbCardCount);
        io.Array(kCardsOffset, r.dwCardData);
    }
    static std::optional<tagHandRemains> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<tagHandRemains>(bytes);
    }
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }

    // Clamps every count above 27 to 27; the number of counts clamped.
    std::size_t ClampCardCounts();
    // The chair's remaining cards, never more than 27 (an unknown chair has none).
    std::vector<DWORD> Cards(WORD wChairID) const;

    friend bool operator==(const tagHandRemains&, const tagHandRemains&) = default;
};

// SUB_S_GAME_END outside match tables: at most 1208 bytes, the fields read lie in the first 1202.
struct CMD_S_GameEnd {
    static constexpr std::size_t kWireSize = 1208;
    static constexpr std::size_t kReadSize = 1202;
    static constexpr std::size_t kScoreOffset = 8;
    static constexpr std::size_t kRemainsOffset = 40;
    static constexpr std::size_t kRankOrderOffset = 476;
    static constexpr std::size_t kHistoryOffset = 488;
    static constexpr std::size_t kPassAOffset = 848;
    static constexpr std::size_t kLevelRuleOffset = 1120;
    static constexpr std::size_t kLevelInfoOffset = 1136;
    static constexpr std::size_t kPelmoOffset = 1180;
    static constexpr std::size_t kLowScoreOffset = 1198;
    static_assert(kScoreOffset + 4 * 8 == kRemainsOffset);
    static_assert(kRemainsOffset + tagHandRemains::kWireSize == kRankOrderOffset);
    static_assert(kHistoryOffset + tagHistoryInfo::kWireSize == kPassAOffset);
    static_assert(kLevelRuleOffset + tagLevelRule::kWireSize == kLevelInfoOffset);
    static_assert(kPelmoOffset + tagEndInfo::kPelmoBlockSize == kLowScoreOffset);
    static_assert(kLowScoreOffset + 4 == kReadSize);

    BYTE cbEndType = 0;  // 0 played out; 1 or 2 ended otherwise (2: a player ran away)
    std::array<LONGLONG, 4> lScore{};
    tagHandRemains Remains;
    std::array<WORD, 4> wRankOrder{};  // chair of each place, first finisher first
    tagHistoryInfo HistoryInfo;
    BYTE cbPassA = 0;  // non-zero: a team passed the ace; the series starts again
    tagLevelRule LevelRule;
    tagLevelInfo LevelInfo;  // the board after the hand, in the server's order
    std::array<WORD, PelmoTypeCount> wTypeMultiple{};
    WORD wWinType = 0;
    WORD wTotalMultiple = 0;
    std::array<BYTE, 4> cbLowScore{};  // per chair: points below the room's minimum

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.cbEndType);
        io.Array(kScoreOffset, r.lScore);
        io.Block(kRemainsOffset, r.Remains);
        io.Array(kRankOrderOffset, r.wRankOrder);
        io.Block(kHistoryOffset, r.HistoryInfo);
        io.Field(kPassAOffset, r.cbPassA);
        io.Block(kLevelRuleOffset, r.LevelRule);
        io.Block(kLevelInfoOffset, r.LevelInfo);
        io.Array(kPelmoOffset, r.wTypeMultiple);
        io.Field(kPelmoOffset + 14, r.wWinType);
        io.Field(kPelmoOffset + 16, r.wTotalMultiple);
        io.Array(kLowScoreOffset, r.cbLowScore);
    }
    // Nullopt when fewer than 1202 bytes are given; bytes past 1208 are not read.
    static std::optional<CMD_S_GameEnd> Decode(std::span<const BYTE> bytes);
    // Writes all 1208 bytes (the unread ones zero); false when the span is shorter.
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }
};

// SUB_S_GAME_END at match tables, 504 bytes.
struct CMD_S_MatchEnd {
    static constexpr std::size_t kWireSize = 504;
    static constexpr std::size_t kRemainsOffset = 28;
    static constexpr std::size_t kLevelInfoOffset = 464;
    static_assert(kRemainsOffset + tagHandRemains::kWireSize == kLevelInfoOffset);
    static_assert(kLevelInfoOffset + tagLevelInfo::kWireSize == kWireSize);

    DWORD dwMatchOver = 0;     // 0: the match goes on after this hand
    WORD wFleeChair = 0xFFFF;  // the chair that fled, 0xFFFF none
    std::int32_t lResult = 0;  // above 0: the replay's result is a win
    std::int32_t lScore = 0;
    tagHandRemains Remains;
    tagLevelInfo LevelInfo;  // the board after the hand, in the server's order

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.dwMatchOver);
        io.Field(4, r.wFleeChair);
        io.Field(8, r.lResult);
        io.Field(12, r.lScore);
        io.Block(kRemainsOffset, r.Remains);
        io.Block(kLevelInfoOffset, r.LevelInfo);
    }
    static std::optional<CMD_S_MatchEnd> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_MatchEnd>(bytes);
    }
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }
};

// SUB_S_TREASURE_END, 500 bytes.
struct CMD_S_TreasureEnd {
    static constexpr std::size_t kWireSize = 500;
    static constexpr std::size_t kRemainsOffset = 24;
    static constexpr std::size_t kLevelInfoOffset = 460;
    static constexpr DWORD kSponsorEnd = 3;  // the end kind of the sponsor panel
    static_assert(kRemainsOffset + tagHandRemains::kWireSize == kLevelInfoOffset);
    static_assert(kLevelInfoOffset + tagLevelInfo::kWireSize == kWireSize);

    DWORD dwEndKind = 0;
    std::array<std::int32_t, 4> lBeans{};  // per chair, won (positive) or lost
    BYTE cbSeriesOver = 0;                 // 0: the series goes on
    WORD wFleeChair = 0xFFFF;              // the chair that fled, 0xFFFF none
    tagHandRemains Remains;
    tagLevelInfo LevelInfo;  // the board after the hand, in the server's order

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.dwEndKind);
        io.Array(4, r.lBeans);
        io.Field(20, r.cbSeriesOver);
        io.Field(22, r.wFleeChair);
        io.Block(kRemainsOffset, r.Remains);
        io.Block(kLevelInfoOffset, r.LevelInfo);
    }
    static std::optional<CMD_S_TreasureEnd> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_TreasureEnd>(bytes);
    }
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }
};
