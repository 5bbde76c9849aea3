// SearchPlays of the game's engine for each registered type over hard 27-card hands.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchCards.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using benchcards::Cards;
using benchcards::kHardHands;

struct TypedTurn {
    CardType type;
    const char* turn;
};

const TypedTurn kTurns[] = {
    {CardType_Single, "S3"},
    {CardType_Double, "S3 D3"},
    {CardType_Triple, "S3 D3 C3"},
    {CardType_TriplePlus2, "S3 D3 C3 S4 D4"},
    {CardType_SingleLink, "S3 D4 C5 H6 S8"},
    {CardType_DoubleLink, "S3 D3 S4 D4 S5 D5"},
    {CardType_TripleLink, "S3 D3 C3 S4 D4 C4"},
    {CardType_Bomb, "S3 D3 C3 H3"},
    {CardType_Quarte, "D2 D3 D4 D5 D6"},
};

void BM_SearchPlays(benchmark::State& state) {
    CMorveltCardAnalyse engine;
    engine.Init();
    engine.m_bLevelValue = 7;
    const TypedTurn& t = kTurns[state.range(0)];
    CCardList hand = Cards(kHardHands[state.range(1)]);
    CCardList turn = Cards(t.turn);
    engine.SortByLogicValue(hand);
    engine.SortByLogicValue(turn);
    for (auto _ : state) {
        CCardListArray out;
        engine.SearchPlays(hand, out, turn, t.type, 96);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("type " + std::to_string(t.type) + ", hand " + std::to_string(state.range(1)));
}

BENCHMARK(BM_SearchPlays)->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0, 1, 2}});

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
