// Quick-type finders: every play of one type in a hand sorted by logic value, for the buttons
// that raise the next play of a chosen type. Each appends to out and never clears it.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr BYTE NoLimit = 255;
constexpr int MaxBombCards = 8;

// Replaces the first card equal to from by to; false when the play holds no such card.
bool ReplaceFirst(CCardList& play, int from, int to) {
    const auto it = std::find(play.begin(), play.end(), from);
    if (it == play.end())
        return false;
    *it = to;
    return true;
}

}  // namespace

void CMorveltCardAnalyse::FindKingBomb(const CCardList& hand, CCardListArray& out) {
    if (hand.size() >= 4 && GetCardByte(hand[0]) == BigJoker && GetCardByte(hand[1]) == BigJoker &&
        GetCardByte(hand[2]) == SmallJoker && GetCardByte(hand[3]) == SmallJoker)
        out.push_back(CCardList{hand[0], hand[1], hand[2], hand[3]});
}

void CMorveltCardAnalyse::FindNaturalLinks(const CCardList& hand,
                                           CCardListArray& out,
                                           BYTE links,
                                           BYTE groupSize,
                                           CCardList& sorted) {
    sorted = hand;
    const auto promotion = PromotionOff();
    SortByLogicValue(sorted);
    SearchLinkCore(sorted, 0, links, groupSize, out, NoLimit, 0, 15);
    const auto aceLow = AceLowOn();
    SortByLogicValue(sorted);
    SearchLinkCore(sorted, 0, links, groupSize, out, NoLimit, 0, 15);
}

void CMorveltCardAnalyse::SubstituteFirstWild(const CCardList& hand,
                                              const CCardList& candidates,
                                              CCardListArray& out,
                                              const std::function<void(const CCardList&)>& find) {
    const auto firstWild =
        std::find_if(hand.begin(), hand.end(), [this](int card) { return IsWildCard(card); });
    if (firstWild == hand.end())
        return;
    const int wild = *firstWild;
    const auto wildAt = firstWild - hand.begin();
    // The nested searches remove duplicates from the whole list. Removing the earlier ones now
    // keeps the plays before each trial in place, so the plays a trial appends are exactly
    // those from its starting size on and all of them get the wild card back.
    RemoveDuplicatePlays(out);
    CCardList trial;
    for (const int candidate : candidates) {
        trial = hand;
        trial[static_cast<int>(wildAt)] = candidate;
        const size_t first = out.size();
        SortByLogicValue(trial);
        find(trial);
        // The new plays show the wild card where the candidate stood.
        for (size_t i = first; i < out.size(); ++i) {
            ReplaceFirst(out[i], candidate, wild);
            SortByLogicValue(out[i]);
        }
        RemoveDuplicatePlays(out);
    }
}

void CMorveltCardAnalyse::FindLinkWithOneWild(const CCardList& hand,
                                              CCardListArray& out,
                                              BYTE useWild,
                                              BYTE links,
                                              BYTE groupSize) {
    CCardList sorted;
    FindNaturalLinks(hand, out, links, groupSize, sorted);
    if (useWild == 0 || !HasWildCard(hand))
        return;
    CCardList candidates;
    GetWildReplacements(hand, candidates);
    SubstituteFirstWild(hand, candidates, out, [&](const CCardList& trial) {
        CCardList scratch;
        FindNaturalLinks(trial, out, links, groupSize, scratch);
    });
}

void CMorveltCardAnalyse::FindTripleLink(const CCardList& hand, CCardListArray& out, BYTE useWild) {
    FindLinkWithOneWild(hand, out, useWild, 2, 3);
}

void CMorveltCardAnalyse::FindDoubleLink(const CCardList& hand, CCardListArray& out, BYTE useWild) {
    FindLinkWithOneWild(hand, out, useWild, 3, 2);
}

void CMorveltCardAnalyse::FindTriplePlus2(const CCardList& hand,
                                          CCardListArray& out,
                                          BYTE useWild) {
    SearchMainPlusAttachCore(hand, 0, out, 3, 1, 2, NoLimit);
    if (useWild == 0 || !HasWildCard(hand))
        return;
    CCardList candidates;
    GetWildReplacements(hand, candidates);
    SubstituteFirstWild(hand, candidates, out, [&](const CCardList& trial) {
        SearchMainPlusAttachCore(trial, 0, out, 3, 1, 2, NoLimit);
    });
}

