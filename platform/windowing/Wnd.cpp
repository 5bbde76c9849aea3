/*
 * Keeps a window's rectangle, text, flags and place in the window tree, and tells the platform
 * host of changes, while posted messages, timers and paint requests go through the host's event
 * loop under the window's serial. Both creation calls end in CreateCommon, which registers the
 * window before its first message; DestroyWindow undoes this and leaves the object ready for
 * another creation. Program changes to the geometry pass through ApplyRect, the user's through
 * OnNativeMoved. Invalidate just files a request, and PaintNow does the drawing.
 */
#include "platform/windowing/Wnd.h"

#include "platform/graphics/RasterDC.h"
#include "platform/windowing/Host.h"

using platform::Host;

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // The derived part is gone by now, so WM_DESTROY reaches only this class; derived windows
    // that need their handler destroy themselves first.
    DestroyWindow();
}

bool CWnd::CreateChild(CWnd* parent, const CRect& rect, bool visible) {
    if (parent == nullptr || !parent->IsWindow())
        return false;
    m_visible = visible;
    return CreateCommon("", parent, rect, true);
}

bool CWnd::CreateTopLevel(const std::string& title, const CRect& rect, CWnd* owner) {
    // A dead owner is dropped and the window is still created, unlike CreateChild, which fails
    // without a live parent.
    if (owner != nullptr && !owner->IsWindow())
        owner = nullptr;
    m_visible = false;
    return CreateCommon(title, owner, rect, false);
}

bool CWnd::CreateCommon(const std::string& text, CWnd* parent, const CRect& rect, bool child) {
    if (IsWindow())
        return false;
    m_host = &Host::Current();
    m_parent = parent;
    m_child = child;
    m_rect = rect;
    m_rect.NormalizeRect();
    m_text = text;
    m_zoomed = false;
    m_enabled = true;
    // The release store comes after m_host is set, so a thread that loads a nonzero serial in
    // PostMessage also sees the host.
    m_serial.store(m_host->Loop().Register(*this), std::memory_order_release);
    // SendMessage returns 0 while m_hWnd is null, so it must be set before WM_CREATE goes out, or
    // the handler would not run.
    m_hWnd = this;
    if (parent != nullptr) {
        m_nextSibling = parent->m_firstChild;
        parent->m_firstChild = this;
    }
    m_host->OnWindowCreated(*this);
    // The window is already registered and linked here, so its handler can set timers and create
    // children; a refusal therefore takes the full DestroyWindow path, WM_DESTROY included.
    if (SendMessage(WM_CREATE, 0, 0) == -1) {
        DestroyWindow();
        return false;
    }
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(m_rect.Width(), m_rect.Height()));
    if (m_visible)
        Invalidate();
    return true;
}

bool CWnd::DestroyWindow() {
    if (!IsWindow() || m_destroying)
        return false;
    // Set before WM_DESTROY so that a handler calling DestroyWindow again gets false instead of
    // recursing. m_hWnd stays set until the children are gone, so the handler can still use the
    // window.
    m_destroying = true;
    SendMessage(WM_DESTROY, 0, 0);
    // Children, and owned top-level windows (popups), go with their parent.
    DestroyChildren();
    m_host->OnWindowDestroyed(*this);
    m_host->ForgetWindow(*this);
    m_host->Loop().Unregister(m_serial);
    if (m_parent != nullptr)
        m_parent->RemoveChild(this);
    m_parent = nullptr;
    m_nextSibling = nullptr;
    m_hWnd = nullptr;
    m_serial.store(0, std::memory_order_release);
    m_peer = nullptr;
    m_surface.Destroy();
    m_visible = false;
    m_destroying = false;
    return true;
}

void CWnd::DestroyChildren() {
    while (m_firstChild != nullptr) {
        CWnd* child = m_firstChild;
        // A child refuses when it is already being destroyed, for instance when its own WM_DESTROY
        // handler destroys this parent. Without the unlink below, the loop would then meet the
        // same child forever.
        child->DestroyWindow();
        // DestroyWindow unlinks the child; guard against a child that refused.
        if (m_firstChild == child)
            RemoveChild(child);
    }
}

