#pragma once
// Reproducible deals for the rules engine's known-answer signature and its benchmarks: a deal
// generator that gives the same hands on every platform (std::shuffle does not), the table
// plays the hint search is run against, and the hard deals, the slowest random deals found
// for the hint search and for the quick-type finders.

#include <cstdint>
#include <random>
#include <vector>

#include "rules/CardTestHelpers.h"
#include "rules/CardType.h"
#include "rules/MorveltCardAnalyse.h"

namespace rulesdeals {

// The deck shuffled by Fisher-Yates on the raw output of std::mt19937, which the standard
// fixes bit for bit; the hands are consecutive 27-card slices of it.
class DealSource {
public:
    explicit DealSource(std::uint32_t seed) : m_rng(seed) {}

    // The next shuffled deck, as card ids.
    std::vector<int> NextDeck() {
        std::vector<int> ids(DeckCardCount);
        for (int id = 0; id < DeckCardCount; ++id)
            ids[static_cast<size_t>(id)] = id;
        for (int i = DeckCardCount - 1; i > 0; --i) {
            const int j = static_cast<int>(m_rng() % static_cast<std::uint32_t>(i + 1));
            std::swap(ids[static_cast<size_t>(i)], ids[static_cast<size_t>(j)]);
        }
        return ids;
    }

    // A number below n from the same generator.
    int Below(int n) { return static_cast<int>(m_rng() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937 m_rng;
};

// The 27 cards of seat (0..3) of a shuffled deck, in deal order.
inline CCardList HandOf(const std::vector<int>& deck, int seat) {
    CCardList hand;
    for (int i = 0; i < 27; ++i)
        hand.push_back(MakeTaggedCard(deck[static_cast<size_t>(seat * 27 + i)]));
    return hand;
}

// Puts the level's wild hearts the hand lacks into it, up to wilds of them, in place of its
// first cards that are not wild; the hand keeps 27 cards.
inline void GiveWildCards(const CMorveltCardAnalyse& engine, CCardList& hand, int wilds) {
    CCardList ids;
    engine.GetWildCardIds(ids);
    int slot = 0;
    for (int w = 0; w < wilds && w < ids.size(); ++w) {
        if (hand.Contains(ids[w]))
            continue;
        while (slot < hand.size() && engine.IsWildCard(hand[slot]))
            ++slot;
        if (slot < hand.size())
            hand[slot++] = ids[w];
    }
}

// A random deal as the benchmarks and the hunt for hard deals use it: 27 cards holding both
// wild hearts, sorted by logic value, at a level of the source's choosing.
struct Deal {
    BYTE level;
    CCardList hand;
};

inline Deal NextWildDeal(CMorveltCardAnalyse& engine, DealSource& source) {
    Deal deal;
    deal.level = static_cast<BYTE>(1 + source.Below(13));
    engine.m_bLevelValue = deal.level;
    deal.hand = HandOf(source.NextDeck(), 0);
    GiveWildCards(engine, deal.hand, 2);
    engine.SortByLogicValue(deal.hand);
    return deal;
}

// The seed of the random deals of the benchmarks and of the hunt for hard deals.
inline constexpr std::uint32_t kWildDealSeed = 2023;

struct TablePlay {
    CardType type;
    const char* cards;
};

// One low table play of each type the game searches, each a real play of its type at every
// level (the straight on the table is a straight). The hint search is timed against each.
inline const TablePlay kTablePlays[] = {
    {CardType_Single, "S9"},
    {CardType_Double, "S5 D5"},
    {CardType_Triple, "S4 D4 C4"},
    {CardType_TriplePlus2, "S5 D5 C5 S3 D3"},
    {CardType_SingleLink, "S3 D4 C5 H6 S7"},
    {CardType_DoubleLink, "S3 D3 S4 D4 S5 D5"},
    {CardType_TripleLink, "S6 D6 C6 S7 D7 C7"},
    {CardType_Bomb, "S8 D8 C8 H8"},
    {CardType_Quarte, "D3 D4 D5 D6 D7"},
};

// The hard deals: among the first random deals of kWildDealSeed (NextWildDeal), the ones the
// hint search (against the plays above, the dialog's arguments) and the seven finders took
// longest over, found by `morvelt_rules_bench --hunt`.
struct HardDeal {
    BYTE level;
    const char* hand;
};

// Deals 54, 2494 and 1899 for the hint search; 2215, 1855 and 1609 for the finders (of 2500).
// clang-format off
inline const HardDeal kHardHintDeals[] = {
    {6, "S6 S6 H6 H6 SA CA SQ SQ HQ CJ HT S9 H9 H9 C7 C7 D7 S5 S4 H4 C4 D4 S3 H3 D3 S2 H2"},
    {6, "S6 H6 H6 D6 HA HA SQ HQ CQ CQ SJ HJ CJ DJ DJ ST HT H9 C9 H8 C5 C5 D5 H4 S2 C2 D2"},
    {6, "H6 H6 C6 SA CA SK SK HK HK DK DQ ST HT CT H9 D9 D9 S8 S8 H8 C7 D7 H5 S3 S3 D3 C2"},
};

inline const HardDeal kHardFinderDeals[] = {
    {6, "rr H6 H6 C6 D6 CA HK HK DK SQ HQ CQ HJ DJ DT D9 H8 C8 D8 S7 C7 C5 S4 H4 C4 C3 S2"},
    {7, "S7 H7 H7 C7 D7 CA DQ DJ HT CT S9 H9 H9 D9 C8 C6 D6 H5 C5 D5 D5 H4 C4 D4 S3 S2 S2"},
    {5, "H5 H5 C5 D5 DA HK CK DQ SJ CJ DT H9 C9 S8 H8 H7 D7 S6 C6 S4 S3 H3 D3 S2 H2 H2 C2"},
};
// clang-format on

// A hard deal's hand, sorted by logic value at its level (which the engine then has).
inline CCardList HardHand(CMorveltCardAnalyse& engine, const HardDeal& deal) {
    engine.m_bLevelValue = deal.level;
    CCardList hand = testcards::Cards(deal.hand);
    engine.SortByLogicValue(hand);
    return hand;
}

// A table play sorted by logic value; empty when it is not of its type at the engine's level.
inline CCardList TableCards(CMorveltCardAnalyse& engine, const TablePlay& play) {
    CCardList cards = testcards::Cards(play.cards);
    engine.SortByLogicValue(cards);
    if (engine.GetCardType(cards) != play.type)
        cards.clear();
    return cards;
}

}  // namespace rulesdeals
