// SearchPlays of the game's engine for each registered type over hard 27-card hands.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchCards.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using benchcards::Cards;
using benchcards::kHardHands;
using benchcards::kTableTurns;

// Each run builds its own engine, so no state passes between the rows. Setup and sorting stay
// outside the loop; only the search and the life of its result list are timed.
void BM_SearchPlays(benchmark::State& state) {
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = 7;
    const benchcards::TableTurn& t = kTableTurns[state.range(0)];
    CCardList hand = Cards(kHardHands[state.range(1)]);
    CCardList turn = Cards(t.cards);
    engine.SortByLogicValue(hand);
    engine.SortByLogicValue(turn);
    for (auto _ : state) {
        CCardListArray out;
        engine.SearchPlays(hand, out, turn, t.type, 96);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("type " + std::to_string(t.type) + ", hand " + std::to_string(state.range(1)));
}

// Both upper bounds are inclusive, hence the - 1: nine types over three hands give 27 rows.
BENCHMARK(BM_SearchPlays)
    ->ArgsProduct({benchmark::CreateDenseRange(0, benchcards::kTableTurnCount - 1, 1),
                   benchmark::CreateDenseRange(0, benchcards::kHardHandCount - 1, 1)});

// Times the classification of a single play, a run from 5 to 9 in mixed suits. Its seven is a
// club, so at level 7 it holds no wild heart.
void BM_GetCardType(benchmark::State& state) {
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = 7;
    CCardList play = Cards("S5 D6 C7 H8 S9");
    engine.SortByLogicValue(play);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.GetCardType(play));
}

BENCHMARK(BM_GetCardType);

}  // namespace
