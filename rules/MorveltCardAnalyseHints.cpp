// The hint search: the plays the hint button steps through, in that order. First the plays of
// the table's type that beat it, then the bombs, straight flushes and four jokers that beat it,
// then all of that again with each wild card standing for other cards.

#include "rules/MorveltCardAnalyse.h"

#include <algorithm>

namespace {

constexpr int BigBombCards = 6;

}  // namespace

void CMorveltCardAnalyse::SearchFreeLead(const CCardList& hand,
                                         CCardListArray& out,
                                         CardType type,
                                         BYTE max,
                                         BYTE all) {
    switch (type) {
        case CardType_Invalid: {
            CCardListArray groups;
            SplitByValue(hand, groups, 1);
            if (all == 0 && groups.size() >= 2) {
                // Only the groups of fewer than four cards, unless there is none.
                CCardListArray small;
                for (CCardList& group : groups)
                    if (group.size() < 4 && small.size() < max)
                        small.push_back(std::move(group));
                if (!small.empty()) {
                    std::move(small.begin(), small.end(), std::back_inserter(out));
                    return;
                }
                groups.clear();
                SplitByValue(hand, groups, 1);
            }
            std::move(groups.begin(), groups.end(), std::back_inserter(out));
            return;
        }
        case CardType_TriplePlus2:
            FindTriplePlus2(hand, out, 0);
            return;
        case CardType_SingleLink:
            FindSingleLink(hand, out, 0);
            return;
        case CardType_DoubleLink:
            FindDoubleLink(hand, out, 0);
            return;
        case CardType_TripleLink:
            FindTripleLink(hand, out, 0);
            return;
        case CardType_Bomb:
            FindBomb(hand, out, 4, 0);
            return;
        case CardType_Quarte:
            FindQuarte(hand, out);
            return;
        default:
            return;
    }
}

void CMorveltCardAnalyse::SearchHints(const CCardList& hand,
                                      CCardListArray& out,
                                      const CCardList& turn,
                                      CardType turnType,
                                      BYTE max,
                                      BYTE all,
                                      BYTE useWild) {
    if (IsSearchAborted() || hand.empty() || turnType == CardType_KingBomb)
        return;
    if (turn.empty()) {
        SearchFreeLead(hand, out, turnType, max, all);
        return;
    }

    // Plays of the table's type; a wild table play is searched as what it stands for.
    if (ClassifyWild(turn) == CardType_Wild) {
        CCardList resolved;
        if (ResolveWild(turn, resolved, turnType) != turnType)
            return;
        SearchPlays(hand, out, resolved, turnType, max);
    } else {
        SearchPlays(hand, out, turn, turnType, max);
    }
    const auto full = [&out, max] { return out.size() > max; };

    if (full())
        return;
    if (turnType == CardType_Quarte) {
        FindBomb(hand, out, BigBombCards, 0);
    } else if (turnType == CardType_Bomb) {
        if (turn.size() < BigBombCards)
            FindQuarte(hand, out);
    } else {
        FindBomb(hand, out, 4, 0);
        FindQuarte(hand, out);
    }

    if (full())
        return;
    FindKingBomb(hand, out);

    if (full() || useWild == 0 || !HasWildCard(hand))
        return;
    CCardList candidates;
    GetWildReplacements(hand, candidates);
    SubstituteFirstWild(hand, candidates, out, [&](const CCardList& trial) {
        SearchHints(trial, out, turn, turnType, max, all, useWild);
    });
}
