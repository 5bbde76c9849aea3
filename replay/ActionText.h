#pragma once
// Parts of the actions' data texts: card texts, value characters and the tribute text shared by
// both tribute kinds.

#include <string>

#include "rules/CardList.h"

namespace action_text {

// The two-character text of the card byte in the low byte of card.
std::string CardText(DWORD card);

// The card of the two characters from pos; a field cut short by the end of the text is card 0.
BYTE CardAt(const std::string& text, size_t pos);

// The two-character texts of the cards, in order.
std::string CardsText(const CCardList& cards);

// Every two-character field of text before end, appended as a card byte.
void AppendCards(const std::string& text, size_t end, CCardList& cards);

// "g1,g2:r1,r2" in value characters, then the texts of both cards.
std::string TributeText(const BYTE givers[2], const BYTE receivers[2], const DWORD cards[2]);

// Reads a tribute text; false when it is shorter than 9 characters.
bool ReadTribute(const std::string& text, BYTE givers[2], BYTE receivers[2], DWORD cards[2]);

}  // namespace action_text
