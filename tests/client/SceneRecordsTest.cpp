/*
 * Pins the wire layout of the scene and game-start records by writing values at literal byte
 * offsets and reading them back through the decoded fields. Each layout test starts from a zeroed
 * buffer of the literal record size, fills chosen fields and passes it to DecodeAndRoundTrip,
 * which also checks the short-input refusal and the re-encoded bytes. The table block is common to
 * the four scenes, so PutTableInfo and ExpectTableInfo must be changed together. Values often sit
 * in the last slot of an array, where a wrong stride or length shows up.
 */
#include "client/SceneRecords.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/GameStartRecord.h"
#include "platform/system/ByteCodec.h"

namespace {

// The offsets below are the wire layout written out by hand, not the record's constants, so a
// constant that drifts fails here.
std::vector<BYTE> Blank(std::size_t size) {
    // Zeros matter: Encode writes zero to padding and unread bytes, so the buffer can equal the
    // re-encoded record only if those bytes start as zero.
    return std::vector<BYTE>(size, 0);
}

// A table block with distinct values in every part, written at base.
void PutTableInfo(std::vector<BYTE>& b, std::size_t base) {
    platform::le::Write<DWORD>(b, base + 0, 2);           // table mode
    platform::le::Write<DWORD>(b, base + 4, 77);          // match type
    // The trustee state starts at 8 and its per-chair array 16 bytes into it, so chair 1 is at 8 +
    // 16 + 4 = 28.
    platform::le::Write<DWORD>(b, base + 8 + 16 + 4, 1);  // trustee of chair 1
    platform::le::Write<DWORD>(b, base + 40, 1);          // level rule enabled
    platform::le::Write<DWORD>(b, base + 44, 3);
    platform::le::Write<DWORD>(b, base + 48, 13);
    // The level block starts at 56 and takes 40 bytes, up to the timers at 96.
    platform::le::Write<DWORD>(b, base + 56 + 4, 9);   // team level 1
    platform::le::Write<DWORD>(b, base + 56 + 12, 1);  // banker team
    platform::le::Write<DWORD>(b, base + 56 + 28, 0x21);
    platform::le::Write<DWORD>(b, base + 96 + 4 * 3, 15500);
    // Timer 10 is at 96 + 40 = 136 and ends at 140, the size of the block. In the three scenes
    // with a time left, that field follows directly: 544 + 140 = 684 in the tribute scene.
    platform::le::Write<DWORD>(b, base + 96 + 4 * 10, 20000);
}

void ExpectTableInfo(const tagTableInfo& t) {
    EXPECT_EQ(t.dwTableMode, 2u);
    EXPECT_EQ(t.dwMatchType, 77u);
    EXPECT_EQ(t.TrusteeState.dwTrustee[1], 1u);
    // Chair 0 was left at zero, so an array read one slot off fails here.
    EXPECT_EQ(t.TrusteeState.dwTrustee[0], 0u);
    EXPECT_EQ(t.LevelRule.bEnabled, 1u);
    EXPECT_EQ(t.LevelRule.dwStartLevel, 3u);
    EXPECT_EQ(t.LevelRule.dwEndLevel, 13u);
    EXPECT_EQ(t.LevelInfo.dwTeamLevel[1], 9u);
    EXPECT_EQ(t.LevelInfo.dwBankerTeam, 1u);
    EXPECT_EQ(t.LevelInfo.dwLightCard, 0x21u);
    EXPECT_EQ(t.dwTimerElapse[3], 15500u);
    EXPECT_EQ(t.dwTimerElapse[10], 20000u);
}

// Decoding refuses one byte short; encoding the decoded record gives the bytes back.
template <typename Record>
Record DecodeAndRoundTrip(const std::vector<BYTE>& bytes) {
    // The hand-written buffer size must agree with kWireSize, or the comparison of the re-encoded
    // bytes below fails on length alone.
    EXPECT_FALSE(Record::Decode(std::span(bytes).first(Record::kWireSize - 1)));
    const std::optional<Record> record = Record::Decode(bytes);
    EXPECT_TRUE(record);
    // ASSERT macros cannot be used in a function that returns a value, so a failed decode gives
    // back a default record instead of reading an empty optional.
    if (!record)
        return {};
    // Filled with 0xAA so that a byte Encode skips stays visible; a zeroed buffer would hide it.
    std::vector<BYTE> again(Record::kWireSize, 0xAA);
    EXPECT_TRUE(record->Encode(again));
    EXPECT_EQ(again, bytes) << "unread bytes and padding are written as zero";
    return *record;
}

TEST(SceneRecords, FreeSceneHoldsTheTableBlockAt52) {
    auto b = Blank(392);
    PutTableInfo(b, 52);
    ExpectTableInfo(DecodeAndRoundTrip<CMD_S_StatusFree>(b).TableInfo);
}

TEST(SceneRecords, TributeScene) {
    auto b = Blank(1240);
    // Hands are four rows of 27 DWORDs from offset 4. This last card of chair 2 is at 4 + 216 +
    // 104 = 324, and the rows end at 436, where the counts begin.
    platform::le::Write<DWORD>(b, 4 + 4 * 27 * 2 + 4 * 26, 0x00050033);  // chair 2, card 26
    // A count is a full DWORD in this record. 0x11B has a bit above the low byte, so a decoder
    // that reads one byte would return 27 and fail.
    platform::le::Write<DWORD>(b, 436 + 4 * 3, 0x0000011B);  // count of chair 3 (low byte 27)
    platform::le::Write<WORD>(b, 476, 4);
    platform::le::Write<WORD>(b, 478, 1);
    platform::le::Write<WORD>(b, 480, 3);
    platform::le::Write<DWORD>(b, 484 + 4 * 3, 0x00630032);
    b[540 + 2] = 2;
    PutTableInfo(b, 544);
    platform::le::Write<DWORD>(b, 684, 12345);
    platform::le::Write<std::int32_t>(b, 880, 6);  // history game count

    const auto r = DecodeAndRoundTrip<CMD_S_StatusJinGong>(b);
    EXPECT_EQ(r.dwHandCardData[2][26], 0x00050033u);
    EXPECT_EQ(r.dwHandCardCount[3], 0x11Bu);
    EXPECT_EQ(r.wTrustCount, 4);
    EXPECT_EQ(r.wPayUser[0], 1);
    EXPECT_EQ(r.wPayUser[1], 3);
    EXPECT_EQ(r.dwPaidCard[3], 0x00630032u);
    EXPECT_EQ(r.cbTributeState[2], 2);
    ExpectTableInfo(r.TableInfo);
    EXPECT_EQ(r.dwTimeLeft, 12345u);
    EXPECT_EQ(r.HistoryInfo.nGameCount, 6);
}

TEST(SceneRecords, ReturnTributeSceneHoldsHandsOf28) {
    auto b = Blank(1248);
    // Rows are 28 cards long here, so the last card of chair 3 is at 4 + 336 + 108 = 448 and the
    // counts start at 452. With rows of 27 this would land elsewhere.
    platform::le::Write<DWORD>(b, 4 + 4 * 28 * 3 + 4 * 27, 0x0006003D);  // chair 3, card 27
    // Counts are single bytes in this record, unlike the DWORD counts of the tribute scene.
    b[452 + 1] = 28;
    platform::le::Write<DWORD>(b, 464 + 4 * 2, 1);
    platform::le::Write<WORD>(b, 480, 2);
    platform::le::Write<WORD>(b, 482 + 2 * 0, 3);
    platform::le::Write<WORD>(b, 482 + 2 * 1, 0xFFFF);
    // The four partner WORDs end at 490; two padding bytes bring the DWORD cards to a multiple of
    // four.
    platform::le::Write<DWORD>(b, 492 + 4 * 0, 0x00010003);
    b[548 + 3] = 1;
    PutTableInfo(b, 552);
    platform::le::Write<DWORD>(b, 692, 999);
    platform::le::Write<std::int32_t>(b, 888, 2);

    const auto r = DecodeAndRoundTrip<CMD_S_StatusHuanGong>(b);
    EXPECT_EQ(r.dwHandCardData[3][27], 0x0006003Du);
    EXPECT_EQ(r.cbHandCardCount[1], 28);
    EXPECT_EQ(r.dwTrustRequest[2], 1u);
    EXPECT_EQ(r.wTrustCount, 2);
    EXPECT_EQ(r.wTributePartner[0], 3);
    EXPECT_EQ(r.wTributePartner[1], 0xFFFF);
    EXPECT_EQ(r.dwTributeCard[0], 0x00010003u);
    EXPECT_EQ(r.cbTributeState[3], 1);
    ExpectTableInfo(r.TableInfo);
    EXPECT_EQ(r.dwTimeLeft, 999u);
    EXPECT_EQ(r.HistoryInfo.nGameCount, 2);
}

TEST(SceneRecords, PlayingScene) {
    auto b = Blank(1528);
    platform::le::Write<WORD>(b, 2, 3);
    platform::le::Write<DWORD>(b, 4 + 4 * 1, 0x00020013);
    b[112] = 2;
    // The turn card count at 112 is one byte, followed by three bytes of padding before this
    // DWORD.
    platform::le::Write<DWORD>(b, 116, 2);
    platform::le::Write<WORD>(b, 120, 1);
    platform::le::Write<DWORD>(b, 124 + 4 * 27 * 1 + 4 * 5, 0x0007001D);
    b[556 + 3] = 20;
    platform::le::Write<WORD>(b, 584, 5);
    platform::le::Write<WORD>(b, 586 + 2 * 2, 1);
    platform::le::Write<DWORD>(b, 596 + 4 * 1, 0x0068004E);
    platform::le::Write<WORD>(b, 652 + 2 * 0, 2);
    platform::le::Write<WORD>(b, 652 + 2 * 1, 0xFFFF);
    // Last slot of a four by ten table: 660 + 120 + 36 = 816, ending at 820, where the counts
    // start.
    platform::le::Write<DWORD>(b, 660 + 4 * 10 * 3 + 4 * 9, 0x0009000C);
    b[820 + 3] = 10;
    PutTableInfo(b, 824);
    platform::le::Write<DWORD>(b, 964, 30000);
    b[968 + 1] = 1;
    platform::le::Write<std::int32_t>(b, 1168, 9);

    const auto r = DecodeAndRoundTrip<CMD_S_StatusPlay>(b);
    EXPECT_EQ(r.wTurnWinner, 3);
    EXPECT_EQ(r.dwTurnCardData[1], 0x00020013u);
    EXPECT_EQ(r.cbTurnCardCount, 2);
    EXPECT_EQ(r.dwTurnCardType, 2u);
    EXPECT_EQ(r.wCurrentUser, 1);
    EXPECT_EQ(r.dwHandCardData[1][5], 0x0007001Du);
    EXPECT_EQ(r.cbHandCardCount[3], 20);
    EXPECT_EQ(r.wTrustCount, 5);
    EXPECT_EQ(r.wTributePartner[2], 1);
    EXPECT_EQ(r.dwTributeCard[1], 0x0068004Eu);
    EXPECT_EQ(r.wRankOrder[0], 2);
    EXPECT_EQ(r.wRankOrder[1], 0xFFFF);
    EXPECT_EQ(r.dwTurnOutCard[3][9], 0x0009000Cu);
    EXPECT_EQ(r.cbTurnOutCount[3], 10);
    ExpectTableInfo(r.TableInfo);
    EXPECT_EQ(r.dwTimeLeft, 30000u);
    EXPECT_EQ(r.cbSeatHasPlayed[1], 1);
    EXPECT_EQ(r.HistoryInfo.nGameCount, 9);
}

TEST(SceneRecords, GameStart) {
    auto b = Blank(652);
    platform::le::Write<WORD>(b, 0, 2);
    platform::le::Write<DWORD>(b, 4, 0x00000003);
    platform::le::Write<DWORD>(b, 4 + 4 * 26, 0x006B004F);
    platform::le::Write<DWORD>(b, 120, 1);
    // 0xFFFF is the value the record names kTributeRefused, so it must survive decoding unchanged
    // and not be taken for a chair.
    platform::le::Write<WORD>(b, 124, 0xFFFF);
    platform::le::Write<WORD>(b, 126, 3);
    b[128 + 1] = 3;
    // The level block is the same as the one inside the table block, here placed directly at 132.
    platform::le::Write<DWORD>(b, 132 + 0, 14);  // team level 0
    platform::le::Write<DWORD>(b, 132 + 28, 0x0D);
    platform::le::Write<WORD>(b, 132 + 36, 4);

    const auto r = DecodeAndRoundTrip<CMD_S_GameStart>(b);
    EXPECT_EQ(r.wFirstUser, 2);
    EXPECT_EQ(r.dwCardData[0], 3u);
    EXPECT_EQ(r.dwCardData[26], 0x006B004Fu);
    EXPECT_EQ(r.bNoTribute, 1u);
    EXPECT_EQ(r.wPayUser[0], CMD_S_GameStart::kTributeRefused);
    EXPECT_EQ(r.wPayUser[1], 3);
    EXPECT_EQ(r.cbTributeState[1], 3);
    EXPECT_EQ(r.LevelInfo.dwTeamLevel[0], 14u);
    EXPECT_EQ(r.LevelInfo.dwLightCard, 0x0Du);
    EXPECT_EQ(r.LevelInfo.wTimes, 4);
}

TEST(SceneRecords, EncodeRefusesAShortBuffer) {
    std::vector<BYTE> out(CMD_S_StatusPlay::kWireSize - 1);
    EXPECT_FALSE(CMD_S_StatusPlay{}.Encode(out));
    // The table block needs 140 bytes, so a span of 139 is the longest that must be refused.
    EXPECT_FALSE(tagTableInfo{}.Encode(std::span(out).first(139)));
}

}  // namespace
