/*
 * Checks the byte layout of the panel records by writing values at fixed offsets, decoding them
 * and comparing the fields. Where a record can be encoded, the result must reproduce the input
 * bytes, apart from padding, which comes out as zero. Buffers that are too short must be refused.
 */
#include "view/panels/PanelRecords.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/system/ByteCodec.h"

namespace {

TEST(PanelRecords, HistoryDecodesAtItsOffsets) {
    std::vector<BYTE> bytes(tagHistoryInfo::kWireSize, 0);
    platform::le::Write<std::int32_t>(bytes, 0, 12);
    platform::le::Write<std::int32_t>(bytes, 4, 0x7F7F7F7F);  // padding, not read
    // Scores start at byte 8, with 80 bytes per chair for ten 8-byte rounds. Chair 2, round 9 is
    // at 8 + 160 + 72 = 240, and the totals follow at 8 + 4 * 80 = 328.
    platform::le::Write<LONGLONG>(bytes, 8 + 80 * 0 + 8 * 0, -5);
    // Too large for 32 bits, so a decoder that narrowed the score would fail.
    platform::le::Write<LONGLONG>(bytes, 8 + 80 * 2 + 8 * 9, 123456789012LL);
    platform::le::Write<LONGLONG>(bytes, 8 + 80 * 3 + 8 * 4, 7);
    platform::le::Write<LONGLONG>(bytes, 328 + 8 * 1, -100000);
    platform::le::Write<LONGLONG>(bytes, 328 + 8 * 3, 42);

    const auto info = tagHistoryInfo::Decode(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->nGameCount, 12);
    EXPECT_EQ(info->lGameScore[0][0], -5);
    EXPECT_EQ(info->lGameScore[2][9], 123456789012LL);
    EXPECT_EQ(info->lGameScore[3][4], 7);
    EXPECT_EQ(info->lGameScore[1][0], 0);
    EXPECT_EQ(info->lTotalScore[1], -100000);
    EXPECT_EQ(info->lTotalScore[3], 42);

    // The 0xAA filling exposes any byte that Encode leaves unwritten.
    std::vector<BYTE> again(tagHistoryInfo::kWireSize, 0xAA);
    ASSERT_TRUE(info->Encode(again));
    // Clears the padding set above, since the encoded copy is expected to hold zero there.
    platform::le::Write<std::int32_t>(bytes, 4, 0);
    EXPECT_EQ(again, bytes) << "the padding is written as zero";
}

TEST(PanelRecords, ShortInputIsRefused) {
    std::vector<BYTE> bytes(tagHistoryInfo::kWireSize - 1, 0);
    EXPECT_FALSE(tagHistoryInfo::Decode(bytes));
    EXPECT_FALSE(tagHistoryInfo{}.Encode(bytes));
    // The last field used in LevelInfoRoundTrip ends at byte 38, yet 39 bytes are still refused:
    // the whole record must be present.
    EXPECT_FALSE(tagLevelInfo::Decode(std::span(bytes).first(39)));

    tagEndInfo end;
    // Set beforehand to show that a refused read leaves this field as it was. The block is seven
    // WORDs and two more, 18 bytes, so 17 is one short.
    end.wWinType = 3;
    EXPECT_FALSE(end.ReadPelmoBlock(std::span(bytes).first(17)));
    EXPECT_EQ(end.wWinType, 3);
}

TEST(PanelRecords, PelmoBlock) {
    std::vector<BYTE> block(tagEndInfo::kPelmoBlockSize);
    // The high and low bytes differ, so swapped bytes would show, and so would a shifted index:
    // entry 6 at offset 12 must read 0x0106.
    for (int k = 0; k < 7; ++k)
        platform::le::Write<WORD>(block, 2 * k, static_cast<WORD>(0x0100 + k));
    platform::le::Write<WORD>(block, 14, 5);
    platform::le::Write<WORD>(block, 16, 12345);
    tagEndInfo end;
    ASSERT_TRUE(end.ReadPelmoBlock(block));
    EXPECT_EQ(end.wTypeMultiple[0], 0x0100);
    EXPECT_EQ(end.wTypeMultiple[6], 0x0106);
    EXPECT_EQ(end.wWinType, 5);
    EXPECT_EQ(end.wTotalMultiple, 12345);
}

TEST(PanelRecords, LevelInfoRoundTrip) {
    // Offsets not written below stay zero, and the final comparison covers them too.
    std::vector<BYTE> bytes(tagLevelInfo::kWireSize, 0);
    platform::le::Write<DWORD>(bytes, 0, 14);
    platform::le::Write<DWORD>(bytes, 4, 2);
    platform::le::Write<DWORD>(bytes, 12, 1);
    platform::le::Write<DWORD>(bytes, 20, 9);
    bytes[24] = 3;
    bytes[25] = 1;
    platform::le::Write<DWORD>(bytes, 28, 0x00050021);
    platform::le::Write<WORD>(bytes, 36, 16);
    const auto info = tagLevelInfo::Decode(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dwTeamLevel[0], 14u);
    EXPECT_EQ(info->dwTeamLevel[1], 2u);
    EXPECT_EQ(info->dwBankerTeam, 1u);
    EXPECT_EQ(info->dwRoundCount, 9u);
    EXPECT_EQ(info->cbMarkCount[0], 3);
    EXPECT_EQ(info->cbMarkCount[1], 1);
    EXPECT_EQ(info->dwLightCard, 0x00050021u);
    EXPECT_EQ(info->wTimes, 16);
    std::vector<BYTE> again(tagLevelInfo::kWireSize, 0xAA);
    ASSERT_TRUE(info->Encode(again));
    EXPECT_EQ(again, bytes);
}

}  // namespace
