#pragma once
// The automatic pass: the plays on the table that a hand of a few cards plainly cannot answer,
// so the client passes for the player 800 ms later instead of waiting for the count-down.

#include "platform/system/Types.h"
#include "rules/CardType.h"

struct TableToAnswer {
    CardType type = CardType_Invalid;
    int count = 0;      // cards in the play on the table
    BYTE topLogic = 0;  // the logic value of its highest card
    BYTE topByte = 0;   // the card byte of its highest card
};

// True when a hand of handCount cards cannot beat the table whatever it holds.
bool CannotAnswerTable(int handCount, const TableToAnswer& table);
