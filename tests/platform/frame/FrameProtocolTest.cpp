/*
 * Checks the frame format that both ends of the link share: a six-byte header of kind, sub and
 * payload size, then the payload. Frames are encoded, cut out of a byte stream again by the
 * decoder, and finally checked for what a server may send. User records are tested on their own,
 * including names too long for their field.
 */
#include "platform/frame/FrameProtocol.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(FrameProtocolTest, HeaderIsLittleEndianKindSubSize) {
    const auto bytes = EncodeFrame({FK_GAME, 0x0102, {0xAA, 0xBB, 0xCC}});
    // Each header field takes two bytes with the low byte first: sub 0x0102 becomes 02 01, and the
    // three payload bytes give 03 00.
    EXPECT_EQ(bytes, (std::vector<BYTE>{0x01, 0x00, 0x02, 0x01, 0x03, 0x00, 0xAA, 0xBB, 0xCC}));
    // A payload one byte over the limit cannot be sent: the result is empty, not a cut frame.
    EXPECT_TRUE(EncodeFrame({FK_GAME, 0, std::vector<BYTE>(kMaxFramePayload + 1)}).empty());
}

TEST(FrameProtocolTest, DecoderCutsAStreamFedInPieces) {
    std::vector<BYTE> stream;
    // The three cover a fixed-size record, a frame that is only a header, and a long payload.
    const std::vector<FrameRecord> frames = {
        {FK_USER_ENTER, 0, std::vector<BYTE>(kUserRecordSize, 0)},
        {FK_RESET_TABLE, 0, {}},
        {FK_GAME, 101, std::vector<BYTE>(652, 7)},
    };
    for (const auto& f : frames) {
        const auto b = EncodeFrame(f);
        stream.insert(stream.end(), b.begin(), b.end());
    }
    FrameDecoder decoder;
    std::vector<FrameRecord> got;
    for (BYTE b : stream) {  // one byte at a time
        decoder.Feed(std::span<const BYTE>(&b, 1));
        // Drained after each byte, so a frame has to come out as soon as its last byte arrives.
        // Most calls find an incomplete frame and return nothing, which is no failure.
        while (auto f = decoder.Next()) {
            got.push_back(*f);
        }
    }
    EXPECT_EQ(got, frames);
    EXPECT_EQ(decoder.Buffered(), 0u);
    EXPECT_FALSE(decoder.Failed());
}

TEST(FrameProtocolTest, TooLargeFrameFailsTheStreamAfterTheFramesBeforeIt) {
    auto bytes = EncodeFrame({FK_SYSTEM_TEXT, 0, {'h', 'i'}});
    // The size field 01 20 reads as 0x2001 = 8193. The header alone is enough to fail the stream,
    // as no payload follows.
    const std::vector<BYTE> huge = {FK_GAME, 0, 0, 0, 0x01, 0x20};  // 8193 bytes announced
    bytes.insert(bytes.end(), huge.begin(), huge.end());
    FrameDecoder decoder;
    decoder.Feed(bytes);
    ASSERT_TRUE(decoder.Next().has_value());
    // An empty result also means that more bytes are needed; only Failed tells the two apart.
    EXPECT_FALSE(decoder.Next().has_value());
    EXPECT_TRUE(decoder.Failed());
    EXPECT_NE(decoder.Error().find("too large"), std::string::npos);
    // Failure is final: a good frame fed afterwards is not decoded, since the place where it
    // starts can no longer be known.
    decoder.Feed(EncodeFrame({FK_RESET_TABLE, 0, {}}));
    EXPECT_FALSE(decoder.Next().has_value());
}

TEST(FrameProtocolTest, UserRecordRoundTripAndTextCut) {
    tagUserData user;
    user.dwUserID = 0x01020304;
    user.wChairID = 3;
    user.cbGender = 1;
    user.cbUserStatus = US_READY;
    SetUserText(user.szName, "张三");
    SetUserText(user.szNickName, "nick");
    SetUserText(user.szDescribe, "描述");
    const auto bytes = EncodeUser(user, true);
    ASSERT_EQ(bytes.size(), kUserRecordSize);
    // The user id comes first, low byte first: 0x01020304 starts with 04. The chair follows at
    // offset 4.
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[4], 3);
    const auto back = DecodeUser(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->watcher);
    EXPECT_EQ(back->user.dwUserID, user.dwUserID);
    EXPECT_EQ(back->user.cbGender, 1);
    EXPECT_EQ(back->user.cbUserStatus, US_READY);
    EXPECT_STREQ(back->user.szName, "张三");
    EXPECT_STREQ(back->user.szNickName, "nick");
    EXPECT_STREQ(back->user.szDescribe, "描述");

    // A name filling all 32 bytes of its field with 3-byte characters is cut to whole
    // characters inside the 31 bytes before the terminator.
    auto full = bytes;
    std::string eleven;
    for (int i = 0; i < 11; ++i) {
        eleven += "张";  // 33 bytes
    }
    // Overwrites the name field at offset 12 and leaves no terminator in it. Of the 31 usable
    // bytes, ten characters take 30; the eleventh would be split, so it is dropped whole.
    std::copy(eleven.begin(), eleven.begin() + 32, full.begin() + 12);
    const auto cut = DecodeUser(full);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(std::string(cut->user.szName), eleven.substr(0, 30));
}

TEST(FrameProtocolTest, ServerFrameChecks) {
    auto user = EncodeUser(tagUserData{.dwUserID = 1, .wChairID = 0}, false);
    auto badChair = user;
    // Chairs run from 0 to 3, so 4 is the first bad one.
    badChair[4] = 4;
    auto badFlag = user;
    // Offset 8 holds a flag for which 2 is no valid value.
    badFlag[8] = 2;
    struct Case {
        FrameRecord frame;
        bool ok;
    };
    // A scene needs a first byte of 0 or 1, and its sub must stay below 256. Records of fixed size
    // are refused when one byte is missing or extra, and a table reset must carry nothing.
    const Case cases[] = {
        {{FK_GAME, 102, {}}, true},
        {{FK_SCENE, 103, {0, 1, 2}}, true},
        {{FK_SCENE, 103, {}}, false},
        {{FK_SCENE, 103, {2}}, false},
        {{FK_SCENE, 256, {0}}, false},
        {{FK_USER_ENTER, 0, user}, true},
        {{FK_USER_STATUS, 0, std::vector<BYTE>(user.begin(), user.end() - 1)}, false},
        {{FK_USER_ENTER, 0, badChair}, false},
        {{FK_USER_LEAVE, 0, badFlag}, false},
        {{FK_LOOKON_PERMISSION, 0, {1}}, true},
        {{FK_LOOKON_PERMISSION, 0, {1, 0}}, false},
        {{FK_TABLE_INFO, 0, {4, 0, 0, 0}}, true},
        {{FK_TABLE_INFO, 0, {4}}, false},
        {{FK_RESET_TABLE, 0, {}}, true},
        {{FK_RESET_TABLE, 0, {0}}, false},
        {{FK_SYSTEM_TEXT, 0, {'x'}}, true},
        {{FK_GAME_COMMAND, 2, {}}, false},  // a client kind from the server
        {{99, 0, {}}, false},
    };
    for (const Case& c : cases) {
        // CheckServerFrame returns the complaint, so an empty result means that the frame is
        // accepted.
        EXPECT_EQ(!CheckServerFrame(c.frame).has_value(), c.ok)
            << "kind " << c.frame.kind << " sub " << c.frame.sub << " size "
            << c.frame.payload.size();
    }
}

}  // namespace
