/*
 * Converts the records between little-endian message bytes and their structs, field by field at
 * fixed offsets, so the struct layout in memory doesn't matter. Each function checks the buffer's
 * length before it reads or writes, and Decode and Encode use the same offsets, so one undoes the
 * other.
 */
#include "view/panels/PanelRecords.h"

#include <algorithm>

#include "platform/system/ByteCodec.h"

namespace {
constexpr std::size_t kGameCountOffset = 0;
// The count fills bytes 0 to 3 and the scores start at 8, which leaves 4 to 7 as padding. Four
// chairs of 80 bytes end at 8 + 320 = 328, where the totals begin, and their 32 bytes bring the
// size to 360.
constexpr std::size_t kGameScoreOffset = 8;
constexpr std::size_t kChairStride = 8 * tagHistoryInfo::kSlots;
constexpr std::size_t kTotalScoreOffset = 328;
static_assert(kGameScoreOffset + 4 * kChairStride == kTotalScoreOffset);
static_assert(kTotalScoreOffset + 4 * 8 == tagHistoryInfo::kWireSize);
}  // namespace

bool tagEndInfo::ReadPelmoBlock(std::span<const BYTE> block) {
    if (block.size() < kPelmoBlockSize)
        return false;
    // Seven words fill bytes 0 to 13, which is why the win type follows at 14.
    for (int k = 0; k < PelmoTypeCount; ++k)
        wTypeMultiple[k] = platform::le::Read<WORD>(block, 2 * k);
    wWinType = platform::le::Read<WORD>(block, 14);
    wTotalMultiple = platform::le::Read<WORD>(block, 16);
    return true;
}

std::optional<tagHistoryInfo> tagHistoryInfo::Decode(std::span<const BYTE> bytes) {
    if (bytes.size() < kWireSize)
        return std::nullopt;
    tagHistoryInfo info;
    info.nGameCount = platform::le::Read<std::int32_t>(bytes, kGameCountOffset);
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t r = 0; r < kSlots; ++r)
            info.lGameScore[c][r] =
                platform::le::Read<LONGLONG>(bytes, kGameScoreOffset + kChairStride * c + 8 * r);
        info.lTotalScore[c] = platform::le::Read<LONGLONG>(bytes, kTotalScoreOffset + 8 * c);
    }
    return info;
}

bool tagHistoryInfo::Encode(std::span<BYTE> out) const {
    if (out.size() < kWireSize)
        return false;
    // Clears the padding as well, which no Write below reaches; bytes beyond kWireSize keep their
    // contents.
    std::fill_n(out.begin(), kWireSize, BYTE{0});
    platform::le::Write<std::int32_t>(out, kGameCountOffset, nGameCount);
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t r = 0; r < kSlots; ++r)
            platform::le::Write<LONGLONG>(out, kGameScoreOffset + kChairStride * c + 8 * r,
                                          lGameScore[c][r]);
        platform::le::Write<LONGLONG>(out, kTotalScoreOffset + 8 * c, lTotalScore[c]);
    }
    return true;
}
