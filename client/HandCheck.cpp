#include "client/HandCheck.h"

#include <array>

std::string CheckDealtHand(const CCardList& hand) {
    std::array<bool, DeckCardCount> seen{};
    for (const int card : hand) {
        // A hidden card (a watcher without permission gets only those) may repeat.
        if (card == BlankCard)
            continue;
        if (!IsTaggedDeckCard(card))
            return "a card that is not in the deck: " + std::to_string(card);
        bool& once = seen[static_cast<size_t>(GetCardId(card))];
        if (once)
            return "the same card twice: " + std::to_string(card);
        once = true;
    }
    return {};
}
