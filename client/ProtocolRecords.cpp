/*
 * Turns the bytes of server messages into records, builds the bytes of the client's own messages,
 * and judges by a message's number and size whether it may be handled. The card-list decoders test
 * the size, then the count, and only then read cards; a failed test gives nullopt.
 * CheckMessageSize makes similar tests for each message and returns a verdict with the function,
 * line and text of the failed one. Most limits come from the record types' constants, so the size
 * check and the decoders change together. No state is kept between calls.
 */
#include "client/ProtocolRecords.h"

#include <algorithm>

#include "client/EndRecords.h"
#include "client/GameDefs.h"
#include "client/PlayRecords.h"
#include "client/TributeRecords.h"
#include "platform/system/ByteCodec.h"

namespace {

using Verdict = MessageSizeCheck::Verdict;

constexpr std::size_t kOutCardHeader = CMD_S_OutCard::kHeaderSize;
constexpr std::size_t kOutCardMaxCards = CMD_S_OutCard::kMaxCards;
constexpr std::size_t kOutCardMaxSize = CMD_S_OutCard::kWireSize;
constexpr std::size_t kSelectCardHeader = CMD_S_SelectCard::kHeaderSize;
constexpr std::size_t kSelectCardMaxCards = CMD_S_SelectCard::kMaxCards;
constexpr std::size_t kPassCardSize = CMD_S_PassCard::kWireSize;
constexpr std::size_t kGongSize = CMD_S_PayTribute::kWireSize;
constexpr std::size_t kRankSize = CMD_S_Rank::kWireSize;
constexpr std::size_t kTrusteeSize = CMD_S_Strustee::kWireSize;
// Equal to CMD_S_GameStart::kWireSize but written out here, so the two must be changed together.
constexpr std::size_t kGameStartSize = 652;
constexpr std::size_t kGameEndMaxSize = CMD_S_GameEnd::kWireSize;
// The hand-end record has two bounds: a message may be shorter than the full record, as long as it
// reaches this size.
constexpr std::size_t kGameEndReadSize = CMD_S_GameEnd::kReadSize;
constexpr std::size_t kMatchEndSize = CMD_S_MatchEnd::kWireSize;
constexpr std::size_t kTreasureEndSize = CMD_S_TreasureEnd::kWireSize;
constexpr std::size_t kPauseMaxSize = 8;
constexpr std::size_t kResetMaxSize = 8;
constexpr std::size_t kAllCardSize = CMD_S_AllCard::kWireSize;
constexpr std::size_t kTVInfoSize = CMD_S_TVInfo::kWireSize;

// Acceptance is the default-built result, so the default verdict of MessageSizeCheck must stay the
// accepting one.
MessageSizeCheck Accept() {
    return {};
}

// The caller passes the line because __LINE__ written in here would give the same number for every
// refusal. The number reported therefore shifts when code above a test is added or removed.
MessageSizeCheck Refuse(const char* function, int line, std::string test) {
    return {Verdict::Refuse, function, line, std::move(test)};
}

// A refusal the Parts make without a log line.
MessageSizeCheck RefuseSilently() {
    return {Verdict::Refuse, "", 0, {}};
}

}  // namespace

std::optional<CMD_S_CARD> CMD_S_CARD::Decode(std::span<const BYTE> bytes) {
    // This test must come first, since the count is read from byte 0 and an empty span has none.
    if (bytes.size() < kHeaderSize || bytes.size() > kWireSize)
        return std::nullopt;
    const std::size_t count = bytes[0];
    // The length is only a lower bound here, unlike in CMD_S_OutCard: three cards need at least
    // kHeaderSize + 12 bytes, and bytes after them are ignored. A count of 0 is valid and gives an
    // empty list.
    if (count > kMaxCards || bytes.size() < kHeaderSize + 4 * count)
        return std::nullopt;
    CMD_S_CARD record;
    record.dwCardData = ReadCards(bytes, kHeaderSize, count);
    return record;
}

std::vector<BYTE> CMD_S_CARD::Encode() const {
    // Cards beyond kMaxCards are left out, so the result stays within what Decode accepts.
    const std::size_t count = std::min(dwCardData.size(), kMaxCards);
    std::vector<BYTE> bytes(kHeaderSize + 4 * count, 0);
    bytes[0] = static_cast<BYTE>(count);
    WriteCards(bytes, kHeaderSize, dwCardData, count);
    return bytes;
}

std::string CMD_S_Message::Text(std::span<const BYTE> bytes) {
    // Without a zero byte the search ends at the end of the span and the whole span becomes the
    // text; an empty span gives an empty string.
    const auto end = std::find(bytes.begin(), bytes.end(), BYTE{0});
    return std::string(bytes.begin(), end);
}

