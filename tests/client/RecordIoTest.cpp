/*
 * Checks that decoding and encoding both refuse a record whose field runs past its declared size.
 */
#include "client/RecordIo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A record whose last field was given an offset past its size.
struct MisplacedRecord {
    static constexpr std::size_t kWireSize = 8;
    WORD wFirst = 0;
    DWORD dwLast = 0;

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.wFirst);
        // Four bytes from offset 6 end at 10, past the size of 8, though the 16-byte buffers would
        // hold them.
        io.Field(6, r.dwLast);
    }
};

TEST(RecordIo, AFieldPastTheRecordFailsBothWalks) {
    const std::vector<BYTE> bytes(16, 0x11);
    EXPECT_FALSE(DecodeRecord<MisplacedRecord>(bytes));
    std::vector<BYTE> out(16, 0x22);
    EXPECT_FALSE(EncodeRecord(MisplacedRecord{}, out));
    EXPECT_EQ(out[8], 0x22) << "nothing is written past the record";
}

}  // namespace
