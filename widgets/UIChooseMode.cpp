/*
 * Holds a background and three buttons together as one panel. The buttons are registered as
 * controls of their own, and the panel only passes position and visibility on to them. After
 * Create they are hidden with empty rectangles, so they need their own pictures loaded, then
 * MoveTo to place them and SetVisible to show them.
 */
#include "widgets/UIChooseMode.h"

bool CUIChooseMode::Create(CControlManager* pManager,
                           const char* /*text*/,
                           const CRect& rc,
                           bool bVisible,
                           UINT nID) {
    if (!Register(pManager, nID, rc, bVisible))
        return false;
    // The children start hidden even when bVisible is true.
    m_btModeH.Create(pManager, nullptr, CRect(), false, IDC_CHOOSE_MODE_H);
    m_btModeV.Create(pManager, nullptr, CRect(), false, IDC_CHOOSE_MODE_V);
    m_chkRemember.Create(pManager, nullptr, CRect(), false, IDC_CHOOSE_MODE_CHECK);
    return true;
}

bool CUIChooseMode::LoadImageRes(HINSTANCE hInst, UINT id) {
    m_Background.Destroy();
    if (hInst == nullptr || !m_Background.LoadFromResource(hInst, id, "PNG"))
        return false;
    FitToBackground();
    return true;
}

bool CUIChooseMode::LoadImageFile(const std::string& path) {
    m_Background.Destroy();
    if (!m_Background.LoadFromFile(path))
        return false;
    FitToBackground();
    return true;
}

void CUIChooseMode::FitToBackground() {
    // The corner stays, so children already placed by MoveTo keep their offsets.
    SetRect(m_rcControl.left, m_rcControl.top, m_Background.GetWidth(), m_Background.GetHeight(),
            false);
}

void CUIChooseMode::MoveTo(int x, int y) {
    CControlBase::MoveTo(x, y);
    // A panel at (100, 50) puts this button at (139, 110).
    m_btModeH.MoveTo(x + kModeHOffset.x, y + kModeHOffset.y);
    m_btModeV.MoveTo(x + kModeVOffset.x, y + kModeVOffset.y);
    m_chkRemember.MoveTo(x + kRememberOffset.x, y + kRememberOffset.y);
}

void CUIChooseMode::SetVisible(bool bVisible) {
    const bool changed = m_bVisible != bVisible;
    m_bVisible = bVisible;
    if (changed)
        Invalidate();
    // Passed on even without a change, so SetVisible(true) on a panel created visible still shows
    // its children.
    m_chkRemember.SetVisible(bVisible);
    m_btModeV.SetVisible(bVisible);
    m_btModeH.SetVisible(bVisible);
}

void CUIChooseMode::Draw(CDC* pDC) {
    m_Background.Draw(pDC, m_rcControl.left, m_rcControl.top);
}
