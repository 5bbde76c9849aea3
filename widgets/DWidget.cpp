/*
 * Passes mouse and key events through a tree of widgets and sends repaint requests back up it. A
 * mouse event is tested against the widget's rectangle, offered to the children in order by
 * Dispatch, and then reported to the parent. Keys skip the hit test and follow the focus child.
 * The pressed and hovered flags kept between calls turn raw presses, releases and moves into
 * clicks, enters and leaves.
 */
#include "widgets/DWidget.h"

#include <algorithm>

CDWidget::CDWidget(CDWidget* pParent) : m_pParent(pParent) {
    if (m_pParent != nullptr)
        m_pParent->m_children.push_back(this);
}

CDWidget::~CDWidget() {
    // The children are not deleted, so their parent pointers must be cut or they would later call
    // into a destroyed widget.
    for (CDWidget* child : m_children)
        child->m_pParent = nullptr;
    if (m_pParent != nullptr) {
        m_pParent->RemoveChild(this);
        // RemoveChild leaves m_pFocus alone; without this, DispatchKey would call the destroyed
        // widget.
        if (m_pParent->m_pFocus == this)
            m_pParent->m_pFocus = nullptr;
    }
}

void CDWidget::RemoveChild(CDWidget* child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end())
        m_children.erase(it);
}

void CDWidget::Invalidate(const CRect* sub) {
    if (m_pParent == nullptr)
        return;
    CRect rc = m_rect;
    if (sub != nullptr) {
        rc = *sub;
        // Turns local coordinates into the parent's: (0, 0, 10, 10) in a widget at (20, 30)
        // becomes (20, 30, 30, 40). Each level repeats this until a widget without a parent ends
        // the climb.
        rc.OffsetRect(m_rect.left, m_rect.top);
    }
    m_pParent->Invalidate(&rc);
}

void CDWidget::GetRect(CRect* out) const {
    if (out != nullptr)
        *out = m_rect;
}

void CDWidget::SetRect(const CRect& rc) {
    m_rect = rc;
}

void CDWidget::MoveTo(int x, int y) {
    // The far edges move first because they need the old left and top. Moving a widget from left
    // 10, right 60 to x = 30 gives right 80, so the width stays 50.
    m_rect.right -= m_rect.left - x;
    m_rect.bottom -= m_rect.top - y;
    m_rect.left = x;
    m_rect.top = y;
}

void CDWidget::SetSize(int cx, int cy) {
    m_rect.right = m_rect.left + cx;
    m_rect.bottom = m_rect.top + cy;
}

bool CDWidget::HitTest(int x, int y) const {
    return x >= m_rect.left && x <= m_rect.right && y >= m_rect.top && y <= m_rect.bottom;
}

bool CDWidget::NotifyParent(int code) {
    return m_pParent != nullptr && m_pParent->OnNotify(code, this);
}

bool CDWidget::Dispatch(MouseOp op, int x, int y, int code) {
    const int lx = x - m_rect.left;
    const int ly = y - m_rect.top;
    // Indexes: a handler may add or remove children.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        // The member pointer names a virtual method, so a child's override runs. The first child
        // to return true ends the search.
        if ((m_children[i]->*op)(lx, ly))
            return true;
    }
    return NotifyParent(code);
}

bool CDWidget::OnLButtonDown(int x, int y) {
    if (!HitTest(x, y))
        return false;
    // Set before the children are asked, so the press is remembered even when a child takes it.
    m_bLeftDown = true;
    return Dispatch(&CDWidget::OnLButtonDown, x, y, WN_LBUTTONDOWN);
}

bool CDWidget::OnLButtonUp(int x, int y) {
    bool handled = false;
    if (HitTest(x, y)) {
        if (m_bLeftDown) {
            m_bLeftDown = false;
            // The click goes to this widget's parent before the children see the release; they get
            // it only if the click is not taken.
            handled = OnClick(x, y);
        }
        if (!handled)
            handled = Dispatch(&CDWidget::OnLButtonUp, x, y, WN_LBUTTONUP);
    }
    if (!handled)
        m_bLeftDown = false;
    return handled;
}

bool CDWidget::OnLButtonDblClk(int x, int y) {
    if (!HitTest(x, y))
        return false;
    // The second press of a double click counts as a press, so its release can click again.
    m_bLeftDown = true;
    return Dispatch(&CDWidget::OnLButtonDblClk, x, y, WN_LBUTTONDBLCLK);
}

