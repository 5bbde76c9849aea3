// The game's straights: the level card counts at its face inside a link, and the ace may end a
// straight high (10 J Q K A) or start it low (A 2 3 4 5). K A 2 3 4 is no straight.

#include "rules/MorveltCardAnalyse.h"

#include <array>
#include <cstdint>

#include "rules/FaceRuns.h"

bool CMorveltCardAnalyse::MayBeLink(const CCardList& cards, BYTE groupSize) const {
    // Every classification of a wild trial asks whether it is a link, so lists that cannot be
    // one whatever their order are answered without sorting: a link holds no joker or blank,
    // exactly groupSize cards of each face, and its faces follow each other (the ace at
    // either end).
    std::array<int, 15> counts{};
    for (const int card : cards) {
        const int face = GetCardValue(card);
        if (GetCardColor(card) == CardColor_Joker || face < 1 || face > 13)
            return false;
        ++counts[static_cast<size_t>(face)];
    }
    counts[14] = counts[1];
    const int faces = groupSize == 0 ? 0 : cards.size() / groupSize;
    for (int face = 1; face <= 13; ++face) {
        const int n = counts[static_cast<size_t>(face)];
        if (n != 0 && n != groupSize)
            return false;
    }
    int run = 0;
    for (int value = 1; value <= 14; ++value) {
        run = counts[static_cast<size_t>(value)] != 0 ? run + 1 : 0;
        if (run >= faces)
            return true;
    }
    return false;
}

bool CMorveltCardAnalyse::IsGameLink(const CCardList& cards, BYTE minLinks, BYTE groupSize) {
    return GetLinkLowValue(cards, minLinks, groupSize) != 0;
}

BYTE CMorveltCardAnalyse::GetLinkLowValue(const CCardList& cards, BYTE minLinks, BYTE groupSize) {
    if (cards.empty() || !MayBeLink(cards, groupSize))
        return 0;
    const auto promotion = PromotionOff();
    CCardList copy = cards;
    SortByLogicValue(copy);
    if (IsLink(copy, minLinks, groupSize, 1, 14))
        return GetCardValue(copy.back());
    const auto aceLow = AceLowOn();
    SortByLogicValue(copy);
    if (IsLink(copy, minLinks, groupSize, 1, 14))
        return GetCardValue(copy.back());
    return 0;
}

CardType CMorveltCardAnalyse::ClassifySingleLink(const CCardList& cards) {
    return cards.size() == 5 && IsGameLink(cards, 5, 1) ? CardType_SingleLink : CardType_Invalid;
}

CardType CMorveltCardAnalyse::ClassifyDoubleLink(const CCardList& cards) {
    return cards.size() == 6 && IsGameLink(cards, 3, 2) ? CardType_DoubleLink : CardType_Invalid;
}

CardType CMorveltCardAnalyse::ClassifyTripleLink(const CCardList& cards) {
    return cards.size() == 6 && IsGameLink(cards, 2, 3) ? CardType_TripleLink : CardType_Invalid;
}

BYTE CMorveltCardAnalyse::GetSingleLinkLowValue(const CCardList& cards) {
    return GetLinkLowValue(cards, 5, 1);
}

BYTE CMorveltCardAnalyse::GetDoubleLinkLowValue(const CCardList& cards) {
    return GetLinkLowValue(cards, 3, 2);
}

BYTE CMorveltCardAnalyse::GetTripleLinkLowValue(const CCardList& cards) {
    return GetLinkLowValue(cards, 2, 3);
}

BYTE CMorveltCardAnalyse::GetQuarteLowValue(const CCardList& cards) {
    return GetLinkLowValue(cards, 5, 1);
}

bool CMorveltCardAnalyse::CompareSingleLink(const CCardList& first, const CCardList& next) {
    return GetSingleLinkLowValue(next) > GetSingleLinkLowValue(first);
}

bool CMorveltCardAnalyse::CompareDoubleLink(const CCardList& first, const CCardList& next) {
    return GetDoubleLinkLowValue(next) > GetDoubleLinkLowValue(first);
}

bool CMorveltCardAnalyse::CompareTripleLink(const CCardList& first, const CCardList& next) {
    return GetTripleLinkLowValue(next) > GetTripleLinkLowValue(first);
}

bool CMorveltCardAnalyse::CompareQuarte(const CCardList& first, const CCardList& next) {
    return GetQuarteLowValue(next) > GetQuarteLowValue(first);
}

