#include "client/AutoPassRule.h"

#include "rules/Card.h"

bool CannotAnswerTable(int handCount, const TableToAnswer& table) {
    const int h = handCount;
    const int k = table.count;
    // The four jokers beat everything.
    if (table.type == CardType_KingBomb)
        return true;
    // No play of four cards or more, and no bomb, fits into three cards.
    if (h < 4 && k >= 4)
        return true;
    const bool bigJoker = table.topByte == BigJoker;
    if (h == 3)
        return k > 3 || (k == 3 && table.topLogic > 15);
    if (h == 2)
        return k > 2 || (k == 2 && bigJoker);
    if (h == 1)
        return k > 1 || (k == 1 && bigJoker);
    return false;
}
