/*
 * Turns a ratio into a pixel width and paints it as a tiled bar over a background picture.
 * LoadImages sets the full width, SetRatio derives the filled width from it, and Draw reads both,
 * so the pictures must load before a ratio shows.
 */
#include "widgets/UIScrollBarH.h"

#include <algorithm>

#include "platform/system/Paths.h"

bool CUIScrollBarH::Create(CControlManager* pManager, const CRect& rc, bool bVisible, UINT nID) {
    return Register(pManager, nID, rc, bVisible);
}

bool CUIScrollBarH::LoadImages(int x, int y, const std::string& folder) {
    const std::string table = platform::JoinPath(folder, "Table");
    // Loading stops at the first failure, before the rectangle and widths change.
    if (!m_Background.LoadFromFile(platform::JoinPath(table, "ScrollBG.png")) ||
        !m_Left.LoadFromFile(platform::JoinPath(table, "FgLeft.png")) ||
        !m_Mid.LoadFromFile(platform::JoinPath(table, "FgMid.png")) ||
        !m_Right.LoadFromFile(platform::JoinPath(table, "FgRight.png")))
        return false;
    SetRect(x, y, m_Background.GetWidth(), m_Background.GetHeight(), false);
    // The bar keeps the same margin on both sides of the background.
    m_nFull = std::max(0, m_Background.GetWidth() - 2 * kBarOffset.x);
    // Reapplies the stored ratio, because one set before loading was multiplied by a full width of
    // 0.
    SetRatio(m_dRatio);
    return true;
}

void CUIScrollBarH::SetRatio(double ratio) {
    m_dRatio = std::clamp(ratio, 0.0, 1.0);
    // The cast truncates: 0.999 of 200 gives 199, so the right cap waits for the full width.
    m_nFilled = static_cast<int>(m_nFull * m_dRatio);
    Invalidate();
}

void CUIScrollBarH::Reset() {
    m_dRatio = 0;
    m_nFilled = 0;
    Invalidate();
}

void CUIScrollBarH::MoveTo(int x, int y) {
    CControlBase::MoveTo(x, y);
    Invalidate();
}

void CUIScrollBarH::Draw(CDC* pDC) {
    if (!IsVisible() || m_Background.IsNull())
        return;
    m_Background.Draw(pDC, m_rcControl.left, m_rcControl.top);
    if (m_nFilled <= 0)
        return;
    const int left = m_rcControl.left + kBarOffset.x;
    const int top = m_rcControl.top + kBarOffset.y;
    m_Left.Draw(pDC, left, top);
    int x = left + m_Left.GetWidth();
    // A zero-width tile would never advance x, and the loop would not end.
    if (m_Mid.GetWidth() > 0) {
        // Tiles are drawn whole: with a 5-pixel cap, 10-pixel tiles and 50 filled, the last starts
        // at 45 and ends at 55.
        for (; x - left < m_nFilled; x += m_Mid.GetWidth())
            m_Mid.Draw(pDC, x, top);
    }
    if (m_nFilled >= m_nFull)
        m_Right.Draw(pDC, x, top);
}
