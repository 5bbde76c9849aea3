#pragma once
// ColorFaces: what the straight-flush finder reads of a hand without wild cards, colour by
// colour: the faces held (the ace also as 14), the highest tagged card of each face, and where
// the colour first stands in the hand. Its natural runs of five are the finder's plays. The
// innermost trials of a hint search are one hand with one card added, so the table of that
// hand is copied and the card added instead of reading every trial's cards.

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/CardList.h"

class ColorFaces {
public:
    // Adds a card; rank orders the colours (a colour stands where its highest-ranked card
    // does, the highest first). False for a card of the four colours without a face 1..13:
    // the table then no longer reads the hand as the finder does.
    bool Add(int card, std::uint64_t rank) {
        const unsigned color = GetCardColor(card) >> 4;
        if (color > 3)
            return true;  // jokers and other colours are in no straight
        if (!AddTo(m_colours[color], card, rank)) {
            m_ok = false;
            return false;
        }
        return true;
    }

    // False once a card outside the faces was added.
    bool Ok() const { return m_ok; }

    // The colours holding a run of five, in the order AppendStraights lists them: the order
    // they stand in the hand. Answers their count.
    int StraightColours(std::array<int, 4>& order) const {
        int count = 0;
        for (int color = 0; color <= 3; ++color) {
            const Colour& colour = m_colours[static_cast<size_t>(color)];
            if (!HoldsRun(colour.faces))
                continue;
            // Insertion by rank, highest first.
            int at = count++;
            for (;
                 at > 0 && m_colours[static_cast<size_t>(order[static_cast<size_t>(at - 1)])].rank <
                               colour.rank;
                 --at)
                order[static_cast<size_t>(at)] = order[static_cast<size_t>(at - 1)];
            order[static_cast<size_t>(at)] = color;
        }
        return count;
    }

    // Appends the natural runs of five of every colour holding one, the colours in the order
    // they stand in the hand: each colour's runs with the ace high, ascending, then those with
    // the ace low, or, when the colour has no ace, the first runs again.
    void AppendStraights(CCardListArray& out, size_t limit) const {
        std::array<int, 4> order{};
        const int count = StraightColours(order);
        for (int i = 0; i < count; ++i)
            AppendStraightsOf(order[static_cast<size_t>(i)], out, limit);
    }

    // The runs AppendStraights lists for one colour (0 to 3).
    void AppendStraightsOf(int color, CCardListArray& out, size_t limit) const {
        AppendRuns(m_colours[static_cast<size_t>(color)], out, limit);
    }

    // What adding card would do to the runs of its colour, the table left as it is.
    enum class Change {
        None,     // the colour lists the same runs, none holding the card (or it has no colour)
        Runs,     // the colour's runs with the card were appended
        Refused,  // a card of the four colours without a face, as Add
    };
    Change AppendStraightsWith(int card,
                               std::uint64_t rank,
                               CCardListArray& out,
                               size_t limit) const {
        return WithCard(card, rank, 5,
                        [&](const Colour& colour) { AppendRuns(colour, out, limit); });
    }

    // The runs of links faces in a row of one colour (0 to 3) starting above startAbove, the
    // ace high, ascending, each the highest card of its faces from the top down: the plays of
    // the straight-flush search against one of links cards.
    void AppendRunsAbove(int color, int links, int startAbove, CCardListArray& out) const {
        AppendRunsAbove(m_colours[static_cast<size_t>(color)], links, startAbove, out);
    }
    // The same for card's colour once card is added, as AppendStraightsWith.
    Change AppendRunsAboveWith(int card,
                               std::uint64_t rank,
                               int links,
                               int startAbove,
                               CCardListArray& out) const {
        return WithCard(card, rank, links, [&](const Colour& colour) {
            AppendRunsAbove(colour, links, startAbove, out);
        });
    }

