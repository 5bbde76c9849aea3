/*
 * Draws the match result over the background: three numbers, the note, a line if a player fled,
 * and one picture on top. The numbers and the fled chair come from the base class, and the match
 * type decides how lResult is read when the picture is chosen.
 */
#include "view/panels/UIMatchEnd.h"

#include "view/panels/PanelDraw.h"

using panel::kWhite;
using panel::kYellow;

CUIMatchEnd::CUIMatchEnd() : view::MatchEndPanel(203), m_strNote("钻石会员才可获得晋级资格") {}

// The base version loads the shared pictures and sizes the panel; only the draw picture is added
// here.
void CUIMatchEnd::LoadImages(const std::string& folder) {
    view::MatchEndPanel::LoadImages(folder);
    LoadPicture(m_imgDraw, folder, "Draw.png");
}

void CUIMatchEnd::Draw(CDC* pDC) {
    if (m_imgBG.IsNull())
        return;
    m_imgBG.Draw(pDC, Left(), Top());
    const tagMatchEndInfo& info = m_MatchEndInfo;
    DrawLine(pDC, std::to_string(info.lResult), kYellow, Left() + 135, Top() + 88);
    DrawLine(pDC, std::to_string(info.lScore), kYellow, Left() + 135, Top() + 120);
    DrawLine(pDC, std::to_string(info.dwRoundCount), kYellow, Left() + 135, Top() + 153);
    DrawLine(pDC, m_strNote, kYellow, Left() + 79, Top() + 50);
    // Chairs count from 0 but are shown from 1, so chair 2 reads as 3号.
    if (m_wFleeChair != 0xFFFF)
        DrawLine(pDC, "由于 " + std::to_string(m_wFleeChair + 1) + "号 玩家逃跑，比赛结束！",
                 kWhite, Left() + 38, Top() + 183);

    // Lost is the fallback. For match type 1 a result of 2 wins and 0 or 1 draws; for the other
    // types only 3 wins.
    const CSkinImage* result = &m_imgLost;
    if (m_dwMatchType == 1) {
        if (info.lResult == 2)
            result = &m_imgWin;
        else if (info.lResult == 0 || info.lResult == 1)
            result = &m_imgDraw;
    } else if (info.lResult == 3) {
        result = &m_imgWin;
    }
    result->Draw(pDC, Left() + 200, Top() + 100);
}
