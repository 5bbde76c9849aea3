#pragma once
// The card byte, the tagged card, the fixed deck of the two-pack game, and the two-character
// card text of the replay file.
//
// A card byte holds the colour in its high nibble and the face in its low nibble. A tagged card
// is (id << CardIdShift) | byte, where id is the card's position in DeckCardTable, so the two
// copies of a card stay apart. Equality always compares the whole tagged value.

#include <string>

#include "base/Integers.h"

constexpr BYTE CardColorMask = 0xF0;
constexpr BYTE CardValueMask = 0x0F;

constexpr BYTE CardColor_Diamond = 0x00;
constexpr BYTE CardColor_Club = 0x10;
constexpr BYTE CardColor_Heart = 0x20;
constexpr BYTE CardColor_Spade = 0x30;
constexpr BYTE CardColor_Joker = 0x40;

constexpr BYTE SmallJoker = 0x4E;
constexpr BYTE BigJoker = 0x4F;

// The blank card: no card, or a card shown face down.
constexpr BYTE BlankCard = 0x00;

constexpr int CardIdShift = 16;
constexpr int DeckCardCount = 108;

// Faces 3, 4, ..., K, A, 2, eight cards each (D D C C H H S S), then the jokers: the id of a
// non-joker card is 8 * face place + 2 * colour index + copy.
// clang-format off
inline constexpr BYTE DeckCardTable[DeckCardCount] = {
    0x03, 0x03, 0x13, 0x13, 0x23, 0x23, 0x33, 0x33,
    0x04, 0x04, 0x14, 0x14, 0x24, 0x24, 0x34, 0x34,
    0x05, 0x05, 0x15, 0x15, 0x25, 0x25, 0x35, 0x35,
    0x06, 0x06, 0x16, 0x16, 0x26, 0x26, 0x36, 0x36,
    0x07, 0x07, 0x17, 0x17, 0x27, 0x27, 0x37, 0x37,
    0x08, 0x08, 0x18, 0x18, 0x28, 0x28, 0x38, 0x38,
    0x09, 0x09, 0x19, 0x19, 0x29, 0x29, 0x39, 0x39,
    0x0A, 0x0A, 0x1A, 0x1A, 0x2A, 0x2A, 0x3A, 0x3A,
    0x0B, 0x0B, 0x1B, 0x1B, 0x2B, 0x2B, 0x3B, 0x3B,
    0x0C, 0x0C, 0x1C, 0x1C, 0x2C, 0x2C, 0x3C, 0x3C,
    0x0D, 0x0D, 0x1D, 0x1D, 0x2D, 0x2D, 0x3D, 0x3D,
    0x01, 0x01, 0x11, 0x11, 0x21, 0x21, 0x31, 0x31,
    0x02, 0x02, 0x12, 0x12, 0x22, 0x22, 0x32, 0x32,
    0x4E, 0x4E, 0x4F, 0x4F,
};
// clang-format on

// Adding this to a tagged non-joker card gives the same colour and copy one face up in deck
// order; subtracting it, one face down. The result is a card only if it is a deck element.
constexpr int NextFaceStep = (8 << CardIdShift) | 1;

constexpr BYTE GetCardColor(int card) {
    return static_cast<BYTE>(card & CardColorMask);
}
constexpr BYTE GetCardValue(int card) {
    return static_cast<BYTE>(card & CardValueMask);
}

// The card byte and the id of a tagged card.
constexpr BYTE GetCardByte(int card) {
    return static_cast<BYTE>(card & 0xFF);
}
constexpr int GetCardId(int card) {
    return (card >> CardIdShift) & 0xFFFF;
}

// The tagged deck card at position id; 0 (the blank) for an id outside the deck.
constexpr int MakeTaggedCard(int id) {
    return (id >= 0 && id < DeckCardCount) ? (id << CardIdShift) | DeckCardTable[id] : 0;
}

// True for a byte that is a card of the deck: a face 1..13 of the four colours, or a joker.
// Bytes from files and the server go through this before they index a table.
constexpr bool IsCardByte(BYTE card) {
    if (card == SmallJoker || card == BigJoker)
        return true;
    const BYTE value = GetCardValue(card);
    return GetCardColor(card) <= CardColor_Spade && value >= 1 && value <= 13;
}

// True when card is exactly a tagged element of the deck (right id for its byte).
constexpr bool IsTaggedDeckCard(int card) {
    if ((card & 0xFF00) != 0)
        return false;
    const int id = card >> CardIdShift;
    return id >= 0 && id < DeckCardCount && DeckCardTable[id] == GetCardByte(card);
}

// Appends the two-character text of a card byte: colour letter D/C/H/S and value character;
// the jokers write "rr" and "RR". A byte that no text names (another colour) writes "X0", which
// reads back as the blank card.
void CardToText(BYTE card, std::string& out);

// Reads a two-character card text. Lenient: a wrong length gives 0, an unknown colour letter
// colour 0, an unknown value character face 0; the result is untrusted (see IsCardByte).
BYTE TextToCard(const std::string& text);

// The value character of the low nibble: '0', 'A', '2'..'9', 'T', 'J', 'Q', 'K', 'r', 'R'.
char CardValueToChar(BYTE card);

// Reads a value character back; '1' and 'A' give 1, anything unknown 0.
BYTE CharToCardValue(char c);

// The face as a word ("A", "10", "K", ...); the jokers "小王" and "大王".
std::string GetValueName(BYTE card);

// The level as a word: 1 and 14 "A", 2..10 the number, 11..13 "J", "Q", "K"; else "".
std::string GetLevelName(int level);