void CWnd::RemoveChild(CWnd* child) {
    // Walks the links rather than the windows, so removing the first child needs no special case.
    // A child that is not in the list leaves it unchanged.
    for (CWnd** link = &m_firstChild; *link != nullptr; link = &(*link)->m_nextSibling) {
        if (*link == child) {
            *link = child->m_nextSibling;
            child->m_nextSibling = nullptr;
            return;
        }
    }
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    return ::IsWindow(hwnd) ? hwnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() {
    CWnd* wnd = this;
    while (wnd->m_child && wnd->m_parent != nullptr)
        wnd = wnd->m_parent;
    return wnd;
}

void CWnd::GetClientRect(CRect* rect) const {
    if (rect != nullptr)
        *rect = GetClientRect();
}

CRect CWnd::GetWindowRect() const {
    CRect rc = m_rect;
    // ClientToScreen calls GetWindowRect on the parent, so the offsets add up through nested
    // children until a top-level window. A child at (10, 20) in a top-level window at (100, 50)
    // comes out at (110, 70).
    if (m_child && m_parent != nullptr)
        m_parent->ClientToScreen(&rc);
    return rc;
}

void CWnd::GetWindowRect(CRect* rect) const {
    if (rect != nullptr)
        *rect = GetWindowRect();
}

void CWnd::ClientToScreen(CPoint* pt) const {
    if (pt == nullptr)
        return;
    const CRect rc = GetWindowRect();
    pt->Offset(rc.left, rc.top);
}

void CWnd::ScreenToClient(CPoint* pt) const {
    if (pt == nullptr)
        return;
    const CRect rc = GetWindowRect();
    pt->Offset(-rc.left, -rc.top);
}

void CWnd::ClientToScreen(CRect* rc) const {
    if (rc == nullptr)
        return;
    const CRect win = GetWindowRect();
    rc->OffsetRect(win.left, win.top);
}

void CWnd::ScreenToClient(CRect* rc) const {
    if (rc == nullptr)
        return;
    const CRect win = GetWindowRect();
    rc->OffsetRect(-win.left, -win.top);
}

void CWnd::ApplyRect(const CRect& rect) {
    CRect next = rect;
    next.NormalizeRect();
    const bool resized = next.Size() != m_rect.Size();
    const bool moved = !(next == m_rect);
    m_rect = next;
    if (!IsWindow())
        return;
    if (moved)
        m_host->OnWindowMoved(*this);
    if (resized)
        SendMessage(WM_SIZE, m_zoomed ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(m_rect.Width(), m_rect.Height()));
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint) {
    ApplyRect({x, y, x + width, y + height});
    if (repaint)
        Invalidate();
}

void CWnd::MoveWindow(const CRect& rect, bool repaint) {
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

bool CWnd::SetWindowPos(const CWnd* /*insertAfter*/, int x, int y, int cx, int cy, UINT flags) {
    if (!IsWindow())
        return false;
    CRect rc = m_rect;
    if ((flags & SWP_NOMOVE) == 0)
        rc.MoveToXY(x, y);
    if ((flags & SWP_NOSIZE) == 0) {
        // The size is measured from the corner set above, so the move has to come first: (10, 10,
        // 110, 60) moved to (50, 40) with size 200 x 100 becomes (50, 40, 250, 140).
        rc.right = rc.left + cx;
        rc.bottom = rc.top + cy;
    }
    ApplyRect(rc);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return true;
}

void CWnd::CenterWindow(CWnd* over) {
    if (!IsWindow())
        return;
    if (over == nullptr || !over->IsWindow())
        over = m_parent;
    CRect area = over != nullptr ? over->GetWindowRect() : m_host->WorkArea();
    CRect rc = GetWindowRect();
    // Half the spare space goes before the window: a 200 x 100 window over an 800 x 600 area at
    // (0, 0) lands at (300, 250).
    CPoint topLeft(area.left + (area.Width() - rc.Width()) / 2,
                   area.top + (area.Height() - rc.Height()) / 2);
    if (m_child && m_parent != nullptr)
        m_parent->ScreenToClient(&topLeft);
    ApplyRect({topLeft, rc.Size()});
}

bool CWnd::ShowWindow(int cmdShow) {
    const bool wasVisible = m_visible;
    if (!IsWindow())
        return wasVisible;
    m_visible = cmdShow != SW_HIDE;
    if (cmdShow == SW_SHOWMAXIMIZED && !m_child) {
        // Set before ApplyRect, which picks SIZE_MAXIMIZED from this flag for its WM_SIZE.
        m_zoomed = true;
        ApplyRect(m_host->WorkArea());
    } else if (cmdShow == SW_RESTORE || cmdShow == SW_SHOWNORMAL) {
        m_zoomed = false;
    }
    m_host->OnWindowShown(*this, cmdShow);
    if (m_visible && !wasVisible)
        Invalidate();
    return wasVisible;
}

bool CWnd::IsWindowVisible() const {
    // The walk ends at the first top-level window, so a hidden owner does not make its popup count
    // as hidden.
    for (const CWnd* wnd = this; wnd != nullptr; wnd = wnd->m_child ? wnd->m_parent : nullptr) {
        if (!wnd->IsWindow() || !wnd->m_visible)
            return false;
    }
    return true;
}

bool CWnd::EnableWindow(bool enable) {
    const bool wasDisabled = !m_enabled;
    if (m_enabled != enable) {
        m_enabled = enable;
        if (IsWindow())
            m_host->OnWindowEnabled(*this);
    }
    return wasDisabled;
}

void CWnd::SetWindowText(const std::string& text) {
    m_text = text;
    if (IsWindow())
        m_host->OnWindowTextChanged(*this);
}

CWnd* CWnd::SetFocus() {
    if (!IsWindow())
        return Host::Current().Focus();
    return m_host->SetFocus(this);
}

CWnd* CWnd::GetFocus() {
    return Host::Current().Focus();
}

CWnd* CWnd::SetCapture() {
    if (!IsWindow())
        return Host::Current().Capture();
    return m_host->SetCapture(this);
}

CWnd* CWnd::GetCapture() {
    return Host::Current().Capture();
}

LRESULT CWnd::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow())
        return 0;
    return WindowProc(msg, wParam, lParam);
}

