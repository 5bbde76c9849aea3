/*
 * Converts card bytes to the two-character replay text and back, and to the words shown to
 * players. Writing and reading split a card the same way, colour nibble to the first character and
 * face nibble to the second, so ColorLetter and TextToCard must agree on letters, and
 * CardValueToChar and CharToCardValue on value characters.
 */
#include "rules/Card.h"

namespace {

char ColorLetter(BYTE card) {
    switch (GetCardColor(card)) {
        case CardColor_Diamond:
            return 'D';
        case CardColor_Club:
            return 'C';
        case CardColor_Heart:
            return 'H';
        case CardColor_Spade:
            return 'S';
        default:
            return 0;
    }
}

}  // namespace

void CardToText(BYTE card, std::string& out) {
    // The jokers are tested first because ColorLetter has no letter for their colour and they
    // would come out as "X0". An ordinary card such as 0x2A gives 'H' and 'T'.
    if (card == SmallJoker) {
        out += "rr";
        return;
    }
    if (card == BigJoker) {
        out += "RR";
        return;
    }
    const char letter = ColorLetter(card);
    if (letter == 0) {
        out += "X0";
        return;
    }
    out += letter;
    out += CardValueToChar(card);
}

BYTE TextToCard(const std::string& text) {
    if (text.size() != 2)
        return 0;
    BYTE color = 0;
    switch (text[0]) {
        case 'C':
            color = CardColor_Club;
            break;
        case 'D':
            color = CardColor_Diamond;
            break;
        case 'H':
            color = CardColor_Heart;
            break;
        case 'S':
            color = CardColor_Spade;
            break;
        case 'R':
        case 'r':
            color = CardColor_Joker;
            break;
        default:
            break;
    }
    // Both halves are combined without a check: "HT" gives 0x20 | 10 = 0x2A and "RR" gives 0x40 |
    // 15 = 0x4F. An unknown letter leaves color at 0, so "X0" reads back as 0.
    return static_cast<BYTE>(color | CharToCardValue(text[1]));
}

char CardValueToChar(BYTE card) {
    static constexpr char kChars[16] = {'0', 'A', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'T', 'J', 'Q', 'K', 'r', 'R'};
    // GetCardValue masks to 0..15, so the index stays inside the 16 entries for every byte.
    return kChars[GetCardValue(card)];
}

BYTE CharToCardValue(char c) {
    switch (c) {
        case '1':
        case 'A':
            return 1;
        case 'T':
            return 10;
        case 'J':
            return 11;
        case 'Q':
            return 12;
        case 'K':
            return 13;
        case 'r':
            return 14;
        case 'R':
            return 15;
        default:
            if (c >= '2' && c <= '9')
                return static_cast<BYTE>(c - '0');
            return 0;
    }
}

std::string GetValueName(BYTE card) {
    if (card == SmallJoker)
        return "小王";
    if (card == BigJoker)
        return "大王";
    const int value = GetCardValue(card);
    switch (value) {
        case 0:
            return "0";
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            // Faces 14 and 15 get here only in bytes that are not the two jokers, and give an
            // empty name.
            return value <= 10 ? std::to_string(value) : std::string();
    }
}

std::string GetLevelName(int level) {
    switch (level) {
        // The ace has two numbers here: 1 is its face and 14 its place above the king.
        case 1:
        case 14:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return (level >= 2 && level <= 10) ? std::to_string(level) : std::string();
    }
}
