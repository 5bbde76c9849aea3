#pragma once
// The game protocol: the server's message ids and the client's command ids, the records the
// dispatcher and the seat handlers read, the client commands and the size rule of every server
// message. Records are read and written field by field at byte offsets (client/RecordIo.h),
// little-endian, never by casting a received buffer. The scene records live in
// client/SceneRecords.h, the game start in client/GameStartRecord.h.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/RecordIo.h"
#include "platform/system/Types.h"

// Server messages (the sub-command of a game message).
inline constexpr WORD SUB_S_GAME_START = 101;
inline constexpr WORD SUB_S_OUT_CARD = 102;
inline constexpr WORD SUB_S_PASS_CARD = 103;
inline constexpr WORD SUB_S_PAY_TRIBUTE = 104;
inline constexpr WORD SUB_S_GAME_END = 106;
inline constexpr WORD SUB_S_PARTNER_CARD = 109;
inline constexpr WORD SUB_S_RANK = 110;
inline constexpr WORD SUB_S_TRUST = 113;
inline constexpr WORD SUB_S_MESSAGE = 114;
inline constexpr WORD SUB_S_SELECT_CARD = 115;
inline constexpr WORD SUB_S_SORT_CARD = 116;
inline constexpr WORD SUB_S_PAUSE_GAME = 119;
inline constexpr WORD SUB_S_RESUME_GAME = 120;
inline constexpr WORD SUB_S_RESET_GAME = 121;
inline constexpr WORD SUB_S_ALL_CARD = 122;
inline constexpr WORD SUB_S_ARRANGE_CARD = 123;
inline constexpr WORD SUB_S_TV_INFO = 124;
inline constexpr WORD SUB_S_CHANGE_SEAT = 125;
inline constexpr WORD SUB_S_LIGHT_CARD = 126;
inline constexpr WORD SUB_S_UP_TIMES = 127;
inline constexpr WORD SUB_S_BEGIN_OUT = 128;
inline constexpr WORD SUB_S_TREASURE_END = 130;

// Client commands (sent with SendData).
inline constexpr WORD SUB_C_OUT_CARD = 2;
inline constexpr WORD SUB_C_PASS_CARD = 3;
inline constexpr WORD SUB_C_PAY_TRIBUTE = 4;
inline constexpr WORD SUB_C_TRUST = 5;
inline constexpr WORD SUB_C_SELECT_CARD = 10;
inline constexpr WORD SUB_C_SORT_CARD = 11;
inline constexpr WORD SUB_C_ARRANGE_CARD = 13;
inline constexpr WORD SUB_C_DISPATCH_FINISH = 14;
inline constexpr WORD SUB_C_LIGHT_CARD = 15;
inline constexpr WORD SUB_C_CHANGE_SEAT_FINISH = 16;
inline constexpr WORD SUB_C_READY_TIMEOUT = 17;

// The frame-level continue-match request: SendData(main, sub).
inline constexpr WORD CONTINUE_MATCH_MAIN = 1;
inline constexpr WORD CONTINUE_MATCH_SUB = 3;

// ---- Server records read by the dispatcher and the seat handlers ----------------------

// SUB_S_PARTNER_CARD: the partner's hand, at most 116 bytes.
struct CMD_S_CARD {
    static constexpr std::size_t kWireSize = 116;
    static constexpr std::size_t kHeaderSize = 4;
    static constexpr std::size_t kMaxCards = 28;
    static_assert(kHeaderSize + 4 * kMaxCards == kWireSize);

    std::vector<DWORD> dwCardData;  // the first cbCardCount cards of the record

    // Nullopt when the bytes do not hold the header, the count is above 28 or the cards
    // announced run past the bytes received.
    static std::optional<CMD_S_CARD> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] std::vector<BYTE> Encode() const;
};

// SUB_S_MESSAGE: a zero-terminated text of at most 512 bytes.
struct CMD_S_Message {
    static constexpr std::size_t kWireSize = 512;
    // The text up to its zero, or all the bytes received when there is none.
    static std::string Text(std::span<const BYTE> bytes);
};

