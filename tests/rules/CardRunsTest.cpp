// The runs of equal logic value of a sorted list, read whole or derived from a list with one
// card fewer (the hint search's innermost trials).

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "rules/CardRuns.h"
#include "rules/CardTestHelpers.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

// The runs as text: "start+size@value ..." and the largest size.
std::string Describe(const CardRuns& runs) {
    std::string out;
    for (int i = 0; i < runs.Count(); ++i)
        out += std::to_string(runs[i].start) + "+" + std::to_string(runs[i].size) + "@" +
               std::to_string(runs[i].value) + " ";
    return out + "max " + std::to_string(runs.MaxSize());
}

TEST(CardRuns, OneCardAddedReadsAsTheLongerList) {
    CMorveltCardAnalyse engine;
    engine.Init();
    std::mt19937 rng(11);
    for (int round = 0; round < 600; ++round) {
        engine.m_bLevelValue = static_cast<BYTE>(1 + rng() % 13);
        const CCardList deal = testcards::RandomDeal(rng);
        CCardList base;
        base.AppendCards(deal, static_cast<int>(rng() % 26));
        engine.SortByLogicValue(base);
        // A card of a value held already (even the same card again), or another one: the
        // lowest, the highest and values between.
        const int card = !base.empty() && round % 2 == 0
                             ? base[static_cast<int>(rng() % base.size())]
                             : deal[26];
        CCardList longer = base;
        longer.push_back(card);
        engine.SortByLogicValue(longer);
        const int position =
            static_cast<int>(std::find(longer.begin(), longer.end(), card) - longer.begin());

        const CCardAnalyse::LogicOf logic = engine.LogicValues();
        const CardRuns derived(CardRuns(base, logic), position, logic(card));
        EXPECT_EQ(Describe(derived), Describe(CardRuns(longer, logic)))
            << testcards::Texts(base) << " + " << testcards::Texts(CCardList{card});
    }
}

}  // namespace
