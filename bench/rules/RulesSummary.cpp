// The rules rows of the performance table. Each random deal (27 cards holding both wild hearts,
// benchmark seed) is searched against every fixed table play of its type at the deal's level;
// each call and each run of the seven finders counts once, as the fastest of three runs.

#include "bench/rules/RulesSummary.h"

#include <cstdio>
#include <vector>

#include "bench/rules/RulesTiming.h"

namespace {

constexpr int kDeals = 200;
constexpr int kReps = 3;

struct Row {
    const char* name;
    double now;
    double baseline;  // before the rebuild, on this kind of machine
    double aim;
};

}  // namespace

int PrintRulesSummary() {
    CMorveltCardAnalyse engine;
    engine.Init();
    std::vector<double> hints, finders;
    rulestiming::ForEachWildDeal(engine, kDeals, [&](int, const rulesdeals::Deal& deal) {
        for (const double ms : rulestiming::HintTimes(engine, deal.hand, kReps))
            hints.push_back(ms);
        finders.push_back(rulestiming::FinderTime(engine, deal.hand, kReps));
    });
    std::vector<double> hardHints, hardFinders;
    for (const rulesdeals::HardDeal& deal : rulesdeals::kHardHintDeals) {
        const CCardList hand = rulesdeals::HardHand(engine, deal);
        for (const double ms : rulestiming::HintTimes(engine, hand, kReps))
            hardHints.push_back(ms);
    }
    for (const rulesdeals::HardDeal& deal : rulesdeals::kHardFinderDeals) {
        const CCardList hand = rulesdeals::HardHand(engine, deal);
        hardFinders.push_back(rulestiming::FinderTime(engine, hand, kReps));
    }

    const Row rows[] = {
        {"rules.hints.median", rulestiming::Median(hints), 10.576, 1},
        {"rules.hints.max", rulestiming::Max(hints), 68.278, 3},
        {"rules.hints.worst_found", rulestiming::Max(hardHints), 65.331, 3},
        {"rules.finders.median", rulestiming::Median(finders), 3.767, 2},
        {"rules.finders.max", rulestiming::Max(finders), 21.344, 2},
        {"rules.finders.worst_found", rulestiming::Max(hardFinders), 8.371, 2},
    };
    std::printf("%-28s %10s %12s %8s %8s\n", "measure", "now_ms", "baseline_ms", "ratio", "aim_ms");
    for (const Row& row : rows)
        std::printf("%-28s %10.3f %12.3f %8.1f %8.3f\n", row.name, row.now, row.baseline,
                    row.now > 0 ? row.baseline / row.now : 0.0, row.aim);
    return 0;
}