void CMorveltCardAnalyse::SearchGameLink(const CCardList& hand,
                                         CCardListArray& out,
                                         const CCardList& turn,
                                         BYTE groupSize) {
    const auto promotion = PromotionOff();
    // The link searches list every run: the caller's max does not cut them.
    const int start = LinkStartAbove(turn, groupSize);
    if (start < 0)
        return;
    const int links = turn.size() / groupSize;
    if (groupSize <= 3 && links > 0) {
        if (&hand == m_knownLinkHand && m_knownLinkRuns->GroupSize() == groupSize &&
            m_knownLinkRuns->Read()) {
            m_knownLinkRuns->Append(start, links, out, 255, 14, false);
            return;
        }
        const FaceRuns runs(hand, groupSize);
        if (runs.Read()) {
            runs.Append(start, links, out, 255, 14, false);
            return;
        }
    }
    CCardList copy = hand;
    SortByLogicValue(copy);
    SearchLinkCore(copy, static_cast<BYTE>(start), static_cast<BYTE>(links), groupSize, out, 255, 0,
                   14);
}

void CMorveltCardAnalyse::SearchSingleLink(const CCardList& hand,
                                           CCardListArray& out,
                                           const CCardList& turn,
                                           BYTE) {
    SearchGameLink(hand, out, turn, 1);
}

void CMorveltCardAnalyse::SearchDoubleLink(const CCardList& hand,
                                           CCardListArray& out,
                                           const CCardList& turn,
                                           BYTE) {
    SearchGameLink(hand, out, turn, 2);
}

void CMorveltCardAnalyse::SearchTripleLink(const CCardList& hand,
                                           CCardListArray& out,
                                           const CCardList& turn,
                                           BYTE) {
    SearchGameLink(hand, out, turn, 3);
}

void CMorveltCardAnalyse::SearchQuarte(const CCardList& hand,
                                       CCardListArray& out,
                                       const CCardList& turn,
                                       BYTE max) {
    if (SearchQuarteByFaces(hand, out, turn))
        return;
    CCardListArray colors;
    SplitByColor(hand, colors);
    for (const CCardList& list : colors)
        SearchSingleLink(list, out, turn, max);
}

bool CMorveltCardAnalyse::SearchQuarteByFaces(const CCardList& hand,
                                              CCardListArray& out,
                                              const CCardList& turn) {
    // Each colour list (the wild cards joining every list but the hearts') is searched as the
    // straight search reads a list: the faces it holds with the level at its face and the
    // highest card of each. Those are read here for all colours in one pass. Jokers are in no
    // straight; a hand holding any other card outside the four colours' faces takes the
    // general path.
    constexpr int kJokers = CardColor_Joker >> 4;
    std::array<unsigned, kJokers + 1> present{};  // bit f: face f (the ace also as 14)
    std::array<std::array<std::uint32_t, 15>, kJokers + 1> top{};
    std::array<int, kJokers + 1> order{};
    int colors = 0;
    unsigned seen = 0;
    CCardList wilds;
    const BYTE wild = GetWildCard();
    const auto add = [&](int color, int card) {
        const unsigned face = GetCardValue(card);
        const unsigned bits = (1u << face) | (face == 1 ? 1u << 14 : 0u);
        std::uint32_t& highest = top[static_cast<size_t>(color)][face];
        if ((present[static_cast<size_t>(color)] & bits) == 0 ||
            static_cast<std::uint32_t>(card) > highest)
            highest = static_cast<std::uint32_t>(card);
        present[static_cast<size_t>(color)] |= bits;
    };
    for (const int card : hand) {
        const BYTE byte = GetCardByte(card);
        const int color = byte >> 4;
        const bool joker = byte == SmallJoker || byte == BigJoker;
        if (!joker && (color > 3 || GetCardValue(byte) < 1 || GetCardValue(byte) > 13))
            return false;
        if ((seen & (1u << color)) == 0) {
            seen |= 1u << color;
            order[static_cast<size_t>(colors++)] = color;
        }
        if (joker)
            continue;
        add(color, card);
        if (byte == wild)
            wilds.push_back(card);
    }

    const auto promotion = PromotionOff();
    const int start = LinkStartAbove(turn, 1);
    const int links = turn.size();
    if (start < 0 || links <= 0)
        return true;  // no start, or no run to look for: no list finds anything
    for (int i = 0; i < colors; ++i) {
        const int color = order[static_cast<size_t>(i)];
        if (color != (CardColor_Heart >> 4))
            for (const int card : wilds)
                add(color, card);
        const unsigned held = present[static_cast<size_t>(color)];
        const std::array<std::uint32_t, 15>& highest = top[static_cast<size_t>(color)];
        // Runs of links faces, ace high, each starting above the turn's start, ascending.
        for (int low = 2; low + links - 1 <= 14; ++low) {
            if (low <= start)
                continue;
            const unsigned run = ((1u << links) - 1) << low;
            if ((held & run) != run)
                continue;
            if (out.size() >= 255)
                return true;
            CCardList play;
            for (int face = low + links - 1; face >= low; --face)
                play.push_back(
                    static_cast<int>(highest[static_cast<size_t>(face == 14 ? 1 : face)]));
            out.push_back(std::move(play));
        }
    }
    return true;
}
