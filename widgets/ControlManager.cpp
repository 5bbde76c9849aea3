/*
 * Binds a container to its owner and routes the owner window's messages to windowless controls. A
 * mouse message goes to the capture control if there is one, otherwise down the list from the last
 * registered control until one handles it, with hover and focus updated on the way. Focus and
 * capture are shared by the containers of the process, while the hover belongs to one container.
 * Handlers can call back into the routing, so these pointers are changed before a handler runs.
 */
#include "widgets/ControlManager.h"

#include <algorithm>

#include "widgets/WndControlOwner.h"

namespace {
// One pair for every container of the process, as the controls expect.
CControlBase* g_pFocusControl = nullptr;
CControlBase* g_pCaptureControl = nullptr;

widgets::ControlOwner* OwnerOf(const CControlBase* pControl) {
    if (pControl == nullptr || pControl->GetManager() == nullptr)
        return nullptr;
    return pControl->GetManager()->GetOwner();
}
}  // namespace

bool SetFocusControl(CControlBase* pControl) {
    CControlBase* old = g_pFocusControl;
    // Replaced before the repaint requests, so an Invalidate override that asks for the focus
    // control already gets the new one.
    g_pFocusControl = pControl;
    if (old != nullptr)
        old->Invalidate();
    if (pControl != nullptr)
        pControl->Invalidate();
    return true;
}

CControlBase* GetFocusControl() {
    return g_pFocusControl;
}

void ForgetFocusControl(const CControlBase* pControl) {
    if (g_pFocusControl == pControl)
        g_pFocusControl = nullptr;
}

bool SetCaptureControl(CControlBase* pControl) {
    if (pControl == nullptr)
        return false;
    g_pCaptureControl = pControl;
    if (widgets::ControlOwner* owner = OwnerOf(pControl))
        owner->SetPointerGrab(true);
    return true;
}

CControlBase* GetCaptureControl() {
    return g_pCaptureControl;
}

void ReleaseCaptureControl() {
    CControlBase* old = g_pCaptureControl;
    // The old control is kept in a local because its owner is still needed; the global is cleared
    // first, so code run by SetPointerGrab finds no capture.
    g_pCaptureControl = nullptr;
    if (widgets::ControlOwner* owner = OwnerOf(old))
        owner->SetPointerGrab(false);
}

CControlManager::~CControlManager() {
    // A control may outlive its container; with a stale m_pManager its destructor would call
    // RemoveControl on a destroyed object.
    for (CControlBase* control : m_controls)
        control->m_pManager = nullptr;
}

bool CControlManager::SetHwnd(HWND hWnd) {
    if (!::IsWindow(hWnd))
        return false;
    m_hWnd = hWnd;
    // m_pOwner points either at the window itself or at the adapter held by m_pWndOwner, so the
    // adapter is dropped only when the window can serve as owner.
    if (auto* owner = dynamic_cast<widgets::ControlOwner*>(hWnd)) {
        m_pWndOwner.reset();
        m_pOwner = owner;
    } else {
        m_pWndOwner = std::make_unique<WndControlOwner>(hWnd);
        m_pOwner = m_pWndOwner.get();
    }
    return true;
}

bool CControlManager::SetOwner(widgets::ControlOwner* pOwner) {
    if (pOwner == nullptr)
        return false;
    m_hWnd = nullptr;
    m_pWndOwner.reset();
    m_pOwner = pOwner;
    return true;
}

bool CControlManager::AddControl(CControlBase* pControl) {
    if (pControl == nullptr)
        return false;
    pControl->m_pManager = this;
    m_controls.push_back(pControl);
    return true;
}

CControlBase* CControlManager::FindControl(UINT nID) const {
    for (CControlBase* control : m_controls) {
        if (control->GetID() == nID)
            return control;
    }
    return nullptr;
}

void CControlManager::RemoveControl(CControlBase* pControl) {
    // Removes repeated registrations too, since AddControl accepts them; a pointer left behind
    // would be routed to after the control is gone. The hover is cleared without a leave message
    // for the same reason.
    std::erase(m_controls, pControl);
    if (m_pHover == pControl)
        m_pHover = nullptr;
}