std::optional<CMD_S_TVInfo> CMD_S_TVInfo::Decode(std::span<const BYTE> bytes) {
    if (bytes.size() < kWireSize)
        return std::nullopt;
    CMD_S_TVInfo record;
    // The texts lie back to back in slots of kTextSize bytes, so text i starts at i * kTextSize.
    // Each slot is copied whole, including whatever follows its terminator.
    for (std::size_t i = 0; i < kTexts; ++i)
        for (std::size_t j = 0; j < kTextSize; ++j)
            record.szText[i][j] = static_cast<char>(bytes[i * kTextSize + j]);
    return record;
}

std::string CMD_S_TVInfo::Text(std::size_t i) const {
    if (i >= kTexts)
        return {};
    const char* text = szText[i];
    // The search is bounded by the slot, so a text that fills it without a terminator does not run
    // on into the next one.
    return std::string(text, std::find(text, text + kTextSize, '\0'));
}

std::optional<CMD_S_SelectCard> CMD_S_SelectCard::Decode(std::span<const BYTE> bytes) {
    if (bytes.size() < kHeaderSize)
        return std::nullopt;
    // The count sits at byte 2, behind the two-byte chair, and not at byte 0 as in the other card
    // lists.
    const std::size_t count = bytes[2];
    if (count > kMaxCards || bytes.size() < kHeaderSize + 4 * count)
        return std::nullopt;
    CMD_S_SelectCard record;
    record.wChairID = platform::le::Read<WORD>(bytes, 0);
    record.dwCardData = ReadCards(bytes, kHeaderSize, count);
    return record;
}

std::optional<CMD_S_ChangeSeat> CMD_S_ChangeSeat::Decode(std::span<const BYTE> bytes) {
    if (bytes.size() < kReadSize)
        return std::nullopt;
    CMD_S_ChangeSeat record;
    // The reader gets only the first kReadSize bytes, so a longer message is accepted and its tail
    // cannot influence the record.
    RecordReader reader(bytes.first(kReadSize));
    Fields(reader, record);
    if (!reader.ok())
        return std::nullopt;
    return record;
}

std::optional<CMD_S_UpTimes> CMD_S_UpTimes::Decode(std::span<const BYTE> bytes) {
    if (bytes.size() < kReadSize)
        return std::nullopt;
    CMD_S_UpTimes record;
    // Cut to kReadSize as in CMD_S_ChangeSeat::Decode, with the same effect on longer messages.
    RecordReader reader(bytes.first(kReadSize));
    Fields(reader, record);
    if (!reader.ok())
        return std::nullopt;
    return record;
}

// The message has the full kWireSize for any number of cards, unlike CMD_S_OutCard::Encode, which
// shortens it. The slots behind the last card stay zero, so the receiver has to go by the count in
// byte 0.
std::vector<BYTE> CMD_C_OutCard::Encode() const {
    std::vector<BYTE> bytes(kWireSize, 0);
    const std::size_t count = std::min(dwCardData.size(), kMaxCards);
    bytes[0] = static_cast<BYTE>(count);
    WriteCards(bytes, 4, dwCardData, count);
    return bytes;
}

std::vector<BYTE> CMD_C_PayTribute::Encode() const {
    std::vector<BYTE> bytes(kWireSize, 0);
    // The result can be dropped because the buffer was just made with this record's own kWireSize;
    // the same holds for the two encoders below.
    static_cast<void>(EncodeRecord(*this, bytes));
    return bytes;
}

std::vector<BYTE> CMD_C_Trust::Encode() const {
    std::vector<BYTE> bytes(kWireSize, 0);
    static_cast<void>(EncodeRecord(*this, bytes));
    return bytes;
}

std::vector<BYTE> CMD_C_ArrangeCard::Encode() const {
    std::vector<BYTE> bytes(kWireSize, 0);
    static_cast<void>(EncodeRecord(*this, bytes));
    return bytes;
}

