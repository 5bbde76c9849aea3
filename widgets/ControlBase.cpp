/*
 * Keeps a control's rectangle, flags and state word, and reaches the window through its
 * container's owner, which is asked for repaints, commands and the pointer position; without a
 * container or owner those calls do nothing. Register hands the control to a container, and the
 * destructor takes it out again. Showing or enabling a control can also send a mouse move through
 * the container, so other controls' handlers may run inside those setters.
 */
#include "widgets/ControlBase.h"

#include "widgets/ControlManager.h"

CControlBase::~CControlBase() {
    // No repaint from here: the owner may be going away too.
    ForgetFocusControl(this);
    // ReleaseCaptureControl finds the owner through this control's m_pManager to end the pointer
    // grab, so it has to run while the container is still reachable.
    if (GetCaptureControl() == this)
        ReleaseCaptureControl();
    if (m_pManager != nullptr)
        m_pManager->RemoveControl(this);
}

void CControlBase::Invalidate() {
    if (m_pManager != nullptr && m_pManager->GetOwner() != nullptr)
        m_pManager->GetOwner()->RequestRepaint();
}

void CControlBase::SetRect(const CRect& rc, bool bRedraw) {
    m_rcControl = rc;
    if (bRedraw)
        Invalidate();
}

void CControlBase::SetRect(int x, int y, int cx, int cy, bool bRedraw) {
    SetRect(CRect(x, y, x + cx, y + cy), bRedraw);
}

void CControlBase::MoveTo(int x, int y) {
    m_rcControl.MoveToXY(x, y);
}

void CControlBase::SetVisible(bool bVisible) {
    const bool changed = m_bVisible != bVisible;
    m_bVisible = bVisible;
    if (changed)
        Invalidate();
    // Hiding needs the move as well: the hit test skips a hidden control, so without a capture the
    // hover passes to what lies beneath or is cleared.
    if (IsEnabled())
        FeedCursorMove();
}

void CControlBase::Enable(bool bEnable) {
    const bool changed = m_bEnabled != bEnable;
    m_bEnabled = bEnable;
    if (changed && IsVisible())
        Invalidate();
    if (IsVisible())
        FeedCursorMove();
}

void CControlBase::SetState(int nState) {
    const bool changed = m_nState != nState;
    m_nState = nState;
    if (changed && IsVisible())
        Invalidate();
}

bool CControlBase::OnKeyMessage(UINT, WPARAM, LPARAM) {
    return false;
}

bool CControlBase::OnMouseMessage(UINT, WPARAM, LPARAM) {
    return false;
}

bool CControlBase::Register(CControlManager* pManager, UINT nID, const CRect& rc, bool bVisible) {
    if (pManager == nullptr)
        return false;
    m_nID = nID;
    m_rcControl = rc;
    m_bVisible = bVisible;
    return pManager->AddControl(this);
}

void CControlBase::SendCommand(LPARAM lParam) const {
    if (m_pManager != nullptr && m_pManager->GetOwner() != nullptr)
        m_pManager->GetOwner()->SendCommand(m_nID, lParam);
}

void CControlBase::FeedCursorMove() {
    if (m_pManager == nullptr || m_pManager->GetOwner() == nullptr)
        return;
    const CPoint pt = m_pManager->GetOwner()->CursorClientPos();
    LRESULT result = 0;
    m_pManager->HandleMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y), &result);
}
