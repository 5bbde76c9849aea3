/*
 * Converts the level board block between its wire bytes and the struct, one field at a time at
 * fixed offsets. Decode and Encode use the same offset table, so a field moved in one has to move
 * in the other. Both check the length first, which makes every later access stay inside the first
 * kWireSize bytes.
 */
#include "view/LevelInfo.h"

#include <algorithm>

#include "platform/system/ByteCodec.h"

std::optional<tagLevelInfo> tagLevelInfo::Decode(std::span<const BYTE> bytes) {
    if (bytes.size() < kWireSize)
        return std::nullopt;
    tagLevelInfo info;
    info.dwTeamLevel[0] = platform::le::Read<DWORD>(bytes, 0);
    info.dwTeamLevel[1] = platform::le::Read<DWORD>(bytes, 4);
    info.dwReserved = platform::le::Read<DWORD>(bytes, 8);
    info.dwBankerTeam = platform::le::Read<DWORD>(bytes, 12);
    info.dwTVScoreMode = platform::le::Read<DWORD>(bytes, 16);
    info.dwRoundCount = platform::le::Read<DWORD>(bytes, 20);
    info.cbMarkCount[0] = bytes[24];
    info.cbMarkCount[1] = bytes[25];
    // The two mark bytes end at offset 25, and offsets 26 and 27 are padding that puts this DWORD
    // on a multiple of four.
    info.dwLightCard = platform::le::Read<DWORD>(bytes, 28);
    info.dwUpValue = platform::le::Read<DWORD>(bytes, 32);
    info.wTimes = platform::le::Read<WORD>(bytes, 36);
    return info;
}

bool tagLevelInfo::Encode(std::span<BYTE> out) const {
    if (out.size() < kWireSize)
        return false;
    // No field below covers bytes 26, 27, 38 and 39, so without this fill they would keep whatever
    // the caller's buffer held.
    std::fill_n(out.begin(), kWireSize, BYTE{0});
    platform::le::Write<DWORD>(out, 0, dwTeamLevel[0]);
    platform::le::Write<DWORD>(out, 4, dwTeamLevel[1]);
    platform::le::Write<DWORD>(out, 8, dwReserved);
    platform::le::Write<DWORD>(out, 12, dwBankerTeam);
    platform::le::Write<DWORD>(out, 16, dwTVScoreMode);
    platform::le::Write<DWORD>(out, 20, dwRoundCount);
    out[24] = cbMarkCount[0];
    out[25] = cbMarkCount[1];
    platform::le::Write<DWORD>(out, 28, dwLightCard);
    platform::le::Write<DWORD>(out, 32, dwUpValue);
    platform::le::Write<WORD>(out, 36, wTimes);
    return true;
}