bool CControlManager::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (msg == WM_MOUSELEAVE && m_pHover != nullptr) {
        CControlBase* hover = m_pHover;
        // Cleared before the call, so a handler that causes another routed move does not make this
        // control receive a second leave.
        m_pHover = nullptr;
        hover->OnMouseMessage(WM_MOUSELEAVE, 0, 0);
        return false;
    }
    if (msg == WM_KILLFOCUS || msg == kCaptureChangedMessage) {
        // A release outside the window would never arrive: give the capture up now.
        if (g_pCaptureControl != nullptr && g_pCaptureControl->GetManager() == this)
            ReleaseLostCapture();
        return false;
    }
    if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST)
        return RouteMouse(msg, wParam, lParam, pResult);
    if (msg >= WM_KEYDOWN && msg <= WM_KEYLAST) {
        if (g_pFocusControl != nullptr && FindControl(g_pFocusControl->GetID()) != nullptr)
            return g_pFocusControl->OnKeyMessage(msg, wParam, lParam);
        return false;
    }
    return false;
}

bool CControlManager::RouteMouse(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The grab is checked before the capture is used: if the owner has lost it, the capture is
    // given up and this same message goes on to the normal hit test.
    if (g_pCaptureControl != nullptr) {
        widgets::ControlOwner* owner = OwnerOf(g_pCaptureControl);
        if (owner != nullptr && !owner->HoldsPointerGrab())
            ReleaseLostCapture();
    }
    if (g_pCaptureControl != nullptr) {
        // The capture control gets the message wherever the pointer is, and gets the raw lParam,
        // without the hit offset. Hover and focus stay as they are.
        if (!g_pCaptureControl->OnMouseMessage(msg, wParam, lParam))
            return false;
        if (pResult != nullptr)
            *pResult = 0;
        return true;
    }

    // Client point (93, 43) is tested as (100, 50).
    const CPoint pt = ControlHitPoint(lParam);
    const bool press = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
    // Set once a control lies under the point, even if it declines the message, so that a declined
    // press does not clear the focus below.
    bool hit = false;
    // Indexes, not iterators: a handler may show or hide controls, which routes a move again.
    for (std::size_t i = m_controls.size(); i-- > 0;) {
        // A handler may have shortened the list. With five controls, if the one at index 4 removes
        // three, indexes 3 and 2 are skipped and the walk resumes at 1.
        if (i >= m_controls.size())
            continue;
        CControlBase* control = m_controls[i];
        if (!control->IsEnabled() || !control->IsVisible() || !control->GetRect().PtInRect(pt))
            continue;
        hit = true;
        if (control != m_pHover)
            ChangeHover(control);
        if (press) {
            // Focus moves before the control sees the press and whether or not it accepts it. The
            // owner window takes the keyboard focus too, so that key messages arrive here.
            SetFocusControl(control);
            if (m_pOwner != nullptr)
                m_pOwner->TakeFocus();
        }
        if (control->OnMouseMessage(msg, wParam, lParam)) {
            if (pResult != nullptr)
                *pResult = 0;
            return true;
        }
    }
    if (!hit) {
        if (press)
            SetFocusControl(nullptr);
        if (m_pHover != nullptr)
            ChangeHover(nullptr);
    }
    return false;
}

void CControlManager::ChangeHover(CControlBase* pControl) {
    CControlBase* old = m_pHover;
    m_pHover = pControl;
    // The old control is told to leave before the new one is told it is hovered. Both messages
    // carry a zero lParam, so handlers must not read a position from them.
    if (old != nullptr)
        old->OnMouseMessage(WM_MOUSELEAVE, 0, 0);
    if (pControl != nullptr)
        pControl->OnMouseMessage(WM_MOUSEHOVER, 0, 0);
}

void CControlManager::ReleaseLostCapture() {
    CControlBase* control = g_pCaptureControl;
    // The capture is released before OnCaptureLost, so the control finds it gone when it drops its
    // press.
    ReleaseCaptureControl();
    if (control != nullptr)
        control->OnCaptureLost();
}

void CControlManager::DrawControls(CDC* pDC) {
    if (pDC == nullptr)
        return;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i]->IsVisible())
            m_controls[i]->Draw(pDC);
    }
}
