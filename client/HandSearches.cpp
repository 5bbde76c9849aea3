/*
 * Runs the hint search and the quick-type search over a sorted copy of the snapshot's hand and
 * passes the results to the worker's publish callback. Both work on the engine they are given and
 * ask it for a stop after each search call and before publishing, so a list that a stop cut short
 * does not leave this code.
 */
#include "client/HandSearches.h"

#include <utility>

namespace {

constexpr BYTE kAllHints = 1;
constexpr BYTE kUseWild = 1;
constexpr BYTE kMinBombCards = 4;

// The default branch leaves out untouched, so a type added to kQuickTypes without a case here
// would be published as an empty list.
void FindQuickType(CMorveltCardAnalyse& engine,
                   CardType type,
                   const CCardList& hand,
                   CCardListArray& out) {
    switch (type) {
        case CardType_KingBomb:
            engine.FindKingBomb(hand, out);
            return;
        case CardType_Quarte:
            engine.FindQuarte(hand, out, kUseWild);
            return;
        case CardType_Bomb:
            engine.FindBomb(hand, out, kMinBombCards, kUseWild);
            return;
        case CardType_TripleLink:
            engine.FindTripleLink(hand, out, kUseWild);
            return;
        case CardType_DoubleLink:
            engine.FindDoubleLink(hand, out, kUseWild);
            return;
        case CardType_TriplePlus2:
            engine.FindTriplePlus2(hand, out, kUseWild);
            return;
        case CardType_SingleLink:
            engine.FindSingleLink(hand, out, kUseWild);
            return;
        default:
            return;
    }
}

// Sorts a copy, since the snapshot is shared as const.
CCardList SortedHand(const CMorveltCardAnalyse& engine, const SearchSnapshot& snapshot) {
    CCardList hand = snapshot.hand;
    engine.SortByLogicValue(hand);
    return hand;
}

}  // namespace

void SearchHintCards(CMorveltCardAnalyse& engine,
                     const SearchSnapshot& snapshot,
                     const SearchWorker::Publish& publish) {
    CCardListArray hints;
    engine.SearchHints(SortedHand(engine, snapshot), hints, snapshot.turn, snapshot.turnType,
                       kMaxHints, kAllHints, kUseWild);
    // After a stop nothing is published, not even an empty list.
    if (!engine.IsSearchAborted())
        publish(std::move(hints));
}

void SearchTypeCandidates(CMorveltCardAnalyse& engine,
                          const SearchSnapshot& snapshot,
                          const SearchWorker::Publish& publish) {
    const CCardList hand = SortedHand(engine, snapshot);
    for (const CardType type : kQuickTypes) {
        CCardListArray plays;
        FindQuickType(engine, type, hand, plays);
        // A list cut short by a stop is never handed over.
        if (engine.IsSearchAborted())
            return;
        // An empty list is published too. The type is not passed along, so part n belongs to
        // kQuickTypes[n] only while no part is skipped.
        publish(std::move(plays));
    }
}
