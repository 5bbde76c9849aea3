/*
 * Reads and writes the play record, whose length depends on its card count. Decode accepts only a
 * length that matches the count byte exactly, and Encode produces such a length.
 */
#include "client/PlayRecords.h"

#include <algorithm>

#include "platform/system/ByteCodec.h"

std::optional<CMD_S_OutCard> CMD_S_OutCard::Decode(std::span<const BYTE> bytes) {
    if (bytes.size() < kHeaderSize || bytes.size() > kWireSize)
        return std::nullopt;
    const std::size_t count = bytes[0];
    // Five cards need exactly 8 + 4 * 5 = 28 bytes; a shorter or longer record is refused.
    if (count == 0 || count > kMaxCards || bytes.size() != kHeaderSize + 4 * count)
        return std::nullopt;
    CMD_S_OutCard record;
    record.wCurrentUser = platform::le::Read<WORD>(bytes, 2);
    record.wOutCardUser = platform::le::Read<WORD>(bytes, 4);
    record.dwCardData = ReadCards(bytes, kHeaderSize, count);
    return record;
}

std::vector<BYTE> CMD_S_OutCard::Encode() const {
    // Cards past the 27th are dropped, which keeps the count byte and the length in agreement.
    const std::size_t count = std::min(dwCardData.size(), kMaxCards);
    std::vector<BYTE> bytes(kHeaderSize + 4 * count, 0);
    bytes[0] = static_cast<BYTE>(count);
    platform::le::Write<WORD>(bytes, 2, wCurrentUser);
    platform::le::Write<WORD>(bytes, 4, wOutCardUser);
    WriteCards(bytes, kHeaderSize, dwCardData, count);
    return bytes;
}
