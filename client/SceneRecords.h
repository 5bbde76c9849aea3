/*
 * Describes each scene's bytes as a set of offsets plus one Fields function that pairs each offset
 * with a member. Fields takes the record type as a template parameter, so one list can bind a
 * mutable record or a const one and the two directions cannot drift apart. The static_asserts
 * chain the offsets, with bare numbers for bytes that go unread, and end at kWireSize. Adding,
 * resizing or moving a field therefore means changing its offset, its assert, its member and its
 * Fields call together.
 */
#pragma once
// The four scene records, one per game status the server can restore: free (CMD_S_StatusFree),
// tribute (CMD_S_StatusJinGong), return tribute (CMD_S_StatusHuanGong) and playing
// (CMD_S_StatusPlay, statuses 103 and 104). Each arrives with exactly kWireSize bytes; the bytes
// the client does not read are skipped. Cards are tagged cards, chairs game chairs (0xFFFF
// none). Every count and chair is the server's and is checked by the scene handler before use.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "client/TableInfo.h"
#include "platform/system/Types.h"
#include "view/panels/PanelRecords.h"

// Most cards a hand holds in a scene: 27 after the deal, 28 in the return-tribute scene.
constexpr std::size_t SceneHandCards = 27;
// One card more per chair than SceneHands, so the return-tribute record needs its own array type:
// 4 chairs x 28 cards x 4 bytes is 448 bytes on the wire, against 432 for 27 cards.
constexpr std::size_t ReturnTributeHandCards = 28;
// Most cards of one chair's play of the running turn.
constexpr std::size_t TurnOutCards = 10;

using SceneHands = std::array<std::array<DWORD, SceneHandCards>, 4>;

// Only the table info is kept from this scene; the 52 bytes before it and the 200 after it go
// unread.
struct CMD_S_StatusFree {
    static constexpr std::size_t kWireSize = 392;
    static constexpr std::size_t kTableInfoOffset = 52;
    // 52 + 140 + 200 = 392, so this holds only while tagTableInfo takes 140 wire bytes. The other
    // records step over the block by the same 140, and a change to its size stops the build in all
    // four.
    static_assert(kTableInfoOffset + tagTableInfo::kWireSize + 200 == kWireSize);

    tagTableInfo TableInfo;

    // Self is deduced, so it becomes a const type when the record comes from a const member such
    // as Encode, and the same list still compiles.
    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Block(kTableInfoOffset, r.TableInfo);
    }
    static std::optional<CMD_S_StatusFree> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] bool Encode(std::span<BYTE> out) const;
};

// Hand counts take four bytes per chair here, where the return-tribute and playing scenes use one,
// so offsets and count handling cannot be copied between the records.
struct CMD_S_StatusJinGong {
    static constexpr std::size_t kWireSize = 1240;
    static constexpr std::size_t kHandOffset = 4;
    static constexpr std::size_t kHandCountOffset = 436;
    static constexpr std::size_t kTrustCountOffset = 476;
    static constexpr std::size_t kPayUserOffset = 478;
    static constexpr std::size_t kPaidCardOffset = 484;
    static constexpr std::size_t kTributeStateOffset = 540;
    static constexpr std::size_t kTableInfoOffset = 544;
    static constexpr std::size_t kTimeLeftOffset = 684;
    static constexpr std::size_t kHistoryOffset = 880;
    static_assert(kHandOffset + 4 * 4 * SceneHandCards == kHandCountOffset);
    // Four DWORD counts fill 16 bytes and 24 go unread: 436 + 16 + 24 = 476. The 16 is a literal,
    // not taken from the member, so changing the element type of dwHandCardCount would not fail
    // here.
    static_assert(kHandCountOffset + 16 + 24 == kTrustCountOffset);
    static_assert(kTrustCountOffset + 2 == kPayUserOffset);
    // Two WORD chairs end at 482, and two skipped bytes bring the DWORD cards to 484, a multiple
    // of four.
    static_assert(kPayUserOffset + 4 + 2 == kPaidCardOffset);
    static_assert(kPaidCardOffset + 16 + 40 == kTributeStateOffset);
    static_assert(kTributeStateOffset + 4 == kTableInfoOffset);
    static_assert(kTableInfoOffset + tagTableInfo::kWireSize == kTimeLeftOffset);
    static_assert(kTimeLeftOffset + 4 + 192 == kHistoryOffset);
    // 880 + 360 = 1240, which fixes the history block at 360 bytes. The same size closes the
    // return-tribute record at 1248 and the playing record at 1528.
    static_assert(kHistoryOffset + tagHistoryInfo::kWireSize == kWireSize);

