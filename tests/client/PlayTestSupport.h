#pragma once
// Cards and records for the play-phase tests: deck cards by byte, and the server's play, pass and
// finishing-place records built byte by byte.

#include <initializer_list>
#include <vector>

#include "rules/Card.h"
#include "rules/CardList.h"
#include "tests/client/RecordBuilder.h"

// The copy-th deck card (0 or 1) whose byte is cardByte, as a tagged card.
inline int DeckCard(BYTE cardByte, int copy = 0) {
    for (int id = 0; id < DeckCardCount; ++id)
        if (DeckCardTable[id] == cardByte && copy-- == 0)
            return MakeTaggedCard(id);
    return 0;
}

inline CCardList Cards(std::initializer_list<BYTE> bytes) {
    CCardList list;
    std::vector<int> seen(256, 0);
    for (const BYTE b : bytes)
        list.push_back(DeckCard(b, seen[b]++));
    return list;
}

namespace records {

// CMD_S_OutCard: count, next chair, playing chair, the cards from offset 8.
inline RecordBuilder OutCard(WORD outUser, WORD currentUser, const CCardList& cards) {
    RecordBuilder r(8 + 4 * static_cast<std::size_t>(cards.size()));
    r.Byte(0, static_cast<BYTE>(cards.size())).Word(2, currentUser).Word(4, outUser);
    for (int i = 0; i < cards.size(); ++i)
        r.Dword(8 + 4 * static_cast<std::size_t>(i), static_cast<DWORD>(cards[i]));
    return r;
}

// CMD_S_PassCard (12 bytes).
inline RecordBuilder PassCard(WORD passUser, WORD currentUser, BYTE turnOver = 0) {
    RecordBuilder r(12);
    r.Byte(0, turnOver).Word(2, passUser).Word(4, currentUser);
    return r;
}

// CMD_S_Rank (8 bytes).
inline RecordBuilder Rank(WORD chair, DWORD place) {
    RecordBuilder r(8);
    r.Word(0, chair).Dword(4, place);
    return r;
}

}  // namespace records
