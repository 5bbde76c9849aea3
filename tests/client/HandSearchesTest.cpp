// The workers' search bodies on their own: the quick types in their order, a stop between two
// types, and a stopped hint search that hands nothing over.

#include <gtest/gtest.h>

#include <vector>

#include "client/HandSearches.h"
#include "tests/client/PlayTestSupport.h"

namespace {

// An engine whose bomb finder stops the search, as the UI thread's stop would.
class StoppedAtBombs : public CMorveltCardAnalyse {
public:
    void FindBomb(const CCardList& hand,
                  CCardListArray& out,
                  BYTE minCards,
                  BYTE useWild) override {
        CMorveltCardAnalyse::FindBomb(hand, out, minCards, useWild);
        SetAbortSearch(1);
    }
};

SearchSnapshot Snapshot() {
    SearchSnapshot snapshot;
    snapshot.hand = Cards({0x09, 0x19, 0x39, 0x22, 0x03, 0x14, 0x25, 0x36, 0x07, 0x4F, 0x4F, 0x4E,
                           0x4E, 0x31, 0x32, 0x33, 0x34, 0x35});
    return snapshot;
}

TEST(HandSearches, QuickTypesArePublishedInTheirOrderAndAStopPublishesNoMore) {
    CMorveltCardAnalyse engine;
    engine.Init();
    std::vector<CCardListArray> parts;
    const SearchWorker::Publish publish = [&](CCardListArray plays) {
        parts.push_back(std::move(plays));
    };
    SearchTypeCandidates(engine, Snapshot(), publish);
    ASSERT_EQ(parts.size(), kQuickTypes.size());
    EXPECT_EQ(parts[0].size(), 1u);  // the four jokers
    EXPECT_FALSE(parts[1].empty());  // the spade straight flush
    EXPECT_FALSE(parts[2].empty());  // the nines with the wild card
    EXPECT_FALSE(parts[6].empty());  // straights

    StoppedAtBombs stopped;
    stopped.Init();
    parts.clear();
    SearchTypeCandidates(stopped, Snapshot(), publish);
    // The jokers and the straight flushes; the bombs' list, cut by the stop, is never handed over.
    EXPECT_EQ(parts.size(), 2u);
}

TEST(HandSearches, AStoppedHintSearchHandsNothingOver) {
    CMorveltCardAnalyse engine;
    engine.Init();
    SearchSnapshot snapshot = Snapshot();
    snapshot.turn = Cards({0x05});
    snapshot.turnType = CardType_Single;
    int published = 0;
    const SearchWorker::Publish publish = [&](CCardListArray) { ++published; };
    SearchHintCards(engine, snapshot, publish);
    EXPECT_EQ(published, 1);
    engine.SetAbortSearch(1);
    SearchHintCards(engine, snapshot, publish);
    EXPECT_EQ(published, 1);
}

}  // namespace
