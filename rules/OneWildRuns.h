#pragma once
// OneWildRuns: the plays the straight finder keeps for a list of cards holding one wild card,
// read from a table of the list's faces. The finder appends the list's natural runs, then,
// for each card the wild card may stand for, the runs of five with that card in its place
// (the wild card shown there), and drops the repeats. The hint search runs it for every wild
// trial and every colour, so the table lists the same plays, each once and in the same order,
// without sorting copies of the list, building its candidates or searching each candidate.
//
// The candidates are read as the wild part finds them in the deck Init builds: the list's
// highest card of each face and the wild card, each with its neighbours of the same colour
// and copy.

#include <array>
#include <cstdint>
#include <vector>

#include "rules/CardAnalyse.h"
#include "rules/CardList.h"

class OneWildRuns {
public:
    explicit OneWildRuns(int wild) : m_wild(wild) {}

    // Adds a card of the list that is not the wild card. False for a card the table does not
    // read as the finder does (anything but a tagged deck card): the finder's own search then
    // runs. Jokers are in no straight.
    bool Add(int card) {
        const BYTE byte = GetCardByte(card);
        if (byte == SmallJoker || byte == BigJoker)
            return IsTaggedDeckCard(card);
        if (!IsTaggedDeckCard(card))
            return false;
        const unsigned face = GetCardValue(card);
        const auto key = static_cast<std::uint32_t>(card);
        if ((m_held & (1u << face)) == 0 || key > m_top[face])
            m_top[face] = key;
        m_held |= 1u << face;
        return true;
    }

    // A hash of the table, and equality: tables of the same cards list the same plays.
    std::uint64_t Hash() const {
        std::uint64_t h =
            (static_cast<std::uint64_t>(m_held) << 32) ^ static_cast<std::uint32_t>(m_wild);
        for (int face = 1; face <= 13; ++face)
            h = (h ^ m_top[static_cast<size_t>(face)]) * 0x100000001B3ull;
        return h ^ (h >> 29);
    }
    bool operator==(const OneWildRuns&) const = default;

    // Appends the plays to plays and their hashes (PlayIndex::HashOf) to hashes, in the
    // finder's order: those an empty list would hold after the finder's search. False when
    // two faces share a logic value (the plays may then be part appended).
    bool Append(const CCardAnalyse::LogicOf& logic,
                CCardListArray& plays,
                std::vector<std::uint64_t>& hashes) const;

    // Sorts a run of five by logic value, as SortByLogicValue does (logic value, then the
    // whole tagged value, both descending).
    static void SortByLogic(CCardList& play, const CCardAnalyse::LogicOf& logic);

private:
    int m_wild;
    unsigned m_held = 0;  // bit f: the list holds face f besides the wild card
    std::array<std::uint32_t, 15> m_top{};
};