bool CWnd::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The serial is read once: a post racing with destruction either lands before the window is
    // unregistered (and is dropped at dispatch) or fails here.
    const platform::WindowSerial serial = m_serial.load(std::memory_order_acquire);
    Host* host = m_host;
    if (serial == 0 || host == nullptr)
        return false;
    return host->Loop().Post(serial, msg, wParam, lParam);
}

UINT CWnd::SetTimer(UINT id, UINT elapseMs) {
    if (!IsWindow())
        return 0;
    m_host->Loop().SetTimer(m_serial, id, elapseMs);
    return id;
}

bool CWnd::KillTimer(UINT id) {
    if (!IsWindow())
        return false;
    return m_host->Loop().KillTimer(m_serial, id);
}

bool CWnd::HasTimer(UINT id) const {
    return IsWindow() && m_host->Loop().HasTimer(m_serial, id);
}

void CWnd::Invalidate(bool /*erase*/) {
    if (IsWindow())
        m_host->Loop().RequestPaint(m_serial);
}

void CWnd::InvalidateRect(const CRect* /*rect*/, bool erase) {
    // The whole client area is repainted: the views recompose everything anyway.
    Invalidate(erase);
}

void CWnd::UpdateWindow() {
    if (IsWindow())
        m_host->Loop().RunPaint(m_serial);
}

CPoint CWnd::GetCursorClientPos() const {
    if (!IsWindow())
        return platform::kCursorUnknown;
    const auto screen = m_host->CursorScreenPos();
    if (!screen)
        return platform::kCursorUnknown;
    CPoint pt = *screen;
    ScreenToClient(&pt);
    return pt;
}

void CWnd::OnNativeMoved(const CRect& rect) {
    CRect local = rect;
    if (m_child && m_parent != nullptr)
        m_parent->ScreenToClient(&local);
    // The host is not told, as it reported the move itself; a rectangle equal to the stored one
    // ends here without another WM_SIZE.
    if (local == m_rect)
        return;
    const bool resized = local.Size() != m_rect.Size();
    m_rect = local;
    if (resized) {
        SendMessage(WM_SIZE, m_zoomed ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(m_rect.Width(), m_rect.Height()));
        Invalidate();
    }
}

