/*
 * Converts card lists and tribute entries to the fixed-width text the steps save, and back. The
 * writers and readers rely on the same positions, so a change of width on one side must be made on
 * the other.
 */
#include "replay/ActionText.h"

namespace action_text {

std::string CardText(DWORD card) {
    std::string text;
    CardToText(GetCardByte(static_cast<int>(card)), text);
    return text;
}

BYTE CardAt(const std::string& text, size_t pos) {
    return pos < text.size() ? TextToCard(text.substr(pos, 2)) : 0;
}

std::string CardsText(const CCardList& cards) {
    std::string text;
    for (int card : cards)
        CardToText(GetCardByte(card), text);
    return text;
}

void AppendCards(const std::string& text, size_t end, CCardList& cards) {
    // An end of 0 cannot wrap in pos + 2 <= end, as it would in end - 2.
    for (size_t pos = 0; pos + 2 <= end; pos += 2)
        cards.push_back(TextToCard(text.substr(pos, 2)));
}

std::string TributeText(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]) {
    std::string text;
    text += CardValueToChar(givers[0]);
    text += ',';
    text += CardValueToChar(givers[1]);
    text += ':';
    text += CardValueToChar(receivers[0]);
    text += ',';
    text += CardValueToChar(receivers[1]);
    return text + CardText(cards[0]) + CardText(cards[1]);
}

bool ReadTribute(const std::string& text, BYTE givers[2], BYTE receivers[2], DWORD cards[2]) {
    // Seats fill 0 to 6 and the first card 7 and 8; at exactly 9 characters the second card reads
    // as 0.
    if (text.size() < 9)
        return false;
    givers[0] = CharToCardValue(text[0]);
    givers[1] = CharToCardValue(text[2]);
    receivers[0] = CharToCardValue(text[4]);
    receivers[1] = CharToCardValue(text[6]);
    cards[0] = CardAt(text, 7);
    cards[1] = CardAt(text, 9);
    return true;
}

}  // namespace action_text
