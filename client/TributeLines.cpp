/*
 * Builds one tribute chat line from its arguments alone: giver, verb, receiver, card.
 */
#include "client/TributeLines.h"

#include "platform/system/TextCut.h"

// Chairs count from 0 and shown numbers from 1, so chair 0 reads 1号玩家.
std::string FormatTributeLine(bool matchTable,
                              bool returned,
                              const TributeParty& from,
                              const TributeParty& to,
                              const std::string& cardName) {
    const std::string verb = returned ? " 还贡给 " : " 进贡给 ";
    std::string line;
    if (matchTable)
        line = "[" + std::to_string(from.chair + 1) + "号玩家]" + verb + "[" +
               std::to_string(to.chair + 1) + "号玩家] 一张" + cardName;
    else
        line = from.nickname + "[" + from.name + "]" + verb + to.nickname + "[" + to.name +
               "] 一张" + cardName;
    // The card name stands last, so long nicknames push it out first.
    return platform::CutAtCharBoundary(line, TributeLineMaxBytes);
}
