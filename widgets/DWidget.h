#pragma once
// CDWidget: a node of a small windowless widget tree. Each widget has a rectangle in its
// parent's coordinates, ordered children and at most one focus child. Mouse events enter at the
// root, go down to the children in local coordinates, and an event no child takes is reported
// to the parent with OnNotify(code, sender). Children are not owned: a child leaves its parent
// when destroyed, and a parent detaches its children when it is destroyed.

#include <vector>

#include "platform/system/Types.h"

// Codes passed to OnNotify.
enum WidgetNotify {
    WN_LBUTTONDOWN = 0,
    WN_LBUTTONUP = 1,
    WN_CLICK = 2,
    WN_LBUTTONDBLCLK = 3,
    WN_RBUTTONDOWN = 4,
    WN_RBUTTONUP = 5,
    WN_RCLICK = 6,
    WN_MOUSEMOVE = 7,
    WN_MOUSEENTER = 8,  // never sent: entering reports WN_MOUSELEAVE, as leaving does
    WN_MOUSELEAVE = 9,
    WN_MOUSEWHEEL = 10,
    WN_KEYEVENT1 = 11,  // 11 to 16: OnKeyEvent1 to OnKeyEvent6
};

class CDWidget {
public:
    // A given parent gets this widget appended to its children; without one, a root.
    explicit CDWidget(CDWidget* pParent = nullptr);
    virtual ~CDWidget();
    CDWidget(const CDWidget&) = delete;
    CDWidget& operator=(const CDWidget&) = delete;

    // Asks the parent to repaint this widget's rectangle, or sub (local coordinates).
    virtual void Invalidate(const CRect* sub = nullptr);
    virtual void GetRect(CRect* out) const;
    virtual void SetRect(const CRect& rc);
    virtual void MoveTo(int x, int y);
    virtual void MoveTo(CPoint pt) { MoveTo(pt.x, pt.y); }
    virtual void SetSize(int cx, int cy);
    virtual void SetSize(CSize size) { SetSize(size.cx, size.cy); }

    // Mouse events at (x, y) in the parent's coordinates; each returns whether it was taken.
    virtual bool OnLButtonDown(int x, int y);
    virtual bool OnLButtonUp(int x, int y);
    virtual bool OnLButtonDblClk(int x, int y);
    virtual bool OnClick(int x, int y);
    virtual bool OnRButtonDown(int x, int y);
    virtual bool OnRButtonUp(int x, int y);
    virtual bool OnRClick(int x, int y);
    virtual bool OnMouseMove(int x, int y);
    virtual bool OnMouseEnter(int x, int y);
    virtual bool OnMouseLeave(int x, int y);
    virtual bool OnMouseWheel(int x, int y, short delta);
    // Key events: the focus child first, then the parent is notified (codes 11 to 16).
    virtual bool OnKeyEvent1(BYTE key);
    virtual bool OnKeyEvent2(BYTE key);
    virtual bool OnKeyEvent3(BYTE key);
    virtual bool OnKeyEvent4(BYTE key);
    virtual bool OnKeyEvent5(BYTE key);
    virtual bool OnKeyEvent6(BYTE key);
    // An event of a child that nobody below took.
    virtual bool OnNotify(int code, CDWidget* sender) = 0;
    // The point lies in the rectangle, all four edges included.
    virtual bool HitTest(int x, int y) const;

    // Removes the first occurrence from the children.
    void RemoveChild(CDWidget* child);

    CDWidget* GetParent() const { return m_pParent; }
    const std::vector<CDWidget*>& GetChildren() const { return m_children; }
    CDWidget* GetFocusChild() const { return m_pFocus; }
    void SetFocusChild(CDWidget* child) { m_pFocus = child; }
    BYTE GetAccelerator() const { return m_cbAccelerator; }
    void SetAccelerator(BYTE key) { m_cbAccelerator = key; }
    bool IsLeftDown() const { return m_bLeftDown; }
    bool IsRightDown() const { return m_bRightDown; }
    bool IsHovered() const { return m_bHover; }

protected:
    using MouseOp = bool (CDWidget::*)(int, int);
    using KeyOp = bool (CDWidget::*)(BYTE);
    // The children in order at the local point, then the parent's OnNotify(code).
    bool Dispatch(MouseOp op, int x, int y, int code);
    bool DispatchKey(KeyOp op, BYTE key, int code);
    bool NotifyParent(int code);

    CDWidget* m_pParent = nullptr;
    std::vector<CDWidget*> m_children;
    CDWidget* m_pFocus = nullptr;
    CRect m_rect;
    bool m_bLeftDown = false;
    bool m_bRightDown = false;
    bool m_bHover = false;
    BYTE m_cbAccelerator = 0;
};