// The one-WORD records: SUB_S_PAUSE_GAME (the game-timer id, up to 8 bytes sent),
// SUB_S_LIGHT_CARD, SUB_S_BEGIN_OUT and SUB_S_SORT_CARD (a chair).
struct CMD_S_Word {
    static constexpr std::size_t kWireSize = 2;
    WORD wValue = 0;

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.wValue);
    }
    static std::optional<CMD_S_Word> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_Word>(bytes);
    }
};

// SUB_S_RESUME_GAME, at most 16 bytes: the game timer to restart, its length and its chair.
struct CMD_S_ResumeGame {
    static constexpr std::size_t kWireSize = 16;
    DWORD dwGameTimerID = 0;  // the low 16 bits are the id
    DWORD dwTimeLeft = 0;     // ms; 0: the scene's length
    DWORD dwChairID = 0;      // the low 16 bits are the chair

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(4, r.dwGameTimerID);
        io.Field(8, r.dwTimeLeft);
        io.Field(12, r.dwChairID);
    }
    static std::optional<CMD_S_ResumeGame> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_ResumeGame>(bytes);
    }
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }
};

// SUB_S_CHANGE_SEAT, 12 bytes of which 11 are read.
struct CMD_S_ChangeSeat {
    static constexpr std::size_t kWireSize = 12;
    static constexpr std::size_t kReadSize = 11;

    WORD wCurrentUser = 0;           // the game chair that leads
    std::array<WORD, 4> wSeatMap{};  // game chair to platform chair
    BYTE bAnnounce = 0;              // 0: apply silently (a reconnect)

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.wCurrentUser);
        io.Array(2, r.wSeatMap);
        io.Field(10, r.bAnnounce);
    }
    // Reads the first 11 bytes; nullopt when fewer came.
    static std::optional<CMD_S_ChangeSeat> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }
};

// SUB_S_UP_TIMES, 12 bytes of which 11 are read.
struct CMD_S_UpTimes {
    static constexpr std::size_t kWireSize = 12;
    static constexpr std::size_t kReadSize = 11;

    DWORD dwUpValue = 0;
    WORD wTimes = 0;   // the multiple of the variant's level board
    BYTE cbTimes = 0;  // the multiple shown with the view's digits

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(4, r.dwUpValue);
        io.Field(8, r.wTimes);
        io.Field(10, r.cbTimes);
    }
    static std::optional<CMD_S_UpTimes> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] bool Encode(std::span<BYTE> out) const { return EncodeRecord(*this, out); }
};

// ---- Trustee and TV-table records ------------------------------------------------------

// SUB_S_TRUST, exactly 12 bytes: a chair's trustee state and the local player's uses.
struct CMD_S_Strustee {
    static constexpr std::size_t kWireSize = 12;
    WORD wChairID = 0;       // a platform chair
    DWORD dwTrustCount = 0;  // the local player's trustee uses in this hand
    DWORD dwTrust = 0;       // 1 on, anything else off

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.wChairID);
        io.Field(4, r.dwTrustCount);
        io.Field(8, r.dwTrust);
    }
    static std::optional<CMD_S_Strustee> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_Strustee>(bytes);
    }
};

// SUB_S_TV_INFO, at least 192 bytes: two titles, then the name shown at each chair's seat.
struct CMD_S_TVInfo {
    static constexpr std::size_t kWireSize = 192;
    static constexpr std::size_t kTextSize = 32;
    static constexpr std::size_t kTitles = 2;
    static constexpr std::size_t kTexts = kTitles + 4;
    static_assert(kTexts * kTextSize == kWireSize);

    // Each text as received; one without a zero fills its 32 bytes.
    char szText[kTexts][kTextSize] = {};

    static std::optional<CMD_S_TVInfo> Decode(std::span<const BYTE> bytes);
    // Text i up to its zero, at most 32 bytes.
    std::string Text(std::size_t i) const;
    std::string Name(std::size_t chair) const { return Text(kTitles + chair); }
};

// SUB_S_ALL_CARD, at least 652 bytes: the 27 dealt cards of each chair, read from offset 220.
struct CMD_S_AllCard {
    static constexpr std::size_t kWireSize = 652;
    static constexpr std::size_t kCardOffset = 220;
    static constexpr std::size_t kCardCount = 27;
    static_assert(kCardOffset + 4 * 4 * kCardCount == kWireSize);

