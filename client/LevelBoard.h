#pragma once
// The level board as the dialog takes it from a scene or a game start: the level the rules
// engines play, the client's own copy of the board (its team 0 is always the local team) and
// the chat line of the room's level rule.

#include <optional>
#include <string>

#include "client/TableInfo.h"
#include "platform/system/Types.h"
#include "view/LevelInfo.h"

// The banker team's level (team 1's for any banker value but 0); 14 (the ace) or more is 1.
BYTE PlayedLevel(const tagLevelInfo& info);

// The board as the local player sees it: for an odd local chair the two team levels swap and a
// banker team of 0 or 1 turns into the other (other values stay).
tagLevelInfo LocalLevelInfo(tagLevelInfo info, WORD meChair);

// The rule's chat line when the rule is on (bEnabled 1): the free scene names the start and the
// end level, the other scenes only the end level.
std::optional<std::string> LevelRuleLine(const tagLevelRule& rule, bool freeScene);