    // The colours holding a card, in the order they stand in the hand. Answers their count.
    int HeldColours(std::array<int, 4>& order) const {
        int count = 0;
        for (int color = 0; color <= 3; ++color) {
            if (!m_colours[static_cast<size_t>(color)].held)
                continue;
            int at = count++;
            for (;
                 at > 0 && m_colours[static_cast<size_t>(order[static_cast<size_t>(at - 1)])].rank <
                               m_colours[static_cast<size_t>(color)].rank;
                 --at)
                order[static_cast<size_t>(at)] = order[static_cast<size_t>(at - 1)];
            order[static_cast<size_t>(at)] = color;
        }
        return count;
    }

private:
    struct Colour {
        unsigned faces = 0;  // bit f: face f held (the ace also as 14)
        std::array<std::uint32_t, 15> top{};
        std::uint64_t rank = 0;
        bool held = false;
    };

    static bool AddTo(Colour& colour, int card, std::uint64_t rank) {
        const unsigned face = GetCardValue(card);
        if (face - 1 > 12)  // not 1..13
            return false;
        const auto key = static_cast<std::uint32_t>(card);
        if ((colour.faces & (1u << face)) == 0 || key > colour.top[face])
            colour.top[face] = key;
        colour.faces |= (1u << face) | (face == 1 ? 1u << 14 : 0u);
        if (!colour.held || rank > colour.rank)
            colour.rank = rank;
        colour.held = true;
        return true;
    }

    // What adding card does to the runs of links faces of its colour (see Change); append
    // lists the changed colour's runs.
    template <typename Append>
    Change WithCard(int card, std::uint64_t rank, int links, Append append) const {
        const unsigned color = GetCardColor(card) >> 4;
        if (color > 3)
            return Change::None;
        const Colour& held = m_colours[color];
        const unsigned face = GetCardValue(card);
        if (face - 1 > 12)
            return Change::Refused;
        const unsigned faces = held.faces | (1u << face) | (face == 1 ? 1u << 14 : 0u);
        // The same faces and highest cards (none of them the card itself), or no run before
        // or after.
        if ((faces == held.faces && static_cast<std::uint32_t>(card) < held.top[face]) ||
            !HoldsRunOf(faces, links))
            return Change::None;
        Colour colour = held;
        AddTo(colour, card, rank);
        append(colour);
        return Change::Runs;
    }

    // links faces in a row (1 to 14).
    static bool HoldsRunOf(unsigned faces, int links) {
        if (links <= 0 || links > 14)
            return false;
        const unsigned run = (1u << links) - 1;
        for (int low = 1; low + links - 1 <= 14; ++low)
            if (((faces >> low) & run) == run)
                return true;
        return false;
    }

    static void AppendRunsAbove(const Colour& colour,
                                int links,
                                int startAbove,
                                CCardListArray& out) {
        if (links <= 0 || links > 13)
            return;
        const unsigned run = (1u << links) - 1;
        for (int low = std::max(2, startAbove + 1); low + links - 1 <= 14; ++low) {
            if (((colour.faces >> low) & run) != run)
                continue;
            CCardList play;
            for (int face = low + links - 1; face >= low; --face)
                play.push_back(
                    static_cast<int>(colour.top[static_cast<size_t>(face == 14 ? 1 : face)]));
            out.push_back(std::move(play));
        }
    }

    // Five faces in a row, the lowest from 1 to 10.
    static bool HoldsRun(unsigned faces) {
        return (faces & (faces >> 1) & (faces >> 2) & (faces >> 3) & (faces >> 4) & 0x7FEu) != 0;
    }

    static void AppendRuns(const Colour& colour, CCardListArray& out, size_t limit) {
        constexpr unsigned kRun = 0x1Fu;
        const auto append = [&](int low) {
            if (out.size() >= limit)
                return;
            CCardList play;
            for (int face = low + 4; face >= low; --face)
                play.push_back(
                    static_cast<int>(colour.top[static_cast<size_t>(face == 14 ? 1 : face)]));
            out.push_back(std::move(play));
        };
        const size_t first = out.size();
        for (int low = 2; low + 4 <= 14; ++low)
            if (((colour.faces >> low) & kRun) == kRun)
                append(low);
        if ((colour.faces & 2u) == 0) {
            const size_t last = out.size();
            for (size_t i = first; i < last && out.size() < limit; ++i)
                out.push_back(out[i]);
            return;
        }
        for (int low = 1; low + 4 <= 13; ++low)
            if (((colour.faces >> low) & kRun) == kRun)
                append(low);
    }

    std::array<Colour, 4> m_colours{};
    bool m_ok = true;
};