    SceneHands dwHandCardData{};
    // Mask with 0xFF before comparing or looping: 0x0000011B means 27 cards, but reads as 283 when
    // taken whole.
    std::array<DWORD, 4> dwHandCardCount{};  // its low byte is the count
    WORD wTrustCount = 0;
    std::array<WORD, 2> wPayUser{};     // the chairs that owe tribute; the clock runs at the first
    std::array<DWORD, 4> dwPaidCard{};  // per chair, the tribute card already paid, 0 none
    std::array<BYTE, 4> cbTributeState{};
    tagTableInfo TableInfo;
    DWORD dwTimeLeft = 0;  // ms
    tagHistoryInfo HistoryInfo;

    // A member left out of this list still compiles but never crosses the wire, because the
    // asserts check the offsets and not the calls.
    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Array(kHandOffset, r.dwHandCardData);
        io.Array(kHandCountOffset, r.dwHandCardCount);
        io.Field(kTrustCountOffset, r.wTrustCount);
        io.Array(kPayUserOffset, r.wPayUser);
        io.Array(kPaidCardOffset, r.dwPaidCard);
        io.Array(kTributeStateOffset, r.cbTributeState);
        io.Block(kTableInfoOffset, r.TableInfo);
        io.Field(kTimeLeftOffset, r.dwTimeLeft);
        io.Block(kHistoryOffset, r.HistoryInfo);
    }
    static std::optional<CMD_S_StatusJinGong> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] bool Encode(std::span<BYTE> out) const;
};

// Close to the tribute scene but not interchangeable with it: the 28-card hands move the counts
// from 436 to 452, and the counts shrink to one byte per chair.
struct CMD_S_StatusHuanGong {
    static constexpr std::size_t kWireSize = 1248;
    static constexpr std::size_t kHandOffset = 4;
    static constexpr std::size_t kHandCountOffset = 452;
    static constexpr std::size_t kTrustRequestOffset = 464;
    static constexpr std::size_t kTrustCountOffset = 480;
    static constexpr std::size_t kTributePartnerOffset = 482;
    static constexpr std::size_t kTributeCardOffset = 492;
    static constexpr std::size_t kTributeStateOffset = 548;
    static constexpr std::size_t kTableInfoOffset = 552;
    static constexpr std::size_t kTimeLeftOffset = 692;
    static constexpr std::size_t kHistoryOffset = 888;
    static_assert(kHandOffset + 4 * 4 * ReturnTributeHandCards == kHandCountOffset);
    // Four one-byte counts and eight unread bytes: 452 + 4 + 8 = 464.
    static_assert(kHandCountOffset + 4 + 8 == kTrustRequestOffset);
    static_assert(kTrustRequestOffset + 16 == kTrustCountOffset);
    static_assert(kTrustCountOffset + 2 == kTributePartnerOffset);
    // Four WORD chairs end at 490; two skipped bytes put the cards at 492, again a multiple of
    // four.
    static_assert(kTributePartnerOffset + 8 + 2 == kTributeCardOffset);
    static_assert(kTributeCardOffset + 16 + 40 == kTributeStateOffset);
    static_assert(kTributeStateOffset + 4 == kTableInfoOffset);
    static_assert(kTableInfoOffset + tagTableInfo::kWireSize == kTimeLeftOffset);
    static_assert(kTimeLeftOffset + 4 + 192 == kHistoryOffset);
    static_assert(kHistoryOffset + tagHistoryInfo::kWireSize == kWireSize);

