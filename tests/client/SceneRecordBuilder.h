#pragma once
// Byte-exact scene and game-start records for the dialog's tests. Each Make* gives a record of
// a plain table (mode 0, level 2 for both teams, team 0 banker, 15 s clocks) that a test edits
// field by field; Bytes encodes it with an optional size change (one byte short or long).

#include <algorithm>
#include <vector>

#include "client/GameStartRecord.h"
#include "client/SceneRecords.h"
#include "rules/Card.h"

namespace scenetest {

constexpr DWORD kTimerMs = 15000;

// The record's bytes, grown or cut by sizeDelta bytes (zeros added at the end).
template <typename Record>
std::vector<BYTE> Bytes(const Record& record, int sizeDelta = 0) {
    std::vector<BYTE> bytes(Record::kWireSize);
    if (!record.Encode(bytes))
        return {};
    bytes.resize(static_cast<size_t>(static_cast<int>(bytes.size()) + sizeDelta), 0);
    return bytes;
}

inline tagTableInfo MakeTableInfo(DWORD mode = 0) {
    tagTableInfo info;
    info.dwTableMode = mode;
    info.LevelInfo.dwTeamLevel = {2, 2};
    info.LevelInfo.dwLightCard = 1;
    std::fill(info.dwTimerElapse.begin(), info.dwTimerElapse.end(), kTimerMs);
    return info;
}

// 27 different deck cards per chair: chair c holds ids 27c .. 27c + 26.
template <std::size_t N>
void DealHands(std::array<std::array<DWORD, N>, 4>& hands) {
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 27; ++i)
            hands[static_cast<size_t>(c)][static_cast<size_t>(i)] =
                static_cast<DWORD>(MakeTaggedCard(27 * c + i));
}

inline CMD_S_StatusFree MakeFreeScene(DWORD mode = 0) {
    CMD_S_StatusFree scene;
    scene.TableInfo = MakeTableInfo(mode);
    return scene;
}

inline CMD_S_StatusJinGong MakeTributeScene(DWORD mode = 0) {
    CMD_S_StatusJinGong scene;
    scene.TableInfo = MakeTableInfo(mode);
    DealHands(scene.dwHandCardData);
    scene.dwHandCardCount = {27, 27, 27, 27};
    scene.wPayUser = {0xFFFF, 0xFFFF};
    scene.dwTimeLeft = kTimerMs;
    return scene;
}

inline CMD_S_StatusHuanGong MakeReturnTributeScene(DWORD mode = 0) {
    CMD_S_StatusHuanGong scene;
    scene.TableInfo = MakeTableInfo(mode);
    DealHands(scene.dwHandCardData);
    scene.cbHandCardCount = {27, 27, 27, 27};
    scene.wTributePartner = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    scene.dwTimeLeft = kTimerMs;
    return scene;
}

inline CMD_S_StatusPlay MakePlayScene(DWORD mode = 0) {
    CMD_S_StatusPlay scene;
    scene.TableInfo = MakeTableInfo(mode);
    DealHands(scene.dwHandCardData);
    scene.cbHandCardCount = {27, 27, 27, 27};
    scene.wTurnWinner = 0xFFFF;
    scene.wCurrentUser = 0;
    scene.wTributePartner = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    scene.wRankOrder = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    scene.dwTimeLeft = kTimerMs;
    return scene;
}

// A game start for the local chair me: its 27 cards are ids 27 * me .. 27 * me + 26.
inline CMD_S_GameStart MakeGameStart(WORD me, WORD firstUser = 0) {
    CMD_S_GameStart start;
    start.wFirstUser = firstUser;
    for (int i = 0; i < 27; ++i)
        start.dwCardData[static_cast<size_t>(i)] = static_cast<DWORD>(MakeTaggedCard(27 * me + i));
    start.bNoTribute = 1;
    start.LevelInfo.dwTeamLevel = {2, 2};
    start.LevelInfo.dwLightCard = 1;
    return start;
}

}  // namespace scenetest
