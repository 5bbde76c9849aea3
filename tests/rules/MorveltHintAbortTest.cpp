// The search workers' abort: the dialog's thread sets the flag while a worker's search runs,
// and the search stops at its next nested search, wild trial or checked hint, keeping what it
// had found.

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

// An engine whose beat test, run only by the hint search's final check of the wild hints,
// sets the abort flag at its first call.
class AbortAtFirstCheck : public CMorveltCardAnalyse {
public:
    bool CanBeat(const CCardList& turn,
                 const CCardList& play,
                 CardType turnType,
                 BYTE useWild) override {
        ++checks;
        SetAbortSearch(1);
        return CMorveltCardAnalyse::CanBeat(turn, play, turnType, useWild);
    }
    int checks = 0;
};

TEST(HintAbort, AnAbortDuringTheFinalCheckStopsIt) {
    AbortAtFirstCheck engine;
    engine.Init();
    engine.m_bLevelValue = 7;
    CCardList hand = Cards("S3 S4 D5 C6 S8 S9 D9 ST CJ SQ DK SA H7 H7 S2 C2");
    const CCardList turn = Cards("D4");
    engine.SortByLogicValue(hand);
    CCardListArray aborted;
    engine.SearchHints(hand, aborted, turn, CardType_Single);
    EXPECT_EQ(engine.checks, 1);

    CMorveltCardAnalyse plain;
    plain.Init();
    plain.m_bLevelValue = 7;
    CCardListArray full;
    plain.SearchHints(hand, full, turn, CardType_Single);
    // Only the hints checked before the abort stay, in their order.
    ASSERT_LT(aborted.size(), full.size());
    for (size_t i = 0; i < aborted.size(); ++i)
        EXPECT_EQ(aborted[i], full[i]) << i;
}

TEST(HintAbort, AnAbortedFinderTriesNoWildCard) {
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = 7;
    CCardList hand = Cards("S3 S4 D5 C6 S8 S9 D9 ST CJ SQ DK SA H7 H7 S2 C2");
    engine.SortByLogicValue(hand);
    CCardListArray natural;
    engine.FindSingleLink(hand, natural, 0);
    CCardListArray wild;
    engine.FindSingleLink(hand, wild, 1);
    ASSERT_GT(wild.size(), natural.size());

    engine.SetAbortSearch(1);
    CCardListArray aborted;
    engine.FindSingleLink(hand, aborted, 1);
    // The natural runs, without the repeats the wild part drops before its first trial.
    engine.RemoveDuplicatePlays(natural);
    EXPECT_EQ(aborted, natural);
}

}  // namespace
