#pragma once
// Builds tagged card lists from card texts for the rules tests: "S7 H7 rr RR D0".
// Each card takes the first deck id of its byte not used yet in the same list, so two "S7"
// are the two copies. A byte that is not in the deck (or "D0") is added untagged.

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "rules/CardList.h"

namespace testcards {

inline CCardList Cards(const std::string& texts) {
    CCardList list;
    bool used[DeckCardCount] = {};
    std::istringstream in(texts);
    std::string text;
    while (in >> text) {
        const BYTE byte = TextToCard(text);
        int card = byte;
        for (int id = 0; id < DeckCardCount; ++id) {
            if (!used[id] && DeckCardTable[id] == byte) {
                used[id] = true;
                card = MakeTaggedCard(id);
                break;
            }
        }
        list.push_back(card);
    }
    return list;
}

// The card texts of a list, space separated.
inline std::string Texts(const CCardList& cards) {
    std::string out;
    for (const int card : cards) {
        if (!out.empty())
            out += ' ';
        CardToText(GetCardByte(card), out);
    }
    return out;
}

inline std::string Texts(const CCardListArray& plays) {
    std::string out;
    for (const CCardList& play : plays) {
        if (!out.empty())
            out += " | ";
        out += Texts(play);
    }
    return out;
}

// 27 cards dealt at random from the two-pack deck, in deal order.
inline CCardList RandomDeal(std::mt19937& rng) {
    std::vector<int> ids(DeckCardCount);
    std::iota(ids.begin(), ids.end(), 0);
    std::shuffle(ids.begin(), ids.end(), rng);
    CCardList hand;
    for (int i = 0; i < 27; ++i)
        hand.push_back(MakeTaggedCard(ids[static_cast<size_t>(i)]));
    return hand;
}

// Every card of play is held in hand, each tagged card as often as it is played.
inline bool DrawnFrom(const CCardList& play, const CCardList& hand) {
    std::map<int, int> held;
    for (const int card : hand)
        ++held[card];
    for (const int card : play)
        if (--held[card] < 0)
            return false;
    return true;
}

}  // namespace testcards
