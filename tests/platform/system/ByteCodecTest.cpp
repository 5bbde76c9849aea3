/*
 * Pins the byte order of the integer codec, low byte first, for fixed offsets and for appending.
 */
#include "platform/system/ByteCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::le::Append;
using platform::le::Read;
using platform::le::Write;

TEST(ByteCodecTest, FieldsAreLittleEndianAtTheirOffsets) {
    // The 0xEE fill exposes stray writes: the fields take bytes 1-2, 3-6 and 7-14, so byte 0 must
    // keep it.
    std::vector<BYTE> bytes(15, 0xEE);
    Write<WORD>(bytes, 1, 0x1234);
    Write<DWORD>(bytes, 3, 0xA1B2C3D4);
    Write<LONGLONG>(bytes, 7, -2);
    EXPECT_EQ(bytes, (std::vector<BYTE>{0xEE, 0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 0xFE, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Read<WORD>(bytes, 1), 0x1234);
    EXPECT_EQ(Read<DWORD>(bytes, 3), 0xA1B2C3D4u);
    EXPECT_EQ(Read<LONGLONG>(bytes, 7), -2);
    // Takes the low two bytes of the eight-byte -2, FE FF, which is -2 again in 16 bits.
    EXPECT_EQ(Read<std::int16_t>(bytes, 7), -2) << "signed fields keep their sign";
    EXPECT_EQ(Read<BYTE>(bytes, 0), 0xEE);
}

TEST(ByteCodecTest, AppendBuildsARecordFieldByField) {
    std::vector<BYTE> out{7};
    Append<WORD>(out, 0x0102);
    Append<DWORD>(out, 5);
    EXPECT_EQ(out, (std::vector<BYTE>{7, 0x02, 0x01, 5, 0, 0, 0}));
}

}  // namespace
