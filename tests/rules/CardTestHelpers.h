#pragma once
// Builds tagged card lists from card texts for the rules tests: "S7 H7 rr RR D0".
// Each card takes the first deck id of its byte not used yet in the same list, so two "S7"
// are the two copies. A byte that is not in the deck (or "D0") is added untagged.

#include <sstream>
#include <string>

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

}  // namespace testcards
