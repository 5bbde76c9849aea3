#pragma once
// The points of the table that the layout file places. The table view holds them as its own
// members (it derives from this record), so the game dialog reads them by their familiar names.
// All points are back-buffer coordinates; per-seat arrays are indexed by view seat unless the
// comment says "by side" (0 top, 1 right, 2 bottom, 3 left, whatever the seat direction).

#include "platform/system/Types.h"

struct tagLayoutPoints {
    static constexpr int kSeats = 4;
    static constexpr int kChangeSeatPoints = 12;

    CPoint m_ptLogo;
    CPoint m_ptLevelBoard;
    CPoint m_ptPelmoBegin;
    CPoint m_ptShow[kSeats];
    CPoint m_ptNickName[kSeats];
    CPoint m_ptName[kSeats];
    CPoint m_ptThirdLine[kSeats];
    CPoint m_ptReady[kSeats];
    CPoint m_ptEntiTribute[kSeats];
    CPoint m_ptTrust[kSeats];
    CPoint m_ptClock[kSeats];        // by side
    CPoint m_ptClockPoint[kSeats];   // by side
    CPoint m_ptTributeCard[kSeats];  // by side
    CPoint m_ptTitle;
    CPoint m_ptTipsTrust;
    CPoint m_ptOutCardLive[kSeats];   // by side
    CPoint m_ptOutLeaveLive[kSeats];  // by side
    CPoint m_ptFriendCard[kSeats];
    CPoint m_ptChouseCard;
    CPoint m_ptUpTimesText;
    CPoint m_ptPass[kSeats];
    CPoint m_ptCartBomb[kSeats];
    CPoint m_ptCartBombKing[kSeats];
    CPoint m_ptCartTonghuashun[kSeats];
    CPoint m_ptCartCardAlarm[kSeats];
    CPoint m_ptLevelArrowSelf;
    CPoint m_ptLevelArrowOther;
    CPoint m_ptCartRank1[kSeats];
    CPoint m_ptCartRank2[kSeats];
    CPoint m_ptCartRank3[kSeats];
    CPoint m_ptChangeSeat[kChangeSeatPoints];
    int m_nBaseHeight = 0;  // y of the row of action buttons
};