// The first failed test decides the result, so the order of the tests also decides which text is
// logged. In each case that reads a count byte, the size tests before it guarantee that the byte
// exists. tableMode matters only for SUB_S_GAME_END.
MessageSizeCheck CheckMessageSize(WORD sub, std::span<const BYTE> bytes, DWORD tableMode) {
    const std::size_t size = bytes.size();
    switch (sub) {
        case SUB_S_GAME_START:
            // The table is cleared before this test; a wrong size is refused without a line.
            return size == kGameStartSize ? Accept() : RefuseSilently();
        case SUB_S_OUT_CARD: {
            constexpr const char* fn = "CGameClientDlg::OnSubOutCard";
            if (size > kOutCardMaxSize)
                return Refuse(fn, __LINE__, "wDataSize > sizeof(CMD_S_OutCard)");
            if (size < kOutCardHeader)
                return Refuse(fn, __LINE__, "wDataSize < 8");
            const std::size_t count = bytes[0];
            if (count > kOutCardMaxCards)
                return Refuse(fn, __LINE__, "cbCardCount > 27");
            // A separate test is needed because a bare header of 8 bytes with count 0 would
            // satisfy the length formula below.
            if (count == 0)
                return Refuse(fn, __LINE__, "cbCardCount == 0");
            // Two cards mean exactly 16 bytes, and the maximum of 27 gives the full 116.
            if (size != kOutCardHeader + 4 * count)
                return Refuse(fn, __LINE__, "wDataSize != 8 + 4 * cbCardCount");
            return Accept();
        }
        case SUB_S_PASS_CARD:
            if (size != kPassCardSize)
                return Refuse("CGameClientDlg::OnSubPassCard", __LINE__,
                              "wDataSize!=sizeof(CMD_S_PassCard)");
            return Accept();
        case SUB_S_PAY_TRIBUTE:
            if (size != kGongSize)
                return Refuse("CGameClientDlg::OnSubPayTribute", __LINE__,
                              "wDataSize!=sizeof(CMD_S_Gong)");
            return Accept();
        case SUB_S_GAME_END:
            // One message number carries two different records, and the table mode tells which one
            // to measure against. A match record needs its exact size, while the ordinary hand end
            // may have any size from kGameEndReadSize to kGameEndMaxSize.
            if (tableMode == TABLE_MODE_MATCH) {
                // The handler reads every field, so a short record is refused as well.
                if (size > kMatchEndSize)
                    return Refuse("CGameClientDlg::OnSubMatchEnd", __LINE__,
                                  "wDataSize>sizeof(CMD_S_MatchEnd)");
                if (size < kMatchEndSize)
                    return Refuse("CGameClientDlg::OnSubMatchEnd", __LINE__,
                                  "wDataSize<sizeof(CMD_S_MatchEnd)");
                return Accept();
            }
            if (size > kGameEndMaxSize)
                return Refuse("CGameClientDlg::OnSubGameEnd", __LINE__,
                              "wDataSize>sizeof(CMD_S_GameEnd)");
            if (size < kGameEndReadSize)
                return Refuse("CGameClientDlg::OnSubGameEnd", __LINE__, "wDataSize < 1202");
            return Accept();
        case SUB_S_PARTNER_CARD: {
            constexpr const char* fn = "CGameClientDlg::OnGameMessage";
            if (size > CMD_S_CARD::kWireSize)
                return Refuse(fn, __LINE__, "wDataSize > sizeof(CMD_S_CARD)");
            if (size < CMD_S_CARD::kHeaderSize)
                return Refuse(fn, __LINE__, "wDataSize < 4");
            // A count of 0 passes, as it does in CMD_S_CARD::Decode, and so do extra bytes after
            // the cards up to the record's full size.
            const std::size_t count = bytes[0];
            if (count > CMD_S_CARD::kMaxCards)
                return Refuse(fn, __LINE__, "cbCardCount > 28");
            if (size < CMD_S_CARD::kHeaderSize + 4 * count)
                return Refuse(fn, __LINE__, "wDataSize < 4 + 4 * cbCardCount");
            return Accept();
        }
        case SUB_S_RANK:
            if (size != kRankSize)
                return Refuse("CGameClientDlg::OnSubRank", __LINE__,
                              "wDataSize != sizeof(CMD_S_Rank)");
            return Accept();
        case SUB_S_TRUST:
            if (size != kTrusteeSize)
                return Refuse("CGameClientDlg::OnSubTrust", __LINE__,
                              "wDataSize != sizeof(CMD_S_Strustee)");
            return Accept();
        // There is no lower bound: an empty message passes, and CMD_S_Message::Text turns it into
        // an empty string.
        case SUB_S_MESSAGE:
            if (size > CMD_S_Message::kWireSize)
                return Refuse("CGameClientDlg::OnGameMessage", __LINE__,
                              "wDataSize > sizeof(CMD_S_Message)");
            return Accept();
        case SUB_S_SELECT_CARD: {
            constexpr const char* fn = "CGameClientDlg::OnSubSelectCard";
            if (size < kSelectCardHeader)
                return Refuse(fn, __LINE__, "wDataSize < 4");
            // Byte 2 holds the count, as in CMD_S_SelectCard::Decode; the header test above covers
            // it. There is no upper bound on the size.
            const std::size_t count = bytes[2];
            if (count > kSelectCardMaxCards)
                return Refuse(fn, __LINE__, "cbCardCount > 27");
            if (size < kSelectCardHeader + 4 * count)
                return Refuse(fn, __LINE__, "wDataSize < 4 + 4 * cbCardCount");
            return Accept();
        }
        case SUB_S_SORT_CARD:
            if (size < CMD_S_Word::kWireSize)
                return Refuse("CGameClientDlg::OnSubSortCard", __LINE__, "wDataSize < 2");
            return Accept();
        case SUB_S_PAUSE_GAME:
            // The two refusals differ: a message over 8 bytes is dropped without a line, a message
            // too short for its word is logged.
            if (size > kPauseMaxSize)
                return RefuseSilently();
            if (size < CMD_S_Word::kWireSize)
                return Refuse("CGameClientDlg::OnSubPauseGame", __LINE__, "wDataSize < 2");
            return Accept();
        case SUB_S_RESUME_GAME:
            // Both tests use the same size, so only an exact match passes; they are split because
            // just the short case gets a log line.
            if (size > CMD_S_ResumeGame::kWireSize)
                return RefuseSilently();
            if (size < CMD_S_ResumeGame::kWireSize)
                return Refuse("CGameClientDlg::OnSubResumeGame", __LINE__,
                              "wDataSize < sizeof(CMD_S_ResumeGame)");
            return Accept();
        // Only the upper bound is tested, so an empty message is accepted.
        case SUB_S_RESET_GAME:
            // The text names the hand-end record: the log line is kept as the server side knows it.
            if (size > kResetMaxSize)
                return Refuse("CGameClientDlg::OnSubResetGame", __LINE__,
                              "wDataSize>sizeof(CMD_S_GameEnd)");
            return Accept();
        case SUB_S_ALL_CARD:
            // Only a lower bound: a longer message is accepted.
            if (size < kAllCardSize)
                return Refuse("CGameClientDlg::OnSubAllCard", __LINE__, "wDataSize < 652");
            return Accept();
        case SUB_S_ARRANGE_CARD: {
            // The record has a fixed length however few cards are moved, so a message cut down to
            // its cards is refused. This test also has to precede the read of the count byte.
            if (size != CMD_S_ArrangeCard::kWireSize)
                return RefuseSilently();
            // The record has room for 28 cards, but a move names 1 to 27.
            const std::size_t count = bytes[0];
            if (count == 0 || count > CMD_S_ArrangeCard::kMaxMovedCards)
                return Refuse("CGameClientDlg::OnSubArrangeCard", __LINE__,
                              "cbCardCount == 0 || cbCardCount > 27");
            return Accept();
        }
        case SUB_S_TV_INFO:
            if (size < kTVInfoSize)
                return Refuse("CGameClientDlg::OnSubTVInfo", __LINE__, "wDataSize < 192");
            return Accept();
        case SUB_S_CHANGE_SEAT:
            // The bound is kReadSize, the same as in CMD_S_ChangeSeat::Decode, so a message
            // accepted here also passes the decoder's size test.
            if (size < CMD_S_ChangeSeat::kReadSize)
                return Refuse("CGameClientDlg::OnSubChangeSeat", __LINE__, "wDataSize < 11");
            return Accept();
        case SUB_S_LIGHT_CARD:
            if (size < CMD_S_Word::kWireSize)
                return Refuse("CGameClientDlg::OnSubLightCard", __LINE__, "wDataSize < 2");
            return Accept();
        case SUB_S_UP_TIMES:
            if (size < CMD_S_UpTimes::kReadSize)
                return Refuse("CGameClientDlg::OnSubUpTimes", __LINE__, "wDataSize < 11");
            return Accept();
        case SUB_S_BEGIN_OUT:
            if (size < CMD_S_Word::kWireSize)
                return Refuse("CGameClientDlg::OnGameMessage", __LINE__, "wDataSize < 2");
            return Accept();
        case SUB_S_TREASURE_END:
            // Too long and too short are tested apart only to log different texts; together they
            // demand the exact size.
            if (size > kTreasureEndSize)
                return Refuse("CGameClientDlg::OnSubTreasureEnd", __LINE__,
                              "wDataSize>sizeof(CMD_S_TreasureEnd)");
            if (size < kTreasureEndSize)
                return Refuse("CGameClientDlg::OnSubTreasureEnd", __LINE__,
                              "wDataSize<sizeof(CMD_S_TreasureEnd)");
            return Accept();
        // A number without a case gets its own verdict, so the caller can tell an unknown message
        // from a known one of the wrong size.
        default:
            return {Verdict::Unknown, "CGameClientDlg::OnGameMessage", __LINE__, "未知的消息类型"};
    }
}