bool CDWidget::OnClick(int x, int y) {
    if (!HitTest(x, y))
        return false;
    return NotifyParent(WN_CLICK);
}

bool CDWidget::OnRButtonDown(int x, int y) {
    if (!HitTest(x, y))
        return false;
    m_bRightDown = true;
    return Dispatch(&CDWidget::OnRButtonDown, x, y, WN_RBUTTONDOWN);
}

bool CDWidget::OnRButtonUp(int x, int y) {
    if (!HitTest(x, y))
        return false;
    if (m_bRightDown) {
        m_bRightDown = false;
        // Unlike OnClick, a right click is offered to the children first. If nobody takes it, the
        // plain release is dispatched below.
        if (OnRClick(x, y))
            return true;
    }
    return Dispatch(&CDWidget::OnRButtonUp, x, y, WN_RBUTTONUP);
}

bool CDWidget::OnRClick(int x, int y) {
    if (!HitTest(x, y))
        return false;
    return Dispatch(&CDWidget::OnRClick, x, y, WN_RCLICK);
}

bool CDWidget::OnMouseMove(int x, int y) {
    // The hover flag decides the event: a move outside becomes one leave, the first move inside an
    // enter, and later ones stay moves.
    if (!HitTest(x, y))
        return m_bHover ? OnMouseLeave(x, y) : false;
    if (!m_bHover)
        return OnMouseEnter(x, y);
    return Dispatch(&CDWidget::OnMouseMove, x, y, WN_MOUSEMOVE);
}

bool CDWidget::OnMouseEnter(int x, int y) {
    if (!HitTest(x, y))
        return false;
    m_bHover = true;
    return Dispatch(&CDWidget::OnMouseEnter, x, y, WN_MOUSELEAVE);
}

bool CDWidget::OnMouseLeave(int x, int y) {
    if (!m_bHover)
        return false;
    m_bHover = false;
    // Children get a move, not a leave: a hovered child that the point has left then runs its own
    // OnMouseLeave.
    return Dispatch(&CDWidget::OnMouseMove, x, y, WN_MOUSELEAVE);
}

bool CDWidget::OnMouseWheel(int x, int y, short delta) {
    if (!HitTest(x, y))
        return false;
    const int lx = x - m_rect.left;
    const int ly = y - m_rect.top;
    // A loop of its own, because the extra delta argument does not fit MouseOp.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i]->OnMouseWheel(lx, ly, delta))
            return true;
    }
    return NotifyParent(WN_MOUSEWHEEL);
}

bool CDWidget::DispatchKey(KeyOp op, BYTE key, int code) {
    // The base handlers of the focus child notify this widget before returning false, so an
    // untaken key climbs one level at a time.
    if (m_pFocus != nullptr && (m_pFocus->*op)(key))
        return true;
    return NotifyParent(code);
}

bool CDWidget::OnKeyEvent1(BYTE key) {
    return DispatchKey(&CDWidget::OnKeyEvent1, key, WN_KEYEVENT1);
}

bool CDWidget::OnKeyEvent2(BYTE key) {
    if (DispatchKey(&CDWidget::OnKeyEvent2, key, WN_KEYEVENT1 + 1))
        return true;
    // The accelerator counts only when nobody took the key. With accelerator 65, an untaken key 65
    // runs OnKeyEvent3(65).
    return key == m_cbAccelerator && OnKeyEvent3(key);
}

bool CDWidget::OnKeyEvent3(BYTE key) {
    return DispatchKey(&CDWidget::OnKeyEvent3, key, WN_KEYEVENT1 + 2);
}

bool CDWidget::OnKeyEvent4(BYTE key) {
    return DispatchKey(&CDWidget::OnKeyEvent4, key, WN_KEYEVENT1 + 3);
}

bool CDWidget::OnKeyEvent5(BYTE key) {
    if (DispatchKey(&CDWidget::OnKeyEvent5, key, WN_KEYEVENT1 + 4))
        return true;
    return key == m_cbAccelerator && OnKeyEvent3(key);
}

bool CDWidget::OnKeyEvent6(BYTE key) {
    return DispatchKey(&CDWidget::OnKeyEvent6, key, WN_KEYEVENT1 + 5);
}
