// The hunt for hard deals: times the hint search and the finders over the first random deals
// of the benchmark seed and prints the slowest as entries for the hard-deal lists.

#include "bench/rules/RulesHunt.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/rules/RulesTiming.h"

namespace {

struct Found {
    int index;
    rulesdeals::Deal deal;
    double ms;
};

// Times the candidates again (fastest of several runs) and prints the slowest few.
template <typename Time>
void PrintSlowest(const char* what, std::vector<Found> found, Time time) {
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.ms > b.ms; });
    found.resize(std::min<size_t>(found.size(), 20));
    for (Found& f : found)
        f.ms = time(f.deal);
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.ms > b.ms; });
    std::printf("# slowest deals for %s\n", what);
    for (size_t i = 0; i < found.size() && i < 4; ++i)
        std::printf("    {%d, \"%s\"},  // deal %d, %.2f ms\n", found[i].deal.level,
                    testcards::Texts(found[i].deal.hand).c_str(), found[i].index, found[i].ms);
}

}  // namespace

int HuntHardDeals(int deals) {
    CMorveltCardAnalyse engine;
    engine.Init();
    std::vector<Found> hints, finders;
    rulestiming::ForEachWildDeal(engine, deals, [&](int i, const rulesdeals::Deal& deal) {
        hints.push_back({i, deal, rulestiming::Max(rulestiming::HintTimes(engine, deal.hand, 1))});
        finders.push_back({i, deal, rulestiming::FinderTime(engine, deal.hand, 1)});
    });
    PrintSlowest("the hint search", hints, [&](const rulesdeals::Deal& deal) {
        engine.m_bLevelValue = deal.level;
        return rulestiming::Max(rulestiming::HintTimes(engine, deal.hand, 5));
    });
    PrintSlowest("the finders", finders, [&](const rulesdeals::Deal& deal) {
        engine.m_bLevelValue = deal.level;
        return rulestiming::FinderTime(engine, deal.hand, 5);
    });
    return 0;
}
