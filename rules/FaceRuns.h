#pragma once
// FaceRuns: the runs of consecutive faces a hand holds with the level card at its face, for
// the game's link searches. The generic link search sorts a copy of the hand and walks its
// groups; the game's searches run once per wild-card trial, so this table reads the hand once
// and lists the same runs, in the same order, with the same cards: each group's first cards in
// sorted order are its highest tagged values. The table does not depend on the order the cards
// are added in, so a trial that is another hand with one card more copies that hand's table
// and adds the card.

#include <array>
#include <cstdint>

#include "rules/CardList.h"

class FaceRuns {
public:
    // Read() is false when the hand holds a card that is neither a face card of the four
    // colours nor a joker (the generic search then runs).
    FaceRuns(const CCardList& hand, int groupSize) : m_groupSize(groupSize) {
        for (const int card : hand)
            if (!Add(card))
                return;
    }

    // Adds one card; false (and Read() false from then on) for a card the table cannot read.
    bool Add(int card) {
        if (!m_ok)
            return false;
        const int color = GetCardColor(card);
        const int face = GetCardValue(card);
        if (color == CardColor_Joker && (face == 0x0E || face == 0x0F))
            return true;  // logic 16 and 17: never inside a run of faces
        if (color > CardColor_Spade || face < 1 || face > 13) {
            m_ok = false;
            return false;
        }
        Group& group = m_groups[static_cast<size_t>(face)];
        ++group.count;
        // Keep the groupSize highest tagged values, highest first (the sort's order).
        const auto key = static_cast<std::uint32_t>(card);
        int at = group.kept < m_groupSize ? group.kept : m_groupSize - 1;
        if (group.kept < m_groupSize || key > static_cast<std::uint32_t>(group.top[at])) {
            for (; at > 0 && static_cast<std::uint32_t>(group.top[at - 1]) < key; --at)
                group.top[at] = group.top[at - 1];
            group.top[at] = card;
            if (group.kept < m_groupSize)
                ++group.kept;
        }
        if (face == 1)
            m_groups[14] = group;  // the ace at either end
        return true;
    }

    // False when adding card would leave every run Append lists as it is, none of them
    // holding a card equal to it: its face's group does not come to hold groupSize cards and
    // the card is below the group's groupSize highest. True for a card the table cannot read.
    bool Changes(int card) const {
        const int color = GetCardColor(card);
        const int face = GetCardValue(card);
        if (color == CardColor_Joker && (face == 0x0E || face == 0x0F))
            return false;
        if (color > CardColor_Spade || face < 1 || face > 13)
            return true;
        const Group& group = m_groups[static_cast<size_t>(face)];
        if (group.count + 1 != m_groupSize)
            return group.count >= m_groupSize &&
                   static_cast<std::uint32_t>(card) >=
                       static_cast<std::uint32_t>(group.top[m_groupSize - 1]);
        return true;
    }

    bool Read() const { return m_ok; }
    int GroupSize() const { return m_groupSize; }

    // Appends every run of links groups above startAbove, ascending, as the generic search
    // does (groupSize cards per group, the highest group first), stopping when out holds max.
    // The ace counts 1 when aceLow, else 14.
    void Append(int startAbove, int links, CCardListArray& out, int max, int maxLogic, bool aceLow)
        const {
        const int lowest = aceLow ? 1 : 2;
        const int highest = aceLow ? 13 : 14;
        for (int v = lowest; v + links - 1 <= highest; ++v) {
            if (v <= startAbove || !HoldsRun(v, links, maxLogic))
                continue;
            if (static_cast<int>(out.size()) >= max)
                return;
            CCardList play;
            AppendRun(v, links, play);
            out.push_back(std::move(play));
        }
    }

    // Whether the faces v to v + links - 1 (the ace as 1 or 14), none above maxLogic but the
    // first, hold groupSize cards each.
    bool HoldsRun(int v, int links, int maxLogic = 14) const {
        if (!Holds(v))
            return false;
        for (int k = 1; k < links; ++k)
            if (v + k > maxLogic || !Holds(v + k))
                return false;
        return true;
    }

    // The cards of the run from face v as Append lists them.
    void AppendRun(int v, int links, CCardList& play) const {
        for (int k = links - 1; k >= 0; --k) {
            const Group& group = m_groups[static_cast<size_t>(v + k)];
            for (int i = 0; i < m_groupSize; ++i)
                play.push_back(group.top[i]);
        }
    }

private:
    struct Group {
        int count = 0;
        int kept = 0;
        std::array<int, 3> top{};
    };
    bool Holds(int value) const {
        return m_groups[static_cast<size_t>(value)].count >= m_groupSize;
    }

    std::array<Group, 15> m_groups{};
    int m_groupSize;
    bool m_ok = true;
};