void CWnd::PaintNow() {
    if (!IsWindow())
        return;
    const CSize size = m_rect.Size();
    if (m_plainBackground) {
        m_surface.Destroy();
    } else if (m_surface.Size() != size) {
        m_surface.Destroy();
        if (size.cx > 0 && size.cy > 0)
            m_host->CreateWindowSurface(*this, size, m_surface);
    }
    // Filled in before WM_PAINT so that a handler's SetPaintedArea replaces it; set afterwards, it
    // would discard the smaller area.
    m_painted.assign(1, CRect(CPoint(0, 0), size));
    // Without a surface, as with a plain background or an empty client area, WM_PAINT goes out
    // with a null canvas, which handlers have to expect.
    if (m_surface.IsNull()) {
        SendMessage(WM_PAINT, 0, 0);
    } else {
        m_surface.WaitForReaders();
        platform::RasterDC dc(m_surface);
        // PaintDC casts wParam straight back to CDC*, so the pointer must be converted to CDC*
        // before it becomes an integer.
        SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)), 0);
    }
    // The handler may have destroyed the window, and then the host has nothing to present.
    if (IsWindow())
        m_host->OnWindowPainted(*this);
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(msg, wParam, lParam);
}

// Overrides have to pass WM_CLOSE on to here if closing is to destroy the window. The 0 returned
// for other messages lets WM_CREATE succeed.
LRESULT CWnd::DefWindowProc(UINT msg, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (msg == WM_CLOSE)
        DestroyWindow();
    return 0;
}

CWnd* AfxGetMainWnd() {
    return Host::Current().MainWindow();
}

namespace platform {
void SetMainWindow(CWnd* wnd) {
    Host::Current().SetMainWindow(wnd);
}
}  // namespace platform

bool IsWindow(HWND hwnd) {
    // Asks the current host's loop about the pointer, while the member IsWindow reads the object
    // itself and so needs one that still exists.
    return hwnd != nullptr && Host::Current().Loop().IsLive(hwnd);
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return IsWindow(hwnd) ? hwnd->SendMessage(msg, wParam, lParam) : 0;
}

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return IsWindow(hwnd) && hwnd->PostMessage(msg, wParam, lParam);
}

HWND SetFocus(HWND hwnd) {
    if (!IsWindow(hwnd))
        return nullptr;
    return hwnd->SetFocus();
}

bool InvalidateRect(HWND hwnd, const CRect* rect, bool erase) {
    if (!IsWindow(hwnd))
        return false;
    hwnd->InvalidateRect(rect, erase);
    return true;
}

bool ScreenToClient(HWND hwnd, CPoint* pt) {
    if (!IsWindow(hwnd) || pt == nullptr)
        return false;
    hwnd->ScreenToClient(pt);
    return true;
}

bool ClientToScreen(HWND hwnd, CPoint* pt) {
    if (!IsWindow(hwnd) || pt == nullptr)
        return false;
    hwnd->ClientToScreen(pt);
    return true;
}

bool GetCursorPos(CPoint* pt) {
    const auto screen = Host::Current().CursorScreenPos();
    if (pt != nullptr)
        *pt = screen.value_or(platform::kCursorUnknown);
    return screen.has_value();
}

bool ReleaseCapture() {
    Host::Current().SetCapture(nullptr);
    return true;
}

HWND GetCapture() {
    return Host::Current().Capture();
}

int GetSystemMetrics(int index) {
    const CSize screen = Host::Current().ScreenSize();
    switch (index) {
        case SM_CXSCREEN:
            return screen.cx;
        case SM_CYSCREEN:
            return screen.cy;
        default:
            return 0;
    }
}

DWORD GetTickCount() {
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days. Unsigned
    // subtraction still gives the elapsed time across the wrap: from 0xFFFFFFF0 to 0x10 is 0x20,
    // or 32 ms.
    return static_cast<DWORD>(Host::Current().GetClock().NowMs());
}
