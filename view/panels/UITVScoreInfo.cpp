/*
 * Sizes a score bar from its own pictures and paints it in pieces, with a title picture over the
 * top edge and two outlined titles. LoadImages sets the rectangle that SetCenter and Draw read, so
 * it has to come before SetCenter, which would otherwise centre the old size.
 */
#include "view/panels/UITVScoreInfo.h"

#include "view/panels/PanelDraw.h"

bool CUITVScoreInfo::Create(CControlManager* pManager,
                            const char* name,
                            const CRect& rc,
                            bool bVisible,
                            UINT id) {
    return CreatePanel(pManager, name, rc, bVisible, id, {});
}

void CUITVScoreInfo::LoadImages(const std::string& folder) {
    LoadPicture(m_imgTitle, folder, "title.png");
    LoadPicture(m_imgBGLeft, folder, "BGLeft.png");
    LoadPicture(m_imgBGMid, folder, "BGMid.png");
    LoadPicture(m_imgBGRight, folder, "BGRight.png");
    LoadPicture(m_imgNone, folder, "none.png");
    LoadPicture(m_imgLevelUp, folder, "LevelUp.png");
    // The middle picture does not count towards the width. Ends 100 and 60 wide, a title 40 high
    // and a right end 50 high give a strip of 160 x 70.
    SetRect(CRect(0, 0, m_imgBGLeft.GetWidth() + m_imgBGRight.GetWidth(),
                  m_imgTitle.GetHeight() / 2 + m_imgBGRight.GetHeight()),
            true);
}

// Draw works from the rectangle, not from m_ptCenter, so a later change of size does not centre
// the strip again.
void CUITVScoreInfo::SetCenter(int x, int y) {
    m_ptCenter = CPoint(x, y);
    const CRect rc = GetRect();
    MoveTo(x - rc.Width() / 2, y - rc.Height() / 2);
}

void CUITVScoreInfo::SetTitles(const std::array<std::string, 2>& titles) {
    m_szTitle = titles;
    Invalidate();
}

void CUITVScoreInfo::Draw(CDC* pDC) {
    // The bar: left end, middle stretched between the ends, right end; the title picture sits
    // centred on its top edge, half above it, with the titles on either half of the bar.
    const CRect rc = GetRect();
    const int barTop = rc.top + m_imgTitle.GetHeight() / 2;
    const int barHeight = rc.bottom - barTop;
    m_imgBGLeft.Draw(pDC, rc.left, barTop);
    const int midLeft = rc.left + m_imgBGLeft.GetWidth();
    const int midRight = rc.right - m_imgBGRight.GetWidth();
    // At the size LoadImages sets, the two ends meet and midLeft equals midRight; the middle
    // appears once the rectangle is wider than both ends.
    if (midRight > midLeft && !m_imgBGMid.IsNull())
        m_imgBGMid.Draw(pDC, midLeft, barTop, midRight - midLeft, barHeight, 0, 0,
                        m_imgBGMid.GetWidth(), m_imgBGMid.GetHeight());
    m_imgBGRight.Draw(pDC, midRight, barTop);
    m_imgTitle.Draw(pDC, rc.left + (rc.Width() - m_imgTitle.GetWidth()) / 2, rc.top);
    const int textY = barTop + barHeight / 2 - panel::kTextSize / 2;
    panel::DrawOutlineText(pDC, m_szTitle[0], panel::kWhite, panel::kBlack,
                           rc.left + rc.Width() / 4, textY, false, platform::TextAlign::Center);
    panel::DrawOutlineText(pDC, m_szTitle[1], panel::kWhite, panel::kBlack,
                           rc.left + 3 * rc.Width() / 4, textY, false, platform::TextAlign::Center);
}
