/*
 * Derives from a level board the level to play, the board as the local chair sees it, and the chat
 * line of the room's level rule. The functions keep no state and work on their arguments alone.
 */
#include "client/LevelBoard.h"

#include <utility>

#include "rules/Card.h"

namespace {
constexpr DWORD AceLevel = 14;

std::string LevelWord(DWORD level) {
    return GetLevelName(level > 255 ? 0 : static_cast<int>(level));
}
}  // namespace

BYTE PlayedLevel(const tagLevelInfo& info) {
    const DWORD level = info.dwBankerTeam == 0 ? info.dwTeamLevel[0] : info.dwTeamLevel[1];
    // The comparison comes before the narrowing: level 258 gives 1, where the cast alone would
    // give 2.
    return level >= AceLevel ? BYTE{1} : static_cast<BYTE>(level);
}

tagLevelInfo LocalLevelInfo(tagLevelInfo info, WORD meChair) {
    if (meChair % 2 == 0)
        return info;
    std::swap(info.dwTeamLevel[0], info.dwTeamLevel[1]);
    // The value is unsigned, so without this test a banker team of 5 would wrap around in the
    // subtraction.
    if (info.dwBankerTeam <= 1)
        info.dwBankerTeam = 1 - info.dwBankerTeam;
    return info;
}

std::optional<std::string> LevelRuleLine(const tagLevelRule& rule, bool freeScene) {
    if (rule.bEnabled != 1)
        return std::nullopt;
    if (freeScene)
        return "在本房间内游戏必须从 " + LevelWord(rule.dwStartLevel) + " 打过 " +
               LevelWord(rule.dwEndLevel) + ", 中途如强行退出游戏, 则作逃跑处理!";
    return "在本房间内游戏必须打过" + LevelWord(rule.dwEndLevel) +
           ", 中途如强行退出游戏, 则作逃跑处理!";
}
