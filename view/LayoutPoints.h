#pragma once
// The points of the table that the layout file places. The table view holds them as its own
// members (it derives from this record), so the game dialog reads them by their familiar names.
// All points are back-buffer coordinates; per-seat arrays are indexed by view seat unless the
// comment says "by side" (0 top, 1 right, 2 bottom, 3 left, whatever the seat direction).

#include "platform/frame/UserData.h"
#include "platform/system/Types.h"

namespace view {

struct LayoutPoints {
    static constexpr int kChangeSeatPoints = 12;

    CPoint m_ptLogo;
    CPoint m_ptLevelBoard;
    CPoint m_ptPelmoBegin;
    CPoint m_ptShow[GAME_PLAYER];
    CPoint m_ptNickName[GAME_PLAYER];
    CPoint m_ptName[GAME_PLAYER];
    CPoint m_ptThirdLine[GAME_PLAYER];
    CPoint m_ptReady[GAME_PLAYER];
    CPoint m_ptEntiTribute[GAME_PLAYER];
    CPoint m_ptTrust[GAME_PLAYER];
    CPoint m_ptClock[GAME_PLAYER];        // by side
    CPoint m_ptClockPoint[GAME_PLAYER];   // by side
    CPoint m_ptTributeCard[GAME_PLAYER];  // by side
    CPoint m_ptTitle;
    CPoint m_ptTipsTrust;
    CPoint m_ptOutCardLive[GAME_PLAYER];   // by side
    CPoint m_ptOutLeaveLive[GAME_PLAYER];  // by side
    CPoint m_ptFriendCard[GAME_PLAYER];
    CPoint m_ptChouseCard;
    CPoint m_ptUpTimesText;
    CPoint m_ptPass[GAME_PLAYER];
    CPoint m_ptCartBomb[GAME_PLAYER];
    CPoint m_ptCartBombKing[GAME_PLAYER];
    CPoint m_ptCartTonghuashun[GAME_PLAYER];
    CPoint m_ptCartCardAlarm[GAME_PLAYER];
    CPoint m_ptLevelArrowSelf;
    CPoint m_ptLevelArrowOther;
    CPoint m_ptCartRank1[GAME_PLAYER];
    CPoint m_ptCartRank2[GAME_PLAYER];
    CPoint m_ptCartRank3[GAME_PLAYER];
    CPoint m_ptChangeSeat[kChangeSeatPoints];
    int m_nBaseHeight = 0;  // y of the row of action buttons
};

}  // namespace view
