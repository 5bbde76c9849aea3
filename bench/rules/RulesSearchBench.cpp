// SearchPlays of the game's engine for each registered type on the hard deals.

#include <benchmark/benchmark.h>

#include <string>

#include "rules/RulesDeals.h"

namespace {

using rulesdeals::kHardHintDeals;
using rulesdeals::kTablePlays;

// Times one pairing of table play and hard deal, picked by the two benchmark arguments. Hand and
// table cards are built before the loop, so only the search and its result list are measured.
void BM_SearchPlays(benchmark::State& state) {
    CMorveltCardAnalyse engine;
    engine.Init();
    const rulesdeals::TablePlay& play = kTablePlays[state.range(0)];
    const CCardList hand = rulesdeals::HardHand(engine, kHardHintDeals[state.range(1)]);
    const CCardList turn = rulesdeals::TableCards(engine, play);
    for (auto _ : state) {
        // A fresh list for each pass keeps plays of the last pass from piling up.
        CCardListArray out;
        engine.SearchPlays(hand, out, turn, play.type, 96);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("type " + std::to_string(play.type) + ", hard deal " +
                   std::to_string(state.range(1)));
}

// Both ranges include their last value, hence the minus one; three plays and two deals would give
// six runs.
BENCHMARK(BM_SearchPlays)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kTablePlays) - 1, 1),
                   benchmark::CreateDenseRange(0, std::size(kHardHintDeals) - 1, 1)});

void BM_GetCardType(benchmark::State& state) {
    CMorveltCardAnalyse engine;
    engine.Init();
    // The play holds a seven, so a level card sits in the run.
    engine.m_bLevelValue = 7;
    CCardList play = testcards::Cards("S5 D6 C7 H8 S9");
    engine.SortByLogicValue(play);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.GetCardType(play));
}

BENCHMARK(BM_GetCardType);

}  // namespace
