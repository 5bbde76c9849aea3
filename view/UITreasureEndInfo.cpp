/*
 * Lists four scores in rows, each with an icon and a colour chosen by the score's sign, and a
 * count-down below them. SetData copies the scores and asks for a repaint. Layout computes the
 * text origin and the count-down position that Draw relies on, so it has to run after the panel is
 * placed and before it is painted.
 */
#include "view/UITreasureEndInfo.h"

#include "view/PanelDraw.h"
#include "view/PanelIds.h"
#include "view/PanelText.h"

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
    LoadPicture(m_imgBack, folder, "back1.png");
    LoadPicture(m_imgWin, folder, "win.png");
    LoadPicture(m_imgLost, folder, "lost.png");
    LoadPicture(m_imgRun, folder, "run.png");
    LoadPicture(m_imgNum, folder, "num.png");
    LoadPicture(m_imgRank, folder, "rank1.png");
    LoadButton(m_btGoOn, folder, "GoOn1.png");
    LoadButton(m_btQuit, folder, "quit1.png");
    // Needs the background already loaded, because the panel's size comes from it.
    SizeTo(m_imgBack);
}

void CUITreasureEndInfo::Layout() {
    m_ptText = CPoint(Left() + 101, Top() + 55);
    m_ptCountdown = CPoint(Left() + 140, Top() + 190);
    m_btQuit.MoveTo(Left() + 40, Top() + 190);
    m_btGoOn.MoveTo(Left() + 200, Top() + 190);
}

void CUITreasureEndInfo::SetData(const LONGLONG lScore[4]) {
    if (lScore == nullptr)
        return;
    // The parameter is really a pointer, so its size is not checked and the caller has to supply
    // four readable values.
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
        // A score of exactly 0 is not a win here and is written in white.
        const platform::Color color = s > 0 ? panel::kYellow : panel::kWhite;
        panel::DrawOutlineText(pDC, "玩家", color, kBlack, p.x, p.y + 32 * i, false,
                               TextAlign::Left);
        // The rank icon is a 20 by 21 cell picked by row index from a horizontal strip: row 2
        // starts at x 40 in the picture.
        if (s > 0) {
            // Winners' place icons and results step 31 pixels per row, the rest 32.
            m_imgRank.Draw(pDC, Left() + (i >= 2 ? 42 : 44), p.y + 31 * i - 1, 20, 21, 20 * i, 0);
            // The row steps differ, so offsets drift apart down the list: in row 3 the win icon
            // sits 91 pixels below the text origin, the score 93 and the name 96.
            m_imgWin.Draw(pDC, p.x + 80, p.y + 32 * i - 5);
            panel::DrawOutlineText(pDC, FormatScore(s), color, kBlack, p.x + 155, p.y + 31 * i,
                                   false, TextAlign::Center);
        } else {
            // With m_bRunIcon off, zero and negative scores alike get the lost icon. With it on, a
            // negative score gets the run icon and a zero gets the win icon.
            const CSkinImage& icon = !m_bRunIcon ? m_imgLost : (s < 0 ? m_imgRun : m_imgWin);
            icon.Draw(pDC, p.x + 80, p.y + 32 * i - 5);
            panel::DrawOutlineText(pDC, FormatScore(s), color, kBlack, p.x + 155, p.y + 32 * i,
                                   false, TextAlign::Center);
        }
    }
    panel::DrawCountdown(pDC, m_imgNum, m_ptCountdown, m_nCountdown);
}
