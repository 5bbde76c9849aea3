/*
 * Draws the match result with two numbers and, depending on the fled chair, result and score, a
 * line of text and a picture.
 */
#include "view/panels/UIOstrelMatchEnd.h"

#include "view/panels/PanelDraw.h"

using panel::kWhite;
using panel::kYellow;

void CUIOstrelMatchEnd::Draw(CDC* pDC) {
    if (m_imgBG.IsNull())
        return;
    m_imgBG.Draw(pDC, Left(), Top());
    const tagMatchEndInfo& info = m_MatchEndInfo;
    DrawLine(pDC, std::to_string(info.lResult), kYellow, Left() + 135, Top() + 70);
    DrawLine(pDC, std::to_string(info.dwRoundCount), kYellow, Left() + 135, Top() + 130);

    const CPoint flee(Left() + 38, Top() + 163);
    const CPoint picture(Left() + 200, Top() + 80);
    // After a flight a non-zero lResult brings the win picture whatever the score. With lResult 0
    // the score decides: 0 declares the match void without a picture, a negative one reports the
    // local player's timeouts with the lost picture, and a positive one adds nothing.
    if (m_wFleeChair != 0xFFFF) {
        if (info.lResult != 0) {
            DrawLine(pDC, "由于[" + std::to_string(m_wFleeChair + 1) + "号玩家]逃跑，比赛结束！",
                     kWhite, flee.x, flee.y);
            m_imgWin.Draw(pDC, picture.x, picture.y);
        } else if (info.lScore == 0) {
            DrawLine(pDC, "由于对家逃跑，本局比赛无效！", kWhite, flee.x, flee.y);
        } else if (info.lScore < 0) {
            DrawLine(pDC, "您已超时5次，视为逃跑！", kWhite, flee.x, flee.y);
            m_imgLost.Draw(pDC, picture.x, picture.y);
        }
        // Leaves here so that the score rule below can't draw a second picture.
        return;
    }
    // With nobody fled, a score of 0 shows no picture.
    if (info.lScore > 0)
        m_imgWin.Draw(pDC, picture.x, picture.y);
    else if (info.lScore < 0)
        m_imgLost.Draw(pDC, picture.x, picture.y);
}
