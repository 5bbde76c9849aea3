/*
 * Paints four result rows, place icons for the winners and a count-down over a background picture.
 * Layout turns the panel's corner into stored text, count-down and button positions, so it has to
 * run again after the panel moves; Draw takes the rows from those stored points but the background
 * from the current corner.
 */
#include "view/panels/UITreasureEndInfo.h"

#include "view/panels/PanelDraw.h"
#include "view/panels/PanelIds.h"
#include "view/panels/PanelText.h"

using panel::kBlack;
using platform::TextAlign;

bool CUITreasureEndInfo::Create(CControlManager* pManager,
                                const char* name,
                                const CRect& rc,
                                bool bVisible,
                                UINT id) {
    return CreatePanel(pManager, name, rc, bVisible, id,
                       {{&m_btQuit, IDC_LEAVE}, {&m_btGoOn, IDC_CONTINUE}});
}

void CUITreasureEndInfo::LoadImages(const std::string& folder) {
    LoadRowImages(folder, "back1.png", "GoOn1.png", "quit1.png");
    LoadPicture(m_imgRank, folder, "rank1.png");
}

void CUITreasureEndInfo::Layout() {
    m_ptText = CPoint(Left() + 101, Top() + 55);
    m_ptCountdown = CPoint(Left() + 140, Top() + 190);
    m_btQuit.MoveTo(Left() + 40, Top() + 190);
    m_btGoOn.MoveTo(Left() + 200, Top() + 190);
}

// The parameter is a plain pointer, so the caller must supply four readable values. Null keeps the
// previous results and skips the repaint.
void CUITreasureEndInfo::SetData(const LONGLONG lScore[4]) {
    if (lScore == nullptr)
        return;
    for (int i = 0; i < 4; ++i)
        m_lScore[i] = lScore[i];
    Invalidate();
}

void CUITreasureEndInfo::Draw(CDC* pDC) {
    if (m_imgBack.IsNull())
        return;
    m_imgBack.Draw(pDC, Left(), Top());
    const CPoint p = m_ptText;
    for (int i = 0; i < 4; ++i) {
        const LONGLONG s = m_lScore[i];
        const platform::Color color = ScoreColor(s);
        panel::DrawOutlineText(pDC, "玩家", color, kBlack, p.x, p.y + 32 * i, false,
                               TextAlign::Left);
        // Winners' place icons and results step 31 pixels per row, the rest 32.
        const int step = s > 0 ? 31 : 32;
        // The icon is cut from a strip of 20-pixel cells by row index, not by score: row 2 takes
        // the cell at x = 40. In row 3 a winner's result stands at p.y + 93 and a loser's at p.y +
        // 96.
        if (s > 0)
            m_imgRank.Draw(pDC, Left() + (i >= 2 ? 42 : 44), p.y + 31 * i - 1, 20, 21, 20 * i, 0);
        ResultIcon(s).Draw(pDC, p.x + 80, p.y + 32 * i - 5);
        panel::DrawOutlineText(pDC, FormatScore(s), color, kBlack, p.x + 155, p.y + step * i, false,
                               TextAlign::Center);
    }
    panel::DrawCountdown(pDC, m_imgNum, m_ptCountdown, m_nCountdown);
}
