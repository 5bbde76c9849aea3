#pragma once
// The check a hand from the server passes before the dialog takes it (game start and scenes).
// No real deal holds a card outside the deck or the same tagged card twice; such a hand is
// refused (blank cards, the hidden cards a watcher may be sent, are let through), also because the
// searches would take seconds on it. Since the deck holds the wild card of any level twice, a hand
// that passes holds at most two wild cards.

#include <string>

#include "rules/CardList.h"

// Empty when the hand may come from a deal; otherwise what is wrong with it, for the log line.
std::string CheckDealtHand(const CCardList& hand);
