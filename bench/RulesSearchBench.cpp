// SearchPlays of the game's engine for each registered type over hard 27-card hands.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "rules/MorveltCardAnalyse.h"

namespace {

CCardList Cards(const std::string& texts) {
    CCardList list;
    bool used[DeckCardCount] = {};
    std::istringstream in(texts);
    std::string text;
    while (in >> text) {
        const BYTE byte = TextToCard(text);
        for (int id = 0; id < DeckCardCount; ++id) {
            if (!used[id] && DeckCardTable[id] == byte) {
                used[id] = true;
                list.push_back(MakeTaggedCard(id));
                break;
            }
        }
    }
    return list;
}

// Level 7 throughout; every hand holds both wild hearts.
const char* const kHands[] = {
    // Many equal values.
    "S3 S3 D3 D3 C3 C3 H3 S4 S4 D4 D4 C4 C4 H4 H4 S5 S5 D5 D5 C5 H7 H7 SQ SQ DQ DQ CQ",
    // Long runs: 3 to A twice over, with jokers.
    "S3 D4 C5 H6 S7 D8 C9 HT SJ DQ CK HA D3 S4 D5 C6 H8 S9 DT CJ HQ SK H7 H7 RR rr S2",
    // A mix: pairs and triples along a run, bombs, jokers.
    "S5 D5 C5 S6 D6 C6 S8 D8 S9 D9 ST DT CT HT SJ DJ SK DK CK HK SA H7 H7 RR RR rr rr",
};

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
    CCardList hand = Cards(kHands[state.range(1)]);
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
