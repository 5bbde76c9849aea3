/*
 * Shows the outcome of a match as three numbers, a note, an optional line about a fled player and
 * one result picture. The setters only store values, and Draw works everything out from them at
 * each paint. LoadImages gives the panel its size, and Layout ties the buttons to the panel's
 * corner.
 */
#include "view/UIMatchEnd.h"

#include "view/PanelDraw.h"
#include "view/PanelIds.h"

using panel::kBlack;
using panel::kWhite;
using panel::kYellow;
using platform::TextAlign;

CUIMatchEnd::CUIMatchEnd() : m_strNote("钻石会员才可获得晋级资格") {}

bool CUIMatchEnd::Create(CControlManager* pManager,
                         const char* name,
                         const CRect& rc,
                         bool bVisible,
                         UINT id) {
    return CreatePanel(pManager, name, rc, bVisible, id,
                       {{&m_btStop, IDC_LEAVE}, {&m_btContinue, IDC_CONTINUE}},
                       /*keepName=*/false);
}

void CUIMatchEnd::LoadImages(const std::string& folder) {
    LoadPicture(m_imgBG, folder, "BG.png");
    LoadPicture(m_imgWin, folder, "Win.png");
    LoadPicture(m_imgLost, folder, "Lost.png");
    LoadPicture(m_imgDraw, folder, "Draw.png");
    LoadButton(m_btContinue, folder, "bt_Continue.png");
    LoadButton(m_btStop, folder, "bt_Stop.png");
    // The panel takes its size from the background, so that picture has to be loaded before this
    // call.
    SizeTo(m_imgBG);
}

void CUIMatchEnd::Layout() {
    // The positions are computed from the current corner, so Layout has to run again after the
    // panel moves.
    m_btContinue.MoveTo(Left() + 207, Top() + 203);
    m_btStop.MoveTo(Left() + 36, Top() + 203);
}

void CUIMatchEnd::SetData(const tagMatchEndInfo* pInfo) {
    // A null pointer leaves the previous record on show.
    if (pInfo != nullptr)
        m_MatchEndInfo = *pInfo;
}

void CUIMatchEnd::Draw(CDC* pDC) {
    if (m_imgBG.IsNull())
        return;
    m_imgBG.Draw(pDC, Left(), Top());
    const auto text = [&](const std::string& s, platform::Color color, int x, int y) {
        panel::DrawOutlineText(pDC, s, color, kBlack, x, y, false, TextAlign::Left);
    };
    const tagMatchEndInfo& info = m_MatchEndInfo;
    text(std::to_string(info.lResult), kYellow, Left() + 135, Top() + 88);
    text(std::to_string(info.lScore), kYellow, Left() + 135, Top() + 120);
    text(std::to_string(info.dwRoundCount), kYellow, Left() + 135, Top() + 153);
    text(m_strNote, kYellow, Left() + 79, Top() + 50);
    // 0xFFFF means nobody fled. Chairs count from 0, so chair 2 is announced as 3号.
    if (m_wFleeChair != 0xFFFF)
        text("由于 " + std::to_string(m_wFleeChair + 1) + "号 玩家逃跑，比赛结束！", kWhite,
             Left() + 38, Top() + 183);

    // Lost is the starting choice and stays unless a case below replaces it. For match type 1,
    // result 2 wins, 0 and 1 draw, and 3 stays lost; for the other types only result 3 wins.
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
