#pragma once
// Card lists for the rules benchmarks: tagged lists from card texts, and hard 27-card hands.

#include <sstream>
#include <string>

#include "rules/CardList.h"

namespace benchcards {

// Each text takes the first deck id of its byte not used yet, so two "S7" are both copies.
inline CCardList Cards(const std::string& texts) {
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
inline const char* const kHardHands[] = {
    // Many equal values.
    "S3 S3 D3 D3 C3 C3 H3 S4 S4 D4 D4 C4 C4 H4 H4 S5 S5 D5 D5 C5 H7 H7 SQ SQ DQ DQ CQ",
    // Long runs: 3 to A twice over, with jokers.
    "S3 D4 C5 H6 S7 D8 C9 HT SJ DQ CK HA D3 S4 D5 C6 H8 S9 DT CJ HQ SK H7 H7 RR rr S2",
    // A mix: pairs and triples along a run, bombs, jokers.
    "S5 D5 C5 S6 D6 C6 S8 D8 S9 D9 ST DT CT HT SJ DJ SK DK CK HK SA H7 H7 RR RR rr rr",
};
inline constexpr int kHardHandCount = 3;

}  // namespace benchcards
