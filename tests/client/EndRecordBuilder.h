#pragma once
// The three records that end a hand, for the dialog's tests: a round end, a match end and a
// treasure end of a played-out hand that a test edits field by field, encoded with
// scenetest::Bytes (optionally one byte short or long).

#include <vector>

#include "client/EndRecords.h"
#include "rules/Card.h"
#include "tests/client/SceneRecordBuilder.h"

namespace endtest {

// Chair c keeps counts[c] cards, deck ids 27c .. 27c + counts[c] - 1.
inline void FillRemains(tagHandRemains& remains, std::array<BYTE, 4> counts) {
    remains.cbCardCount = counts;
    for (std::size_t c = 0; c < 4; ++c)
        for (std::size_t i = 0; i < counts[c] && i < tagHandRemains::kMaxCards; ++i)
            remains.dwCardData[c][i] =
                static_cast<DWORD>(MakeTaggedCard(static_cast<int>(27 * c + i)));
}

// A played-out hand: chairs 0 and 2 finished first and third and win 2 each; chairs 1 and 3 keep
// 3 and 5 cards. The board after it: team 0 at level 3, team 1 at level 2, team 0 banker.
inline CMD_S_GameEnd MakeGameEnd() {
    CMD_S_GameEnd end;
    end.cbEndType = 0;
    end.lScore = {2, -2, 2, -2};
    FillRemains(end.Remains, {0, 3, 0, 5});
    end.wRankOrder = {0, 1, 2, 3};
    end.LevelInfo.dwTeamLevel = {3, 2};
    end.LevelInfo.dwBankerTeam = 0;
    return end;
}

// A match hand that went on without a flight: result 1, score 12; chairs 1 and 3 keep cards.
inline CMD_S_MatchEnd MakeMatchEnd(DWORD matchOver = 0) {
    CMD_S_MatchEnd end;
    end.dwMatchOver = matchOver;
    end.wFleeChair = 0xFFFF;
    end.lResult = 1;
    end.lScore = 12;
    FillRemains(end.Remains, {0, 3, 0, 5});
    end.LevelInfo.dwTeamLevel = {5, 9};
    end.LevelInfo.dwBankerTeam = 0;
    end.LevelInfo.dwRoundCount = 4;
    return end;
}

// A bean-stake hand inside its series: chairs 0 and 2 won 20 beans each.
inline CMD_S_TreasureEnd MakeTreasureEnd(BYTE seriesOver = 0, DWORD endKind = 0) {
    CMD_S_TreasureEnd end;
    end.dwEndKind = endKind;
    end.lBeans = {20, -20, 20, -20};
    end.cbSeriesOver = seriesOver;
    end.wFleeChair = 0xFFFF;
    FillRemains(end.Remains, {0, 3, 0, 5});
    end.LevelInfo.dwTeamLevel = {5, 9};
    end.LevelInfo.dwBankerTeam = 0;
    return end;
}

}  // namespace endtest
