#pragma once
// Card lists for the rules benchmarks: hard 27-card hands and the table plays searched against.

#include "rules/CardTestHelpers.h"
#include "rules/CardType.h"

namespace benchcards {

using testcards::Cards;

// Level 7 throughout; every hand holds both wild hearts.
inline const char* const kHardHands[] = {
    // Many equal values.
    "S3 S3 D3 D3 C3 C3 H3 S4 S4 D4 D4 C4 C4 H4 H4 S5 S5 D5 D5 C5 H7 H7 SQ SQ DQ DQ CQ",
    // Long runs: 3 to A twice over, with jokers.
    "S3 D4 C5 H6 S7 D8 C9 HT SJ DQ CK HA D3 S4 D5 C6 H8 S9 DT CJ HQ SK H7 H7 RR rr S2",
    // A mix: pairs and triples along a run, bombs, jokers.
    "S5 D5 C5 S6 D6 C6 S8 D8 S9 D9 ST DT CT HT SJ DJ SK DK CK HK SA H7 H7 RR RR rr rr",
};
inline constexpr int kHardHandCount = 3;

struct TableTurn {
    CardType type;
    const char* cards;
};

// One low table play of every type the game registers a searcher for.
inline const TableTurn kTableTurns[] = {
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
inline constexpr int kTableTurnCount = 9;

}  // namespace benchcards
