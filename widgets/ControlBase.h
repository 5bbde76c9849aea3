#pragma once
// CControlBase: a windowless control of the table view. It knows its rectangle (back-buffer
// coordinates), whether it is visible and enabled, how to draw itself and how to react to the
// mouse. Controls are registered with one CControlManager, which routes the owner window's
// messages to them and draws them.

#include "platform/graphics/DC.h"
#include "platform/system/Types.h"
#include "platform/windowing/Messages.h"

class CControlManager;

// The kind given to the constructor; stored, not interpreted.
enum ControlKind {
    CK_STATIC = 0,
    CK_BUTTON = 1,
    CK_SCROLLBAR = 6,
    CK_CARDS = 7,
    CK_CUSTOM = 9,
};

class CControlBase {
public:
    explicit CControlBase(int nKind) : m_nKind(nKind) {}
    // Leaves its container and drops the focus and capture if it holds them.
    virtual ~CControlBase();
    CControlBase(const CControlBase&) = delete;
    CControlBase& operator=(const CControlBase&) = delete;

    // Asks the owner for a repaint (nothing without a container).
    virtual void Invalidate();
    virtual void SetRect(const CRect& rc, bool bRedraw);
    // The rectangle (x, y, x + cx, y + cy).
    virtual void SetRect(int x, int y, int cx, int cy, bool bRedraw);
    virtual CRect GetRect() const { return m_rcControl; }
    // Moves the top-left corner, keeping the size; no repaint.
    virtual void MoveTo(int x, int y);
    // Stores the flag (repaint on a change), then, when enabled, feeds the container a mouse
    // move at the pointer so that hover follows at once: on every call, changed or not.
    virtual void SetVisible(bool bVisible);
    virtual bool IsVisible() const { return m_bVisible; }
    // Stores the flag (repaint on a change while visible), then, when visible, the same
    // synthetic mouse move.
    virtual void Enable(bool bEnable);
    virtual bool IsEnabled() const { return m_bEnabled; }
    // A free state word; a change repaints a visible control.
    virtual void SetState(int nState);
    virtual int GetState() const { return m_nState; }
    // Return whether the message was handled; the base handles nothing.
    virtual bool OnKeyMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual bool OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // Draws into the owner's back buffer at the control's rectangle.
    virtual void Draw(CDC* pDC) = 0;
    // The container took the mouse capture away (the window lost the pointer grab or the
    // focus): forget a press in progress.
    virtual void OnCaptureLost() {}

    UINT GetID() const { return m_nID; }
    int GetKind() const { return m_nKind; }
    CControlManager* GetManager() const { return m_pManager; }

protected:
    // What every Create does: id, rectangle, visibility and container, then registration.
    // False (and nothing registered) for a null container.
    bool Register(CControlManager* pManager, UINT nID, const CRect& rc, bool bVisible);
    // The owner reports the control's action as WM_COMMAND(id, lParam).
    void SendCommand(LPARAM lParam) const;
    // Feeds the container a mouse move at the pointer's current client position.
    void FeedCursorMove();

    UINT m_nID = 0;
    int m_nKind;
    CRect m_rcControl;
    bool m_bVisible = false;
    bool m_bEnabled = true;
    int m_nState = 0;
    CControlManager* m_pManager = nullptr;

private:
    friend class CControlManager;
};

// A mouse point of lParam (client coordinates) moved by (+7, +7) into back-buffer coordinates,
// as the containers and buttons test it against control rectangles.
constexpr int kControlHitOffset = 7;
inline CPoint ControlHitPoint(LPARAM lParam) {
    return {GET_X_LPARAM(lParam) + kControlHitOffset, GET_Y_LPARAM(lParam) + kControlHitOffset};
}
