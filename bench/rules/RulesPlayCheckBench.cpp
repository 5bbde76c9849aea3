// The play button's check as the game dialog runs it on the UI thread after every change of
// the raised cards: sort, wild classification, plain classification and the beat test. The
// worst selection is a whole 27-card hand holding both wild hearts, raised at once.

#include <benchmark/benchmark.h>

#include <string>

#include "rules/RulesDeals.h"

namespace {

void BM_PlayCheckOfTheWholeHand(benchmark::State& state) {
    CMorveltCardAnalyse engine;
    engine.Init();
    const rulesdeals::TablePlay& play = rulesdeals::kTablePlays[state.range(0)];
    const CCardList raised = rulesdeals::HardHand(engine, rulesdeals::kHardHintDeals[0]);
    const CCardList turn = rulesdeals::TableCards(engine, play);
    if (turn.empty()) {
        state.SkipWithError("the table play is not of its type at this level");
        return;
    }
    bool enabled = false;
    for (auto _ : state) {
        CCardList selection = raised;
        engine.SortByLogicValue(selection);
        const bool isPlay = engine.ClassifyWild(selection) != CardType_Invalid ||
                            engine.GetCardType(selection) != CardType_Invalid;
        enabled = isPlay && engine.CanBeat(turn, selection, play.type, 1);
        benchmark::DoNotOptimize(enabled);
    }
    state.SetLabel("table type " + std::to_string(play.type) + (enabled ? ", beats" : ", no play"));
}

BENCHMARK(BM_PlayCheckOfTheWholeHand)
    ->DenseRange(0, std::size(rulesdeals::kTablePlays) - 1, 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