void CMorveltCardAnalyse::FindSingleLink(const CCardList& hand, CCardListArray& out, BYTE useWild) {
    CCardList sorted;
    FindNaturalLinks(hand, out, 5, 1, sorted);
    if (useWild == 0 || !HasWildCard(hand))
        return;

    // One card of each value (no jokers, no wild cards), then the wild cards: both wild cards
    // may stand in, one per level of the recursion.
    CCardList reduced;
    int lastTaken = -1;
    for (const int card : sorted) {
        if (GetCardColor(card) == CardColor_Joker || IsWildCard(card))
            continue;
        const int logic = GetCardLogicValue(card);
        if (logic != lastTaken) {
            reduced.push_back(card);
            lastTaken = logic;
        }
    }
    for (const int card : sorted)
        if (IsWildCard(card))
            reduced.push_back(card);

    CCardList candidates;
    GetWildReplacements(reduced, candidates);
    SubstituteFirstWild(reduced, candidates, out,
                        [&](const CCardList& trial) { FindSingleLink(trial, out, 1); });
}

void CMorveltCardAnalyse::FindQuarte(const CCardList& hand, CCardListArray& out, BYTE) {
    // Wild cards always take part: they join every colour list but the hearts.
    CCardListArray colors;
    SplitByColor(hand, colors);
    for (const CCardList& list : colors)
        FindSingleLink(list, out, 1);
}

void CMorveltCardAnalyse::FindBomb(const CCardList& hand,
                                   CCardListArray& out,
                                   BYTE minCards,
                                   BYTE useWild) {
    CCardCountMap counts;
    AnalyseByCount(hand, counts);
    // The map keeps each size's groups in hand order (descending); bombs are listed ascending.
    const auto groupsOf = [&counts](int n) -> const CCardListArray* {
        const auto it = counts.find(static_cast<BYTE>(n));
        return it == counts.end() ? nullptr : &it->second;
    };
    for (int n = minCards; n <= MaxBombCards; ++n)
        if (const CCardListArray* groups = groupsOf(n))
            for (auto it = groups->rbegin(); it != groups->rend(); ++it)
                out.push_back(*it);

    if (useWild == 0 || !HasWildCard(hand))
        return;
    CCardList wilds;
    for (const int card : hand)
        if (IsWildCard(card))
            wilds.push_back(card);
    for (int n = std::max(1, minCards - wilds.size()); n <= MaxBombCards; ++n) {
        const CCardListArray* groups = groupsOf(n);
        if (groups == nullptr)
            continue;
        for (auto it = groups->rbegin(); it != groups->rend(); ++it) {
            if (GetCardLogicValue(it->front()) >= 15)
                continue;  // level cards and jokers take no wild card
            CCardList bomb = *it;
            for (int w = 0; w < wilds.size() && w < 2; ++w) {
                bomb.push_back(wilds[w]);
                if (bomb.size() >= minCards)
                    out.push_back(bomb);
            }
        }
    }
}

void CMorveltCardAnalyse::RemoveDuplicatePlays(CCardListArray& out) const {
    if (out.size() < 2)
        return;
    // Plays bucketed by a hash of their cards; a play is dropped when an earlier one in its
    // bucket is equal position by position. The first occurrence stays, the order is kept.
    const auto hashOf = [](const CCardList& play) {
        size_t h = static_cast<size_t>(play.size());
        for (const int card : play)
            h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(card));
        return h;
    };
    std::unordered_multimap<size_t, size_t> seen;
    seen.reserve(out.size());
    size_t kept = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t h = hashOf(out[i]);
        const auto [first, last] = seen.equal_range(h);
        const bool duplicate = std::any_of(
            first, last, [&](const auto& entry) { return out[entry.second] == out[i]; });
        if (duplicate)
            continue;
        if (kept != i)
            out[kept] = std::move(out[i]);
        seen.emplace(h, kept);
        ++kept;
    }
    out.resize(kept);
}
