// The hint search with the dialog's arguments (96, all, wild) on the hard deals against each
// fixed table play, and each quick-type finder on the hard finder deals: the work of the two
// search workers.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "rules/RulesDeals.h"

namespace {

using rulesdeals::kHardFinderDeals;
using rulesdeals::kHardHintDeals;
using rulesdeals::kTablePlays;

// One engine serves both benchmarks. It is built on the first call, and the static flag's
// initializer makes Init run only once, before any caller gets the reference.
CMorveltCardAnalyse& Engine() {
    static CMorveltCardAnalyse engine;
    static const bool ready = [] {
        engine.Init();
        return true;
    }();
    (void)ready;
    return engine;
}

// The first argument indexes the table play and the second the hard deal. Hand and turn are built
// before the loop, so only the search and its result list are timed.
void BM_SearchHints(benchmark::State& state) {
    CMorveltCardAnalyse& engine = Engine();
    const rulesdeals::TablePlay& play = kTablePlays[state.range(0)];
    const CCardList hand = rulesdeals::HardHand(engine, kHardHintDeals[state.range(1)]);
    const CCardList turn = rulesdeals::TableCards(engine, play);
    // An empty turn would time a search against no play at all, so the pair is reported as an
    // error instead.
    if (turn.empty()) {
        state.SkipWithError("the table play is not of its type at this level");
        return;
    }
    size_t hints = 0;
    for (auto _ : state) {
        // A fresh list for each iteration keeps hints from piling up across runs; its allocations
        // count in the time.
        CCardListArray out;
        engine.SearchHints(hand, out, turn, play.type, 96, 1, 1);
        hints = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // The count comes from the last iteration.
    state.SetLabel("type " + std::to_string(play.type) + ", hard deal " +
                   std::to_string(state.range(1)) + ", " + std::to_string(hints) + " hints");
}

// Runs each table play against each hard deal. CreateDenseRange includes its upper end, hence the
// size minus one: an array of 5 gives the indexes 0 to 4.
BENCHMARK(BM_SearchHints)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kTablePlays) - 1, 1),
                   benchmark::CreateDenseRange(0, std::size(kHardHintDeals) - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

using Finder = std::function<void(CMorveltCardAnalyse&, const CCardList&, CCardListArray&)>;

// The lambdas bring finders with different parameter lists to one signature: FindKingBomb takes no
// extra argument, FindBomb takes two. An entry's position is the benchmark's first argument, so
// reordering the table changes which finder a given argument selects.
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
    const CCardList hand = rulesdeals::HardHand(engine, kHardFinderDeals[state.range(1)]);
    size_t plays = 0;
    for (auto _ : state) {
        CCardListArray out;
        // The call goes through std::function, a small cost that is the same for each finder and
        // part of the figure.
        finder.find(engine, hand, out);
        plays = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::string(finder.name) + ", hard deal " + std::to_string(state.range(1)) +
                   ", " + std::to_string(plays) + " plays");
}

// The finder range follows the table's size: its seven entries give the indexes 0 to 6, and an
// added finder is picked up without a change here.
BENCHMARK(BM_Finder)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kFinders) - 1, 1),
                   benchmark::CreateDenseRange(0, std::size(kHardFinderDeals) - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
