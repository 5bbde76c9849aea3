// The table of faces the link searches read: the same whatever order the cards come in, so a
// hint trial copies the table of the hand it shares and adds its one card.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rules/CardTestHelpers.h"
#include "rules/FaceRuns.h"

namespace {

// Every run the table lists, for each start and length, both ace ends.
std::string AllRuns(const FaceRuns& runs) {
    CCardListArray out;
    for (const bool aceLow : {false, true})
        for (int links = 2; links <= 6; ++links)
            for (int start = 0; start <= 10; start += 5)
                runs.Append(start, links, out, 255, 14, aceLow);
    return testcards::Texts(out);
}

TEST(FaceRuns, CardAddedLastReadsAsTheWholeHand) {
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        CCardList hand = testcards::RandomDeal(rng);
        const int groupSize = 1 + round % 3;
        // The card added last is any of the hand's: the highest of its face or not.
        std::swap(hand[static_cast<int>(rng() % hand.size())], hand[hand.size() - 1]);
        const int last = hand.back();
        CCardList rest = hand;
        rest.pop_back();
        FaceRuns added(rest, groupSize);
        ASSERT_TRUE(added.Add(last));
        const FaceRuns whole(hand, groupSize);
        EXPECT_EQ(AllRuns(added), AllRuns(whole)) << testcards::Texts(hand);
    }
}

TEST(FaceRuns, ACardThatChangesNoRunLeavesThemWithoutIt) {
    std::mt19937 rng(9);
    int unchanged = 0;
    for (int round = 0; round < 300; ++round) {
        const CCardList hand = testcards::RandomDeal(rng);
        const int groupSize = 1 + round % 3;
        const FaceRuns table(hand, groupSize);
        // A card of the hand again (the same tagged card) or any card of the deck.
        const int card = round % 2 == 0 ? hand[static_cast<int>(rng() % hand.size())]
                                        : testcards::RandomDeal(rng)[0];
        if (table.Changes(card))
            continue;
        ++unchanged;
        FaceRuns added = table;
        ASSERT_TRUE(added.Add(card));
        EXPECT_EQ(AllRuns(added), AllRuns(table)) << testcards::Texts(hand);
        CCardListArray runs;
        table.Append(0, 2, runs, 255, 14, false);
        for (const CCardList& run : runs)
            EXPECT_FALSE(run.Contains(card)) << testcards::Texts(run);
    }
    EXPECT_GT(unchanged, 50);
}

TEST(FaceRuns, ACardOutsideTheFacesStopsTheTable) {
    FaceRuns runs(testcards::Cards("S3 S4 S5"), 1);
    EXPECT_TRUE(runs.Add(testcards::Cards("rr")[0]));  // a joker is in no run, and harmless
    EXPECT_FALSE(runs.Add(0x50));                      // no colour of the deck
    EXPECT_FALSE(runs.Read());
    EXPECT_FALSE(runs.Add(testcards::Cards("S6")[0]));
}

}  // namespace
