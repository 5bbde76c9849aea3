/*
 * Shows the result of a hand as four rows over a background picture. LoadImages sizes the panel
 * and puts it at (0, 0), Layout turns the panel's position into absolute points for text,
 * count-down and buttons, and Draw combines those points with the record kept by SetData. Layout
 * therefore has to run again after the panel has moved.
 */
#include "view/panels/UIEndInfo.h"

#include "view/panels/PanelDraw.h"
#include "view/panels/PanelIds.h"
#include "view/panels/PanelText.h"

using panel::kBlack;
using platform::TextAlign;

bool CUIEndInfo::Create(CControlManager* pManager,
                        const char* name,
                        const CRect& rc,
                        bool bVisible,
                        UINT id) {
    return CreatePanel(pManager, name, rc, bVisible, id,
                       {{&m_btQuit, IDC_END_QUIT}, {&m_btGoOn, IDC_END_GOON}});
}

void CUIEndInfo::LoadImages(const std::string& folder) {
    LoadRowImages(folder, "back.png", "GoOn.png", "quit.png");
    LoadPicture(m_imgRank, folder, "rank.png");
}

void CUIEndInfo::Layout() {
    m_ptText = CPoint(Left() + 140, Top() + 175);
    m_ptCountdown = CPoint(Left() + 201, Top() + 302);
    m_btQuit.MoveTo(Left() + 60, Top() + 302);
    m_btGoOn.MoveTo(Left() + 305, Top() + 302);
}

// A null pointer keeps the earlier names and scores and asks for no repaint.
void CUIEndInfo::SetData(const tagEndInfo* pInfo) {
    if (pInfo == nullptr)
        return;
    m_EndInfo.szName = pInfo->szName;
    m_EndInfo.lScore = pInfo->lScore;
    Invalidate();
}

void CUIEndInfo::Draw(CDC* pDC) {
    if (m_imgBack.IsNull())
        return;
    m_imgBack.Draw(pDC, Left(), Top());
    // Rows are 32 pixels apart, and a positive score also gets the rank cell of its row index. Row
    // 2 lies at y = Top() + 239, takes the cell at source x 40 and is the one row whose rank icon
    // isn't raised by a pixel.
    for (int i = 0; i < 4; ++i) {
        const int y = m_ptText.y + 32 * i;
        const LONGLONG s = m_EndInfo.lScore[i];
        const platform::Color color = ScoreColor(s);
        panel::DrawOutlineText(pDC, m_EndInfo.szName[i], color, kBlack, m_ptText.x, y, false,
                               TextAlign::Left);
        // The place icon goes by the row, not by the score.
        if (s > 0)
            m_imgRank.Draw(pDC, Left() + 93, i == 2 ? y : y - 1, 20, 21, 20 * i, 0);
        ResultIcon(s).Draw(pDC, m_ptText.x + 150, y - 5);
        panel::DrawOutlineText(pDC, FormatScore(s), color, kBlack, m_ptText.x + 215, y, false,
                               TextAlign::Center);
    }
    panel::DrawCountdown(pDC, m_imgNum, m_ptCountdown, m_nCountdown);
}
