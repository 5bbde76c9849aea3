#pragma once
// A table in the middle of a hand, set up the way the game dialog sets it: four named seats,
// the own hand, the backs of the other seats, played cards, a pass and a trustee mark, the
// level board, a running clock and the buttons of the own turn. Used by the golden pictures
// and the drawing benchmark.

#include <vector>

#include "platform/frame/UserData.h"
#include "platform/testing/FakeGameFrame.h"
#include "rules/Card.h"
#include "view/GameClientView.h"

namespace tablescene {

inline std::vector<int> Cards(std::initializer_list<BYTE> bytes) {
    std::vector<int> out;
    int copy = 0;
    for (BYTE b : bytes)
        out.push_back(b | (copy++ << CardIdShift));
    return out;
}

// Seats the four players (the local one at chair 0) with their names.
inline void SeatPlayers(platform::FakeGameFrame& frame) {
    const char* names[4][2] = {
        {"小明", "明月清风"}, {"Alice", "alice_w"}, {"老王", "王者归来啊"}, {"Bob", "bobby"}};
    for (WORD c = 0; c < 4; ++c) {
        tagUserData user = platform::MakeUser(1000 + c, c, names[c][0], names[c][1], 0, US_PLAY);
        platform::SetUserText(user.szDescribe, c % 2 ? "东队" : "南队");
        frame.SeatUser(user, c);
    }
    frame.SetMe(1000);
}

// An ordinary table mid-hand; pelmo and tv switch the table kind.
inline void MidHand(CGameClientView& v,
                    platform::FakeGameFrame& frame,
                    DWORD mode = 0,
                    bool tv = false) {
    SeatPlayers(frame);
    const DWORD modes[2] = {mode, 0};
    v.SetTableMode(modes);
    if (tv)
        v.SetTVMode(true);  // chooses the TV tables' own layout file in table mode 3
    v.UpdateLayout();
    if (tv)
        v.SetTVMode(true);  // the TV hands take the points just read

    const std::vector<int> hand =
        Cards({0x4F, 0x4E, 0x31, 0x21, 0x11, 0x3D, 0x2D, 0x0C, 0x3B, 0x1B, 0x2A, 0x0A, 0x39, 0x19,
               0x28, 0x37, 0x27, 0x07, 0x36, 0x16, 0x35, 0x24, 0x14, 0x33, 0x23, 0x22, 0x02});
    v.m_HandCardControl.SetCardArray(hand.data(), static_cast<int>(hand.size()));
    const int raised[2] = {hand[5], hand[6]};
    v.m_HandCardControl.RaiseCardArray(raised, 2);
    const std::vector<int> backs(18, 0);
    for (int s : {0, 1, 3}) {
        const int n = s == 3 ? 7 : 18;
        v.m_UserCardControl[s].SetCardArray(backs.data(), n);
        v.SetCardCount(static_cast<WORD>(s), static_cast<BYTE>(n));
    }
    if (tv) {
        // A watcher of a TV table sees every hand, face up in columns of equal cards.
        for (int s = 0; s < 4; ++s) {
            CCardListArray columns;
            for (int c = 0; c < 6; ++c) {
                CCardList column;
                for (int k = 0; k < 1 + (c + s) % 3; ++k)
                    column.push_back(hand[(s * 6 + c + k) % 27]);
                columns.push_back(column);
            }
            v.m_UserCardControl[s].SetColumns(columns, true, false);
        }
    }
    const std::vector<int> top = Cards({0x39, 0x29, 0x19});
    const std::vector<int> left = Cards({0x3C, 0x2C, 0x0C});
    const std::vector<int> own = Cards({0x25, 0x26, 0x27, 0x28, 0x29});
    v.m_OutCardControl[0].SetCardArray(top.data(), 3);
    v.m_OutCardControl[1].SetCardArray(left.data(), 3);
    v.m_OutCardControl[2].SetCardArray(own.data(), 5);
    v.SetPassFlag(3, true);
    v.SetUserTrustee(0, 1);

    tagLevelInfo level;
    level.dwTeamLevel = {7, 5};
    level.dwBankerTeam = 0;
    level.dwLightCard = 0x27;
    level.dwRoundCount = 4;
    level.wTimes = 2;
    v.SetLevelInfo(&level);
    frame.SetGameTimer(0, 1, 18);  // the local player's turn

    if (tv)
        return;  // a watcher has no buttons of his own
    for (CUIButton* bt : {&v.m_btOutCard, &v.m_btPass, &v.m_btAutoOut}) {
        bt->SetVisible(true);
        bt->Enable(true);
    }
    v.m_btSort.SetVisible(true);
    v.m_btSort.Enable(true);
    v.m_btTrust.SetVisible(true);
    v.m_btTrust.Enable(true);
    v.m_btLastTurn.SetVisible(true);
    v.m_btScore.SetVisible(true);
    v.m_btChangeMode.SetVisible(true);
    v.m_btBomb.Enable(true);
    v.m_btSingleLine.Enable(true);
    v.m_btThree2.Enable(true);
    v.SetActionButtonsY(v.m_HandCardControl.GetCardsRect().top - 50);
}

// The own hand laid out in columns of equal cards, as the column arrangement shows it.
inline void ColumnHand(CGameClientView& v) {
    const std::vector<int> hand =
        Cards({0x4F, 0x4E, 0x31, 0x21, 0x11, 0x3D, 0x2D, 0x0C, 0x3B, 0x1B, 0x2A, 0x0A, 0x39, 0x19,
               0x28, 0x37, 0x27, 0x07, 0x36, 0x16, 0x35, 0x24, 0x14, 0x33, 0x23, 0x22, 0x02});
    CCardListArray columns;
    for (std::size_t i = 0; i < hand.size();) {
        CCardList column;
        const int face = hand[i] & 0x0F;
        while (i < hand.size() && (hand[i] & 0x0F) == face && column.size() < 4)
            column.push_back(hand[i++]);
        columns.push_back(column);
    }
    v.SetCardLayoutMode(1);
    v.m_HandCardControl.SetColumnMode(true);
    v.m_HandCardControl.SetColumns(columns, true, false);
    v.SetActionButtonsY(v.m_HandCardControl.GetCardsRect().top - 50);
}

// The hand's end: the end panel with the four results and its buttons over the table.
inline void EndPanel(CGameClientView& v) {
    tagEndInfo info;
    info.szName = {"明月清风", "alice_w", "王者归来啊", "bobby"};
    info.lScore = {120, -120, 120, -120};
    v.m_EndInfo.SetData(&info);
    v.m_EndInfo.Show(true);
}

}  // namespace tablescene
