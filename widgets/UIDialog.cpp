/*
 * Lets a panel be dragged: the press stores the grip point, each move while dragging places the
 * corner from it, and the release or a lost capture ends the drag.
 */
#include "widgets/UIDialog.h"

#include "widgets/ControlManager.h"

bool CUIDialog::Create(CControlManager* pManager,
                       const char* title,
                       const CRect& rc,
                       int nState,
                       UINT nID) {
    if (title != nullptr)
        m_strTitle = title;
    m_nState = nState;
    return Register(pManager, nID, rc, true);
}

bool CUIDialog::OnMouseMessage(UINT msg, WPARAM /*wParam*/, LPARAM lParam) {
    const CPoint pt = ControlHitPoint(lParam);
    switch (msg) {
        case WM_LBUTTONDOWN:
            m_bDragging = true;
            SetCaptureControl(this);
            // With the corner at (100, 80), a press at (130, 90) stores (30, 10); a move to (150,
            // 95) then puts the corner at (120, 85).
            m_ptDragOrigin = CPoint(pt.x - m_rcControl.left, pt.y - m_rcControl.top);
            break;
        case WM_MOUSEMOVE:
            if (m_bDragging) {
                MoveTo(pt.x - m_ptDragOrigin.x, pt.y - m_ptDragOrigin.y);
                Invalidate();
            }
            break;
        case WM_LBUTTONUP:
            m_bDragging = false;
            // Another control may hold the capture by now, and its capture must stay.
            if (GetCaptureControl() == this)
                ReleaseCaptureControl();
            break;
        default:
            break;
    }
    return true;
}

void CUIDialog::Draw(CDC* /*pDC*/) {}
