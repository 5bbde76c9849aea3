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
using benchcards::kTableTurnCount;
using benchcards::kTableTurns;

// One engine serves all benchmarks here. The statics initialise it on the first call only, so a
// setting changed by one benchmark would carry over to the next. Level 7 is what makes the H7
// cards of the hands wild.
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
    // Argument 0 is a free lead, then one table play of each type.
    const int index = static_cast<int>(state.range(0));
    // The table plays are shifted by one to make room for the free lead: index 1 is
    // kTableTurns[0], the single, and index 9 is kTableTurns[8], the straight flush.
    const benchcards::TableTurn t =
        index == 0 ? benchcards::TableTurn{CardType_Invalid, ""} : kTableTurns[index - 1];
    CCardList hand = Cards(kHardHands[state.range(1)]);
    CCardList turn = Cards(t.cards);
    // Both lists are sorted by logic value before the search gets them, and outside the loop, so
    // that the sort isn't timed.
    engine.SortByLogicValue(hand);
    engine.SortByLogicValue(turn);
    size_t hints = 0;
    for (auto _ : state) {
        // A new list for each pass, so results don't pile up; building and freeing it is part of
        // the measured time.
        CCardListArray out;
        engine.SearchHints(hand, out, turn, t.type, 96, 1, 1);
        hints = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("type " + std::to_string(t.type) + ", hand " + std::to_string(state.range(1)) +
                   ", " + std::to_string(hints) + " hints");
}

// CreateDenseRange includes its upper bound. Indexes 0 to 9 cover the free lead and nine plays,
// hence no - 1 there, while the hands run 0 to 2: 30 rows in all.
BENCHMARK(BM_SearchHints)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kTableTurnCount, 1),
                   benchmark::CreateDenseRange(0, kHardHandCount - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

using Finder = std::function<void(CMorveltCardAnalyse&, const CCardList&, CCardListArray&)>;

// The finders take different arguments, such as the extra 4 of FindBomb, so each lambda wraps one
// of them into the common Finder signature. BM_Finder picks a row by its index, and its label
// takes the name from the same row.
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
        // Kept outside the loop for the label; each pass finds the same number, as hand and level
        // don't change.
        plays = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::string(finder.name) + ", hand " + std::to_string(state.range(1)) + ", " +
                   std::to_string(plays) + " plays");
}

// The 6 is the last index of kFinders and has to follow when a row is added or removed. Seven
// finders over three hands give 21 rows.
BENCHMARK(BM_Finder)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 6, 1),
                   benchmark::CreateDenseRange(0, kHardHandCount - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
