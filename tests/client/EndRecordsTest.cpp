/*
 * Pins the byte layout of the three records that end a hand, and the limit on how many cards a
 * chair may keep. The layout tests poke values into a zeroed buffer at offsets worked out by hand,
 * decode it and compare the fields, so a moved field shows up as a wrong value. Only the game end
 * is also encoded back; the match and treasure ends are just decoded, at full length and one byte
 * short.
 */
#include "client/EndRecords.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/system/ByteCodec.h"

namespace {

// The offsets below are the wire layout written out by hand, not the record's constants.
using platform::le::Write;

TEST(EndRecordsTest, GameEndFieldsAtTheirOffsets) {
    std::vector<BYTE> b(1208, 0);
    b[0] = 2;
    Write<LONGLONG>(b, 8 + 8 * 3, -7);
    b[40 + 1] = 2;
    // Each chair has 27 slots of 4 bytes, 108 in all, so this is chair 1's second card, at byte
    // 156. Its first slot stays zero, yet the count of 2 makes Cards(1) return both.
    Write<DWORD>(b, 44 + 108 * 1 + 4, 0x1234);
    Write<WORD>(b, 476 + 2 * 3, 1);
    Write<std::int32_t>(b, 488, 6);         // hands played
    Write<LONGLONG>(b, 488 + 328 + 8, 40);  // chair 1's total
    b[848] = 1;
    Write<DWORD>(b, 1120, 1);         // level rule on
    Write<DWORD>(b, 1120 + 8, 13);    // end level
    Write<DWORD>(b, 1136 + 4, 9);     // team 1's level
    Write<DWORD>(b, 1136 + 12, 1);    // banker team
    Write<WORD>(b, 1180 + 2 * 6, 4);  // four jokers' multiple
    Write<WORD>(b, 1180 + 16, 32);    // total multiple
    b[1198 + 2] = 1;

    const auto end = CMD_S_GameEnd::Decode(b);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->cbEndType, 2);
    EXPECT_EQ(end->lScore[3], -7);
    EXPECT_EQ(end->Remains.Cards(1), (std::vector<DWORD>{0, 0x1234}));
    EXPECT_EQ(end->wRankOrder[3], 1);
    EXPECT_EQ(end->HistoryInfo.nGameCount, 6);
    EXPECT_EQ(end->HistoryInfo.lTotalScore[1], 40);
    EXPECT_EQ(end->cbPassA, 1);
    EXPECT_EQ(end->LevelRule.bEnabled, 1u);
    EXPECT_EQ(end->LevelRule.dwEndLevel, 13u);
    EXPECT_EQ(end->LevelInfo.dwTeamLevel[1], 9u);
    EXPECT_EQ(end->LevelInfo.dwBankerTeam, 1u);
    EXPECT_EQ(end->wTypeMultiple[6], 4);
    EXPECT_EQ(end->wTotalMultiple, 32);
    EXPECT_EQ(end->cbLowScore[2], 1);

    // The last six bytes are never read: 1202 bytes decode the same record.
    const auto shorter = CMD_S_GameEnd::Decode(std::span(b).first(1202));
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter->cbLowScore, end->cbLowScore);
    // The low-score flags start at 1198, one byte per chair, so byte 1201 is the last one needed.
    EXPECT_FALSE(CMD_S_GameEnd::Decode(std::span(b).first(1201)));

    // The 0xAA fill exposes any byte that Encode leaves unwritten: to match b, gaps and the unread
    // tail must come out as zero.
    std::vector<BYTE> again(1208, 0xAA);
    ASSERT_TRUE(end->Encode(again));
    EXPECT_EQ(again, b);
}

TEST(EndRecordsTest, MatchAndTreasureEndFieldsAtTheirOffsets) {
    std::vector<BYTE> m(504, 0);
    Write<DWORD>(m, 0, 1);
    Write<WORD>(m, 4, 2);
    Write<std::int32_t>(m, 8, -3);
    Write<std::int32_t>(m, 12, 15);
    m[28 + 3] = 1;
    Write<DWORD>(m, 32 + 108 * 3, 0x77);
    Write<DWORD>(m, 464 + 20, 6);  // round count
    const auto match = CMD_S_MatchEnd::Decode(m);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->dwMatchOver, 1u);
    EXPECT_EQ(match->wFleeChair, 2);
    EXPECT_EQ(match->lResult, -3);
    EXPECT_EQ(match->lScore, 15);
    EXPECT_EQ(match->Remains.Cards(3), (std::vector<DWORD>{0x77}));
    EXPECT_EQ(match->LevelInfo.dwRoundCount, 6u);
    // Unlike the game end, this record has no spare tail: one byte under 504 is refused.
    EXPECT_FALSE(CMD_S_MatchEnd::Decode(std::span(m).first(503)));

    std::vector<BYTE> t(500, 0);
    Write<DWORD>(t, 0, 3);
    Write<std::int32_t>(t, 4 + 4 * 1, -20);
    t[20] = 1;
    Write<WORD>(t, 22, 0xFFFF);
    t[24 + 0] = 1;
    Write<DWORD>(t, 28, 0x55);
    // The banker team lies 12 bytes into the level info, as in the game end (1136 + 12).
    Write<DWORD>(t, 460 + 12, 1);  // banker team
    const auto treasure = CMD_S_TreasureEnd::Decode(t);
    ASSERT_TRUE(treasure);
    EXPECT_EQ(treasure->dwEndKind, 3u);
    EXPECT_EQ(treasure->lBeans[1], -20);
    EXPECT_EQ(treasure->cbSeriesOver, 1);
    EXPECT_EQ(treasure->wFleeChair, 0xFFFF);
    EXPECT_EQ(treasure->Remains.Cards(0), (std::vector<DWORD>{0x55}));
    EXPECT_EQ(treasure->LevelInfo.dwBankerTeam, 1u);
    EXPECT_FALSE(CMD_S_TreasureEnd::Decode(std::span(t).first(499)));
}

TEST(EndRecordsTest, RemainingCountsAboveTwentySevenAreClamped) {
    tagHandRemains remains;
    remains.cbCardCount = {27, 28, 255, 0};
    remains.dwCardData[1].fill(9);
    // Before the clamp the cards are still never read past a chair's 27 slots.
    EXPECT_EQ(remains.Cards(2).size(), 27u);
    EXPECT_TRUE(remains.Cards(4).empty());
    // The result is the number of chairs cut down: 28 and 255 are, while exactly 27 is allowed. A
    // second call finds nothing to change.
    EXPECT_EQ(remains.ClampCardCounts(), 2u);
    EXPECT_EQ(remains.cbCardCount, (std::array<BYTE, 4>{27, 27, 27, 0}));
    EXPECT_EQ(remains.Cards(1), std::vector<DWORD>(27, 9));
    EXPECT_EQ(remains.ClampCardCounts(), 0u);
}

}  // namespace