    std::array<std::array<DWORD, kCardCount>, 4> dwCardData{};  // by game chair

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Array(kCardOffset, r.dwCardData);
    }
    static std::optional<CMD_S_AllCard> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_S_AllCard>(bytes);
    }
};

// SUB_S_SELECT_CARD, 4 + 4 * count bytes: the cards a chair has raised, at most 27.
struct CMD_S_SelectCard {
    static constexpr std::size_t kHeaderSize = 4;
    static constexpr std::size_t kMaxCards = 27;

    WORD wChairID = 0;
    std::vector<DWORD> dwCardData;  // the first cbCardCount cards of the record

    // Nullopt when the header is short, the count is above 27 or its cards run past the bytes.
    static std::optional<CMD_S_SelectCard> Decode(std::span<const BYTE> bytes);
};

// ---- Client commands ------------------------------------------------------------------

// SUB_C_OUT_CARD and SUB_C_SELECT_CARD, 112 bytes: a count and up to 27 cards, the rest 0.
struct CMD_C_OutCard {
    static constexpr std::size_t kWireSize = 112;
    static constexpr std::size_t kMaxCards = 27;
    static_assert(4 + 4 * kMaxCards == kWireSize);

    std::vector<DWORD> dwCardData;  // at most 27; more are cut

    [[nodiscard]] std::vector<BYTE> Encode() const;
};

// SUB_C_PAY_TRIBUTE, 12 bytes.
struct CMD_C_PayTribute {
    static constexpr std::size_t kWireSize = 12;
    DWORD dwStatus = 0;  // 1 tribute, 2 return tribute
    DWORD dwChairID = 0;
    DWORD dwCard = 0;

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.dwStatus);
        io.Field(4, r.dwChairID);
        io.Field(8, r.dwCard);
    }
    [[nodiscard]] std::vector<BYTE> Encode() const;
};

// SUB_C_TRUST, 8 bytes.
struct CMD_C_Trust {
    static constexpr std::size_t kWireSize = 8;
    DWORD dwTrust = 0;  // 1 on, 0 off
    DWORD bTrust = 0;   // 1 when dwTrust is not 0

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.dwTrust);
        io.Field(4, r.bTrust);
    }
    [[nodiscard]] std::vector<BYTE> Encode() const;
};

// SUB_C_ARRANGE_CARD (and, relayed with the mover's chair, SUB_S_ARRANGE_CARD), 120 bytes.
struct CMD_C_ArrangeCard {
    static constexpr std::size_t kWireSize = 120;
    static constexpr std::size_t kMaxCards = 28;
    // A relayed move names 1 to 27 cards; other counts are refused.
    static constexpr std::size_t kMaxMovedCards = 27;

    BYTE cbCardCount = 0;
    std::array<DWORD, kMaxCards> dwCardData{};
    BYTE cbTargetIndex = 0;
    BYTE cbRaise = 0;
    WORD wChairID = 0;

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(0, r.cbCardCount);
        io.Array(4, r.dwCardData);
        io.Field(116, r.cbTargetIndex);
        io.Field(117, r.cbRaise);
        io.Field(118, r.wChairID);
    }
    static std::optional<CMD_C_ArrangeCard> Decode(std::span<const BYTE> bytes) {
        return DecodeRecord<CMD_C_ArrangeCard>(bytes);
    }
    [[nodiscard]] std::vector<BYTE> Encode() const;
};
using CMD_S_ArrangeCard = CMD_C_ArrangeCard;

// ---- Size rules -----------------------------------------------------------------------

// What the size test of a server message says about the bytes received.
struct MessageSizeCheck {
    enum class Verdict {
        Accept,   // the handler reads the record
        Refuse,   // the handler is not called; the dispatcher answers false
        Unknown,  // no handler for the sub-command
    };
    Verdict verdict = Verdict::Accept;
    // A refusal's log line parts ("%s\t%d\t%s"): the function and the failed test; an empty
    // test is a refusal without a line.
    const char* function = "";
    int line = 0;
    std::string test;

    bool Accepted() const { return verdict == Verdict::Accept; }
};

// The size rule of the server message sub as the dispatcher applies it. tableMode picks the
// record of SUB_S_GAME_END (the match end in mode 2).
MessageSizeCheck CheckMessageSize(WORD sub, std::span<const BYTE> bytes, DWORD tableMode);
