// The hint search with the game's arguments (96, all, wild) and each quick-type finder, over
// hard 27-card hands holding both wild hearts: the work of the two search workers.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/BenchCards.h"
#include "rules/MorveltCardAnalyse.h"

namespace {

using benchcards::Cards;
using benchcards::kHardHandCount;
using benchcards::kHardHands;

struct TableTurn {
    CardType type;
    const char* cards;
};

const TableTurn kTurns[] = {
    {CardType_Invalid, ""},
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

CMorveltCardAnalyse& Engine() {
    static CMorveltCardAnalyse engine;
    static const bool ready = [] {
        engine.Init();
        engine.m_bLevelValue = 7;
        return true;
    }();
    (void)ready;
    return engine;
}

void BM_SearchHints(benchmark::State& state) {
    CMorveltCardAnalyse& engine = Engine();
    const TableTurn& t = kTurns[state.range(0)];
    CCardList hand = Cards(kHardHands[state.range(1)]);
    CCardList turn = Cards(t.cards);
    engine.SortByLogicValue(hand);
    engine.SortByLogicValue(turn);
    size_t hints = 0;
    for (auto _ : state) {
        CCardListArray out;
        engine.SearchHints(hand, out, turn, t.type, 96, 1, 1);
        hints = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("type " + std::to_string(t.type) + ", hand " + std::to_string(state.range(1)) +
                   ", " + std::to_string(hints) + " hints");
}

BENCHMARK(BM_SearchHints)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1),
                   benchmark::CreateDenseRange(0, kHardHandCount - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

using Finder = std::function<void(CMorveltCardAnalyse&, const CCardList&, CCardListArray&)>;

const struct {
    const char* name;
    Finder find;
} kFinders[] = {
    {"king bomb", [](auto& e, const auto& h, auto& o) { e.FindKingBomb(h, o); }},
    {"straight flush", [](auto& e, const auto& h, auto& o) { e.FindQuarte(h, o, 1); }},
    {"triple link", [](auto& e, const auto& h, auto& o) { e.FindTripleLink(h, o, 1); }},
    {"bomb", [](auto& e, const auto& h, auto& o) { e.FindBomb(h, o, 4, 1); }},
    {"double link", [](auto& e, const auto& h, auto& o) { e.FindDoubleLink(h, o, 1); }},
    {"triple plus pair", [](auto& e, const auto& h, auto& o) { e.FindTriplePlus2(h, o, 1); }},
    {"straight", [](auto& e, const auto& h, auto& o) { e.FindSingleLink(h, o, 1); }},
};

void BM_Finder(benchmark::State& state) {
    CMorveltCardAnalyse& engine = Engine();
    const auto& finder = kFinders[state.range(0)];
    CCardList hand = Cards(kHardHands[state.range(1)]);
    engine.SortByLogicValue(hand);
    size_t plays = 0;
    for (auto _ : state) {
        CCardListArray out;
        finder.find(engine, hand, out);
        plays = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::string(finder.name) + ", hand " + std::to_string(state.range(1)) + ", " +
                   std::to_string(plays) + " plays");
}

BENCHMARK(BM_Finder)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 6, 1),
                   benchmark::CreateDenseRange(0, kHardHandCount - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
