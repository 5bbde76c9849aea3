#pragma once
// Timing of the two search workers' calls for the summary and the hunt for hard deals: the hint
// search with the dialog's arguments against one table play, and the seven quick-type finders
// as the quick-type worker runs them.

#include <algorithm>
#include <chrono>
#include <vector>

#include "rules/RulesDeals.h"

namespace rulestiming {

// Milliseconds of the fastest of reps runs of run: the machine is shared, and the fastest run
// is the one the scheduler disturbed least.
template <typename Run>
double FastestMs(int reps, Run run) {
    double best = 1e30;
    for (int r = 0; r < reps; ++r) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

inline void RunHints(CMorveltCardAnalyse& engine,
                     const CCardList& hand,
                     const CCardList& turn,
                     CardType type) {
    CCardListArray out;
    engine.SearchHints(hand, out, turn, type, 96, 1, 1);
}

inline void RunFinders(CMorveltCardAnalyse& engine, const CCardList& hand) {
    CCardListArray lists[7];
    engine.FindKingBomb(hand, lists[0]);
    engine.FindQuarte(hand, lists[1], 1);
    engine.FindTripleLink(hand, lists[2], 1);
    engine.FindBomb(hand, lists[3], 4, 1);
    engine.FindDoubleLink(hand, lists[4], 1);
    engine.FindTriplePlus2(hand, lists[5], 1);
    engine.FindSingleLink(hand, lists[6], 1);
}

// The hint search against each fixed table play of its type at the engine's level, one time
// per play.
inline std::vector<double> HintTimes(CMorveltCardAnalyse& engine, const CCardList& hand, int reps) {
    std::vector<double> times;
    for (const rulesdeals::TablePlay& play : rulesdeals::kTablePlays) {
        const CCardList turn = rulesdeals::TableCards(engine, play);
        if (!turn.empty())
            times.push_back(FastestMs(reps, [&] { RunHints(engine, hand, turn, play.type); }));
    }
    return times;
}

inline double FinderTime(CMorveltCardAnalyse& engine, const CCardList& hand, int reps) {
    return FastestMs(reps, [&] { RunFinders(engine, hand); });
}

// Calls visit(index, deal) for the first count random deals of the benchmark seed.
template <typename Visit>
void ForEachWildDeal(CMorveltCardAnalyse& engine, int count, Visit visit) {
    rulesdeals::DealSource source(rulesdeals::kWildDealSeed);
    for (int i = 0; i < count; ++i)
        visit(i, rulesdeals::NextWildDeal(engine, source));
}

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double Max(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace rulestiming
