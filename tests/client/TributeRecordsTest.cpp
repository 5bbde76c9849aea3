/*
 * Builds the pay-tribute message byte by byte, decodes it, encodes it back and compares the two.
 * The size check is then probed on both sides of the one length it accepts.
 */
#include "client/TributeRecords.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/GameDefs.h"
#include "client/ProtocolRecords.h"
#include "tests/client/RecordBuilder.h"

namespace {

TEST(TributeRecords, ReadsEveryFieldAtItsOffset) {
    const RecordBuilder bytes =
        records::PayTribute(2, {0x10021, 0, 0x2002A, 0}, {0xFFFF, 2, 0xFFFF, 0}, 3);
    const auto record = CMD_S_PayTribute::Decode(bytes);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->bPayStatus, CMD_S_PayTribute::kReturned);
    EXPECT_EQ(record->dwCardData, (std::array<DWORD, 4>{0x10021, 0, 0x2002A, 0}));
    EXPECT_EQ(record->wJinGong, (std::array<WORD, 4>{0xFFFF, 2, 0xFFFF, 0}));
    EXPECT_EQ(record->wCurrentUser, 3);

    // The buffer starts out as 0xEE, so a byte that Encode leaves unwritten shows up as a
    // difference from the built record.
    std::vector<BYTE> written(CMD_S_PayTribute::kWireSize, 0xEE);
    ASSERT_TRUE(record->Encode(written));
    EXPECT_EQ(written, bytes.Bytes()) << "the reserved bytes are written as zeros";
}

TEST(TributeRecords, TheDispatcherTakesExactly36Bytes) {
    // One byte too many is refused just like one too few: the rule is equality, not a minimum.
    for (const std::size_t size : {35u, 36u, 37u}) {
        const RecordBuilder bytes = RecordBuilder(size);
        const MessageSizeCheck check =
            CheckMessageSize(SUB_S_PAY_TRIBUTE, bytes, TABLE_MODE_NORMAL);
        EXPECT_EQ(check.Accepted(), size == 36) << size;
        if (!check.Accepted()) {
            EXPECT_EQ(check.test, "wDataSize!=sizeof(CMD_S_Gong)");
        }
    }
    EXPECT_FALSE(CMD_S_PayTribute::Decode(RecordBuilder(35)));
}

}  // namespace