    std::array<std::array<DWORD, ReturnTributeHandCards>, 4> dwHandCardData{};
    // One byte per chair, so no masking is needed, but a byte can say 255 while a hand has room
    // for 28.
    std::array<BYTE, 4> cbHandCardCount{};
    std::array<DWORD, 4> dwTrustRequest{};
    WORD wTrustCount = 0;
    std::array<WORD, 4> wTributePartner{};  // per chair, the chair it paid tribute to
    std::array<DWORD, 4> dwTributeCard{};   // the payer's card, or the receiver's returned card
    std::array<BYTE, 4> cbTributeState{};
    tagTableInfo TableInfo;
    DWORD dwTimeLeft = 0;  // ms
    tagHistoryInfo HistoryInfo;

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Array(kHandOffset, r.dwHandCardData);
        io.Array(kHandCountOffset, r.cbHandCardCount);
        io.Array(kTrustRequestOffset, r.dwTrustRequest);
        io.Field(kTrustCountOffset, r.wTrustCount);
        io.Array(kTributePartnerOffset, r.wTributePartner);
        io.Array(kTributeCardOffset, r.dwTributeCard);
        io.Array(kTributeStateOffset, r.cbTributeState);
        io.Block(kTableInfoOffset, r.TableInfo);
        io.Field(kTimeLeftOffset, r.dwTimeLeft);
        io.Block(kHistoryOffset, r.HistoryInfo);
    }
    static std::optional<CMD_S_StatusHuanGong> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] bool Encode(std::span<BYTE> out) const;
};

// Adds the running turn to what the other scenes carry: the play on the table, who made it, who is
// to act, and what each chair has put out.
struct CMD_S_StatusPlay {
    static constexpr std::size_t kWireSize = 1528;
    static constexpr std::size_t kTurnWinnerOffset = 2;
    static constexpr std::size_t kTurnCardOffset = 4;
    static constexpr std::size_t kTurnCountOffset = 112;
    static constexpr std::size_t kTurnTypeOffset = 116;
    static constexpr std::size_t kCurrentUserOffset = 120;
    static constexpr std::size_t kHandOffset = 124;
    static constexpr std::size_t kHandCountOffset = 556;
    static constexpr std::size_t kTrustCountOffset = 584;
    static constexpr std::size_t kTributePartnerOffset = 586;
    static constexpr std::size_t kTributeCardOffset = 596;
    static constexpr std::size_t kRankOrderOffset = 652;
    static constexpr std::size_t kTurnOutCardOffset = 660;
    static constexpr std::size_t kTurnOutCountOffset = 820;
    static constexpr std::size_t kTableInfoOffset = 824;
    static constexpr std::size_t kTimeLeftOffset = 964;
    static constexpr std::size_t kSeatHasPlayedOffset = 968;
    static constexpr std::size_t kHistoryOffset = 1168;
    // 27 cards x 4 bytes is 108, and 4 + 108 = 112. No assert covers kTurnWinnerOffset: its WORD
    // fills bytes 2 and 3, directly before the cards, so check a change there by hand.
    static_assert(kTurnCardOffset + 4 * SceneHandCards == kTurnCountOffset);
    // The count is a single byte, so three of these four bytes go unread.
    static_assert(kTurnCountOffset + 4 == kTurnTypeOffset);
    static_assert(kTurnTypeOffset + 4 == kCurrentUserOffset);
    // A two-byte chair followed by two unread bytes.
    static_assert(kCurrentUserOffset + 4 == kHandOffset);
    static_assert(kHandOffset + 4 * 4 * SceneHandCards == kHandCountOffset);
    static_assert(kHandCountOffset + 4 + 24 == kTrustCountOffset);
    static_assert(kTrustCountOffset + 2 == kTributePartnerOffset);
    static_assert(kTributePartnerOffset + 8 + 2 == kTributeCardOffset);
    static_assert(kTributeCardOffset + 16 + 40 == kRankOrderOffset);
    // Four WORD chairs fill the eight bytes exactly, with no gap.
    static_assert(kRankOrderOffset + 8 == kTurnOutCardOffset);
    // 4 chairs x 10 cards x 4 bytes is 160, and 660 + 160 = 820. Raising TurnOutCards breaks this
    // assert, since the wire has no room for an eleventh card.
    static_assert(kTurnOutCardOffset + 4 * 4 * TurnOutCards == kTurnOutCountOffset);
    static_assert(kTurnOutCountOffset + 4 == kTableInfoOffset);
    static_assert(kTableInfoOffset + tagTableInfo::kWireSize == kTimeLeftOffset);
    static_assert(kTimeLeftOffset + 4 == kSeatHasPlayedOffset);
    // Four one-byte flags, then 196 unread bytes: 968 + 4 + 196 = 1168.
    static_assert(kSeatHasPlayedOffset + 4 + 196 == kHistoryOffset);
    static_assert(kHistoryOffset + tagHistoryInfo::kWireSize == kWireSize);

