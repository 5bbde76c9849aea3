// The hint worker's abort: the dialog's thread sets the flag while the worker's search runs,
// and the search stops at its next nested search, keeping what it had found.

#include <gtest/gtest.h>

#include <thread>

#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using testcards::Cards;
using testcards::DrawnFrom;
using testcards::Texts;

// Every hint search, the nested ones included, looks for the four jokers once before its wild
// stage. This engine has a second thread set the abort flag during the search's first nested
// search and counts the stages that run.
class AbortingEngine : public CMorveltCardAnalyse {
public:
    void FindKingBomb(const CCardList& hand, CCardListArray& out) override {
        ++stages;
        if (stages == abortAtStage)
            std::thread([this] { SetAbortSearch(1); }).join();
        CMorveltCardAnalyse::FindKingBomb(hand, out);
    }
    int stages = 0;
    int abortAtStage = 0;
};

TEST(HintAbort, AnAbortFromAnotherThreadStopsTheRunningSearch) {
    AbortingEngine engine;
    engine.Init();
    engine.m_bLevelValue = 7;
    CCardList hand = Cards("S3 S4 D5 C6 S8 S9 D9 ST CJ SQ DK SA H7 H7 S2 C2");
    CCardList turn = Cards("D4");
    engine.SortByLogicValue(hand);

    CCardListArray full;
    engine.SearchHints(hand, full, turn, CardType_Single);
    const int fullStages = engine.stages;
    ASSERT_GT(fullStages, 10);

    engine.stages = 0;
    engine.abortAtStage = 2;  // the first stage of the first nested search
    CCardListArray aborted;
    engine.SearchHints(hand, aborted, turn, CardType_Single);
    EXPECT_TRUE(engine.IsSearchAborted());
    // No nested search starts after the abort.
    EXPECT_EQ(engine.stages, 2);
    // What was found stays: the plays found before the wild stage lead both lists.
    ASSERT_LT(aborted.size(), full.size());
    ASSERT_FALSE(aborted.empty());
    for (const CCardList& hint : aborted)
        EXPECT_TRUE(DrawnFrom(hint, hand)) << Texts(hint);
    EXPECT_EQ(aborted.front(), full.front());

    // Cleared again, the flag lets the same engine search in full.
    engine.SetAbortSearch(0);
    engine.stages = 0;
    engine.abortAtStage = 0;
    CCardListArray again;
    engine.SearchHints(hand, again, turn, CardType_Single);
    EXPECT_EQ(again, full);
    EXPECT_EQ(engine.stages, fullStages);
}

}  // namespace
