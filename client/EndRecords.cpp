/*
 * Decodes the end-of-hand record and bounds its card counts: Decode keeps them as sent,
 * ClampCardCounts lowers them in place, and Cards limits its own copy, so it works without a clamp
 * first.
 */
#include "client/EndRecords.h"

#include <algorithm>

std::size_t tagHandRemains::ClampCardCounts() {
    std::size_t clamped = 0;
    for (BYTE& count : cbCardCount) {
        if (count > kMaxCards) {
            count = static_cast<BYTE>(kMaxCards);
            ++clamped;
        }
    }
    return clamped;
}

std::vector<DWORD> tagHandRemains::Cards(WORD wChairID) const {
    if (wChairID >= cbCardCount.size())
        return {};
    const std::array<DWORD, kMaxCards>& slots = dwCardData[wChairID];
    const std::size_t count = std::min<std::size_t>(cbCardCount[wChairID], kMaxCards);
    return {slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::Decode(std::span<const BYTE> bytes) {
    if (bytes.size() < kReadSize)
        return std::nullopt;
    CMD_S_GameEnd record;
    // A 1204-byte record reaches the reader whole; one of 1300 bytes is cut to 1208.
    RecordReader reader(bytes.first(std::min(bytes.size(), kWireSize)));
    Fields(reader, record);
    if (!reader.ok())
        return std::nullopt;
    return record;
}