    // Starts at 0xFFFF because 0 is a real chair; a zero default would credit chair 0 with a play.
    WORD wTurnWinner = 0xFFFF;  // whose play lies on the table; none: a free lead
    std::array<DWORD, SceneHandCards> dwTurnCardData{};
    // Bounds dwTurnCardData, which has 27 entries, so a larger value must be refused before it
    // drives a loop.
    BYTE cbTurnCardCount = 0;
    DWORD dwTurnCardType = 0;
    WORD wCurrentUser = 0xFFFF;
    SceneHands dwHandCardData{};
    std::array<BYTE, 4> cbHandCardCount{};
    WORD wTrustCount = 0;
    std::array<WORD, 4> wTributePartner{};
    // Mask with 0xFF to get the card: 0x00000123 holds card 0x23.
    std::array<DWORD, 4> dwTributeCard{};  // the low byte is the card
    // Indexed by finishing place, not by chair as the arrays around it are: entry 0 is the chair
    // that finished first.
    std::array<WORD, 4> wRankOrder{};      // chair per finishing place, 0xFFFF none yet
    std::array<std::array<DWORD, TurnOutCards>, 4> dwTurnOutCard{};
    // One count per row of dwTurnOutCard; a value above TurnOutCards would run past that chair's
    // row.
    std::array<BYTE, 4> cbTurnOutCount{};
    tagTableInfo TableInfo;  // its dwLightCard is also the view's light card
    DWORD dwTimeLeft = 0;    // ms of the current player's count-down
    std::array<BYTE, 4> cbSeatHasPlayed{};
    tagHistoryInfo HistoryInfo;

    template <typename Io, typename Self>
    static void Fields(Io& io, Self& r) {
        io.Field(kTurnWinnerOffset, r.wTurnWinner);
        io.Array(kTurnCardOffset, r.dwTurnCardData);
        io.Field(kTurnCountOffset, r.cbTurnCardCount);
        io.Field(kTurnTypeOffset, r.dwTurnCardType);
        io.Field(kCurrentUserOffset, r.wCurrentUser);
        io.Array(kHandOffset, r.dwHandCardData);
        io.Array(kHandCountOffset, r.cbHandCardCount);
        io.Field(kTrustCountOffset, r.wTrustCount);
        io.Array(kTributePartnerOffset, r.wTributePartner);
        io.Array(kTributeCardOffset, r.dwTributeCard);
        io.Array(kRankOrderOffset, r.wRankOrder);
        io.Array(kTurnOutCardOffset, r.dwTurnOutCard);
        io.Array(kTurnOutCountOffset, r.cbTurnOutCount);
        io.Block(kTableInfoOffset, r.TableInfo);
        io.Field(kTimeLeftOffset, r.dwTimeLeft);
        io.Array(kSeatHasPlayedOffset, r.cbSeatHasPlayed);
        io.Block(kHistoryOffset, r.HistoryInfo);
    }
    static std::optional<CMD_S_StatusPlay> Decode(std::span<const BYTE> bytes);
    [[nodiscard]] bool Encode(std::span<BYTE> out) const;
};
