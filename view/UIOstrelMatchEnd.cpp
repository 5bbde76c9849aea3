/*
 * Shows a match outcome whose picture depends on the score, or on the result and score together
 * when a player fled. LoadImages sizes the panel to its background, Layout places the buttons from
 * the panel's corner, and SetData stores the record that Draw reads. Draw paints nothing until the
 * background is loaded.
 */
#include "view/UIOstrelMatchEnd.h"

#include "view/PanelDraw.h"
#include "view/PanelIds.h"

using panel::kBlack;
using panel::kWhite;
using panel::kYellow;
using platform::TextAlign;

bool CUIOstrelMatchEnd::Create(CControlManager* pManager,
                               const char* name,
                               const CRect& rc,
                               bool bVisible,
                               UINT id) {
    return CreatePanel(pManager, name, rc, bVisible, id,
                       {{&m_btStop, IDC_LEAVE}, {&m_btContinue, IDC_CONTINUE}},
                       /*keepName=*/false);
}

void CUIOstrelMatchEnd::LoadImages(const std::string& folder) {
    LoadPicture(m_imgBG, folder, "BG.png");
    LoadPicture(m_imgWin, folder, "Win.png");
    LoadPicture(m_imgLost, folder, "Lost.png");
    LoadButton(m_btContinue, folder, "bt_Continue.png");
    LoadButton(m_btStop, folder, "bt_Stop.png");
    SizeTo(m_imgBG);
}

void CUIOstrelMatchEnd::Layout() {
    // Both buttons share one row, 183 pixels below the panel's top, and follow the panel only when
    // Layout runs again.
    m_btContinue.MoveTo(Left() + 207, Top() + 183);
    m_btStop.MoveTo(Left() + 36, Top() + 183);
}

void CUIOstrelMatchEnd::SetData(const tagMatchEndInfo* pInfo) {
    // On null the earlier record is kept.
    if (pInfo != nullptr)
        m_MatchEndInfo = *pInfo;
}

void CUIOstrelMatchEnd::Draw(CDC* pDC) {
    if (m_imgBG.IsNull())
        return;
    m_imgBG.Draw(pDC, Left(), Top());
    const auto text = [&](const std::string& s, platform::Color color, int x, int y) {
        panel::DrawOutlineText(pDC, s, color, kBlack, x, y, false, TextAlign::Left);
    };
    const tagMatchEndInfo& info = m_MatchEndInfo;
    text(std::to_string(info.lResult), kYellow, Left() + 135, Top() + 70);
    text(std::to_string(info.dwRoundCount), kYellow, Left() + 135, Top() + 130);

    // Both spots are fixed up front because the branches below share them.
    const CPoint flee(Left() + 38, Top() + 163);
    const CPoint picture(Left() + 200, Top() + 80);
    // Once a chair is recorded as fled, this block alone picks the message and picture. Its
    // closing return keeps the score test further down from drawing a second picture.
    if (m_wFleeChair != 0xFFFF) {
        // Any non-zero result gets the win picture here, whatever the score, and the text names
        // the chair counted from 1.
        if (info.lResult != 0) {
            text("由于[" + std::to_string(m_wFleeChair + 1) + "号玩家]逃跑，比赛结束！", kWhite,
                 flee.x, flee.y);
            m_imgWin.Draw(pDC, picture.x, picture.y);
        } else if (info.lScore == 0) {
            // An invalid hand gets its message but no picture.
            text("由于对家逃跑，本局比赛无效！", kWhite, flee.x, flee.y);
        } else if (info.lScore < 0) {
            text("您已超时5次，视为逃跑！", kWhite, flee.x, flee.y);
            m_imgLost.Draw(pDC, picture.x, picture.y);
        }
        return;
    }
    // With nobody fled only the sign of the score counts, and a score of 0 leaves the picture spot
    // empty.
    if (info.lScore > 0)
        m_imgWin.Draw(pDC, picture.x, picture.y);
    else if (info.lScore < 0)
        m_imgLost.Draw(pDC, picture.x, picture.y);
}
