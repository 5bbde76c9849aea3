#pragma once
// CControlManager: a container of windowless controls bound to one owner window. It routes the
// window's mouse messages to the control under the pointer (or the one holding the capture),
// keeps the hovered control, gives the keyboard focus on a press, and draws its controls in
// registration order. It does not own its controls.

#include <memory>
#include <vector>

#include "platform/windowing/Wnd.h"
#include "widgets/ControlBase.h"
#include "widgets/ControlOwner.h"

class CControlManager {
public:
    CControlManager() = default;
    // Detaches the controls still registered.
    ~CControlManager();
    CControlManager(const CControlManager&) = delete;
    CControlManager& operator=(const CControlManager&) = delete;

    // Binds the container to a live window; false (nothing kept) otherwise. A window that
    // implements widgets::ControlOwner (the table view) serves as the owner itself; any other is
    // served through WndControlOwner.
    bool SetHwnd(HWND hWnd);
    // Binds the container to an owner directly (no window); false for null.
    bool SetOwner(widgets::ControlOwner* pOwner);
    HWND GetHwnd() const { return m_hWnd; }
    widgets::ControlOwner* GetOwner() const { return m_pOwner; }

    // Appends to the registration order; false for null. No duplicate check.
    bool AddControl(CControlBase* pControl);
    // The first registered control with the id, else null.
    CControlBase* FindControl(UINT nID) const;
    // Routes one window message; true when a control handled it (*pResult is then 0 for a
    // mouse message and the window must not process the message further).
    bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Draws every visible control, first registered first (later ones lie on top).
    void DrawControls(CDC* pDC);
    // Repaints go through the owner's whole-view update; never switched off.
    bool UseViewUpdate() const { return m_bUseViewUpdate; }

    // The window message a host sends to a window losing the mouse capture.
    static constexpr UINT kCaptureChangedMessage = 0x0215;

    CControlBase* GetHoverControl() const { return m_pHover; }
    const std::vector<CControlBase*>& GetControls() const { return m_controls; }

private:
    friend class CControlBase;
    void RemoveControl(CControlBase* pControl);
    bool RouteMouse(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void ChangeHover(CControlBase* pControl);
    void ReleaseLostCapture();

    HWND m_hWnd = nullptr;
    widgets::ControlOwner* m_pOwner = nullptr;
    std::unique_ptr<widgets::ControlOwner> m_pWndOwner;
    bool m_bUseViewUpdate = true;
    std::vector<CControlBase*> m_controls;
    CControlBase* m_pHover = nullptr;
};

// The one focus control and the one capture control of the process (all containers).
// Replaces the focus control and repaints the old and the new one; returns true.
bool SetFocusControl(CControlBase* pControl);
CControlBase* GetFocusControl();
// Clears the focus control, without repaints, when it is pControl (a control being destroyed).
void ForgetFocusControl(const CControlBase* pControl);
// False for null (the capture is then unchanged). The control's owner grabs the pointer.
bool SetCaptureControl(CControlBase* pControl);
CControlBase* GetCaptureControl();
// Clears the capture control; its owner lets the pointer go.
void ReleaseCaptureControl();
