#pragma once
// Builds server records byte by byte, the way the server lays them out: little-endian fields at
// their offsets, everything else zero. Every client test builds its records here, so a size or an
// offset is written once. A record can be made longer or shorter than its type to test the size
// rules.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/system/Types.h"

class RecordBuilder {
public:
    explicit RecordBuilder(std::size_t size) : m_bytes(size, 0) {}

    RecordBuilder& Byte(std::size_t offset, BYTE value) { return Put(offset, value, 1); }
    RecordBuilder& Word(std::size_t offset, WORD value) { return Put(offset, value, 2); }
    RecordBuilder& Dword(std::size_t offset, DWORD value) { return Put(offset, value, 4); }
    // Consecutive WORDs or DWORDs from offset.
    RecordBuilder& Words(std::size_t offset, std::initializer_list<WORD> values) {
        for (const WORD v : values) {
            Word(offset, v);
            offset += 2;
        }
        return *this;
    }
    RecordBuilder& Dwords(std::size_t offset, const std::vector<DWORD>& values) {
        for (const DWORD v : values) {
            Dword(offset, v);
            offset += 4;
        }
        return *this;
    }
    // Text bytes at offset, with no terminating zero of their own.
    RecordBuilder& Text(std::size_t offset, const std::string& text) {
        Grow(offset + text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            m_bytes[offset + i] = static_cast<BYTE>(text[i]);
        return *this;
    }
    // Cuts or pads (with zeros) the record to size.
    RecordBuilder& Resize(std::size_t size) {
        m_bytes.resize(size, 0);
        return *this;
    }

    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }
    operator const std::vector<BYTE>&() const { return m_bytes; }
    operator std::span<const BYTE>() const { return m_bytes; }

private:
    RecordBuilder& Put(std::size_t offset, std::uint64_t value, std::size_t width) {
        Grow(offset + width);
        for (std::size_t i = 0; i < width; ++i)
            m_bytes[offset + i] = static_cast<BYTE>((value >> (8 * i)) & 0xFF);
        return *this;
    }
    void Grow(std::size_t size) {
        if (m_bytes.size() < size)
            m_bytes.resize(size, 0);
    }

    std::vector<BYTE> m_bytes;
};

// The records of the messages the dialog reads itself.
namespace records {

// A message of one WORD (a chair or a game-timer id).
inline RecordBuilder Word(WORD value, std::size_t size = 2) {
    return RecordBuilder(size).Word(0, value);
}

// CMD_S_CARD: count, then the cards from offset 4.
inline RecordBuilder PartnerCards(const std::vector<DWORD>& cards) {
    RecordBuilder r(4 + 4 * cards.size());
    r.Byte(0, static_cast<BYTE>(cards.size())).Dwords(4, cards);
    return r;
}

// CMD_S_ChangeSeat (12 bytes).
inline RecordBuilder ChangeSeat(WORD current, std::initializer_list<WORD> map, BYTE announce) {
    RecordBuilder r(12);
    r.Word(0, current).Words(2, map).Byte(10, announce);
    return r;
}

// CMD_S_UpTimes (12 bytes).
inline RecordBuilder UpTimes(DWORD upValue, WORD times, BYTE shownTimes) {
    RecordBuilder r(12);
    r.Dword(4, upValue).Word(8, times).Byte(10, shownTimes);
    return r;
}

// CMD_S_ResumeGame (16 bytes).
inline RecordBuilder ResumeGame(WORD timerId, DWORD millis, WORD chair) {
    RecordBuilder r(16);
    r.Dword(4, timerId).Dword(8, millis).Dword(12, chair);
    return r;
}

// CMD_S_PayTribute (36 bytes): the status, each chair's card, each payer's partner chair (0xFFFF
// none) and the chair that leads after the return.
inline RecordBuilder PayTribute(DWORD status,
                                const std::array<DWORD, 4>& cards,
                                const std::array<WORD, 4>& partners,
                                WORD currentUser = 0xFFFF) {
    RecordBuilder r(36);
    r.Dword(0, status).Word(28, currentUser);
    for (std::size_t c = 0; c < 4; ++c)
        r.Dword(4 + 4 * c, cards[c]).Word(20 + 2 * c, partners[c]);
    return r;
}

// A zero-terminated system text.
inline RecordBuilder Message(const std::string& text) {
    RecordBuilder r(text.size() + 1);
    r.Text(0, text);
    return r;
}

// ---- Trustee and TV tables ----------------------------------------------------------------

// CMD_S_Strustee (12 bytes): a platform chair, the local player's uses, 1 for on.
inline RecordBuilder Trust(WORD chair, DWORD count, DWORD on) {
    RecordBuilder r(12);
    r.Word(0, chair).Dword(4, count).Dword(8, on);
    return r;
}

// CMD_S_TVInfo (192 bytes): two titles, then a name per chair, each in 32 bytes (a text of 32
// has no zero).
inline RecordBuilder TVInfo(const std::string& title,
                            const std::string& title2,
                            std::initializer_list<std::string> names) {
    RecordBuilder r(192);
    r.Text(0, title.substr(0, 32)).Text(32, title2.substr(0, 32));
    std::size_t offset = 64;
    for (const std::string& name : names) {
        r.Text(offset, name.substr(0, 32));
        offset += 32;
    }
    return r;
}

// CMD_S_AllCard (652 bytes): each chair's 27 cards from offset 220 (fewer leave zeros).
inline RecordBuilder AllCard(const std::vector<std::vector<DWORD>>& hands) {
    RecordBuilder r(652);
    for (std::size_t c = 0; c < hands.size() && c < 4; ++c)
        r.Dwords(220 + 108 * c, hands[c]);
    return r;
}

// CMD_S_SelectCard (4 + 4 * count bytes): a chair and its raised cards.
inline RecordBuilder SelectCard(WORD chair, const std::vector<DWORD>& cards) {
    RecordBuilder r(4 + 4 * cards.size());
    r.Word(0, chair).Byte(2, static_cast<BYTE>(cards.size())).Dwords(4, cards);
    return r;
}

// CMD_S_ArrangeCard (120 bytes): the moved cards, the target column, the raise flag, the chair.
inline RecordBuilder ArrangeCard(WORD chair,
                                 const std::vector<DWORD>& cards,
                                 BYTE target,
                                 BYTE raise) {
    RecordBuilder r(120);
    r.Byte(0, static_cast<BYTE>(cards.size())).Dwords(4, cards);
    r.Byte(116, target).Byte(117, raise).Word(118, chair);
    return r;
}

}  // namespace records
