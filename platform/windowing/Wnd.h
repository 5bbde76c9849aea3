#pragma once
// CWnd: a window of the host layer. A window is created as a child of another window or as a
// top-level window, has a client rectangle starting at (0,0), receives every message through one
// virtual WindowProc, and paints when the host's paint scheduler runs, never inside Invalidate().
//
// All members are for the UI thread, but PostMessage(), which any thread may call.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Surface.h"
#include "platform/system/Types.h"
#include "platform/windowing/EventLoop.h"
#include "platform/windowing/Messages.h"

class CWnd;
class CDC;

// The handle of a window is the window itself; IsWindow() tells a live one from a stale pointer.
using HWND = CWnd*;

namespace platform {
class Host;
class WindowPeer;
}  // namespace platform

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A child window at rect (in the parent's client coordinates), shown unless visible is false.
    // Sends WM_CREATE (a result of -1 fails the creation) and then WM_SIZE.
    bool CreateChild(CWnd* parent, const CRect& rect, bool visible = true);
    // A top-level window at rect (screen coordinates), created hidden; ShowWindow shows it. An
    // owner keeps the window above it and destroys it with itself.
    bool CreateTopLevel(const std::string& title, const CRect& rect, CWnd* owner = nullptr);
    // Sends WM_DESTROY, destroys the child windows, and forgets timers, posted messages and
    // pending paints. The C++ object stays and may be created again.
    bool DestroyWindow();

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd != nullptr; }
    static CWnd* FromHandle(HWND hwnd);

    bool IsChildWindow() const { return m_child; }
    // The parent of a child window, the owner of a top-level one.
    CWnd* GetParent() const { return m_parent; }
    // The top-level window this window lives in (itself for a top-level window).
    CWnd* GetTopLevelParent();

    // Geometry. A child's window rectangle is kept in its parent's client coordinates, a
    // top-level window's in screen coordinates; the client rectangle is (0,0,width,height).
    void GetClientRect(CRect* rect) const;
    CRect GetClientRect() const { return {0, 0, m_rect.Width(), m_rect.Height()}; }
    // The window rectangle in screen coordinates.
    void GetWindowRect(CRect* rect) const;
    CRect GetWindowRect() const;
    void ClientToScreen(CPoint* pt) const;
    void ScreenToClient(CPoint* pt) const;
    void ClientToScreen(CRect* rc) const;
    void ScreenToClient(CRect* rc) const;
    // Moves and sizes the window (parent client or screen coordinates as above); a change of
    // size sends WM_SIZE.
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const CRect& rect, bool repaint = true);
    bool SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    // Centres the window over `over`, else over its parent or owner, else over the screen.
    void CenterWindow(CWnd* over = nullptr);

    // Shows or hides the window; returns whether it was visible before.
    virtual bool ShowWindow(int cmdShow);
    // Visible, and so are the parents up to the top-level.
    bool IsWindowVisible() const;
    // The window's own visible flag, whatever its parents are: a child shown in a hidden
    // top-level appears with it.
    bool HasVisibleFlag() const { return m_visible; }
    bool IsZoomed() const { return m_zoomed; }
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const { return m_enabled; }

    virtual void SetWindowText(const std::string& text);
    std::string GetWindowText() const { return m_text; }
    void GetWindowText(std::string& text) const { text = m_text; }

    // Keyboard focus; the old focus window gets WM_KILLFOCUS, this one WM_SETFOCUS.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // Mouse capture: every mouse message goes to this window until ReleaseCapture(); the desktop
    // host grabs the pointer meanwhile, so a release outside the window still arrives.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Runs the window's WindowProc now and returns its result.
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message for the UI thread; any thread may call it. False when the window is gone.
    bool PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

    // A periodic timer delivering WM_TIMER (wParam = id); setting a running id restarts it.
    // Returns the id, 0 when the window does not exist.
    UINT SetTimer(UINT id, UINT elapseMs);
    // False when no such timer ran; harmless either way.
    bool KillTimer(UINT id);
    // Whether the timer runs, so a caller can start it without restarting it.
    bool HasTimer(UINT id) const;

    // Asks for a repaint of the whole client area. Calls coalesce: the window gets one WM_PAINT
    // when the host next runs its paints.
    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect* rect, bool erase = true);
    // Paints now if a repaint is pending.
    void UpdateWindow();

    // The mouse pointer in this window's client coordinates; far outside every window
    // (-32000, -32000) while the pointer position is not known.
    CPoint GetCursorClientPos() const;

    // Everything the window receives arrives here. WM_PAINT carries the window's canvas as a
    // CDC* in wParam (see platform::PaintDC); what it draws stays in the window's surface.
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);

    // For the hosts: the native side of this window, its serial in the event loop, the host.
    platform::WindowPeer* GetPeer() const { return m_peer; }
    void SetPeer(platform::WindowPeer* peer) { m_peer = peer; }
    platform::WindowSerial GetSerial() const { return m_serial.load(std::memory_order_acquire); }
    platform::Host* GetHost() const { return m_host; }
    // Called by a host when the user moved or resized a top-level window (screen coordinates).
    void OnNativeMoved(const CRect& rect);
    // Called by the paint scheduler: sends WM_PAINT with a canvas over the window's surface,
    // which is sized to the client area first (keeping its pixels when the size is unchanged).
    void PaintNow();
    // What the window last painted: the surface the hosts present and tests read back.
    const platform::Surface& GetSurface() const { return m_surface; }
    // The parts of the surface the last paint changed (client coordinates): the whole client
    // area unless the paint handler said less with SetPaintedArea. Hosts present only these.
    const std::vector<CRect>& GetPaintedArea() const { return m_painted; }
    // Called while handling WM_PAINT: the paint changed only these parts of the surface.
    void SetPaintedArea(std::vector<CRect> parts) { m_painted = std::move(parts); }
    // A window that draws nothing of its own (a frame its children cover) keeps no surface: its
    // WM_PAINT carries no canvas, and the hosts fill it with this colour where it shows.
    void SetPlainBackground(COLORREF color) { m_plainBackground = color; }
    std::optional<COLORREF> GetPlainBackground() const { return m_plainBackground; }

private:
    bool CreateCommon(const std::string& text, CWnd* parent, const CRect& rect, bool child);
    void ApplyRect(const CRect& rect);
    void RemoveChild(CWnd* child);
    void DestroyChildren();

    platform::Host* m_host = nullptr;
    // Read by PostMessage on any thread; published after m_host.
    std::atomic<platform::WindowSerial> m_serial{0};
    platform::WindowPeer* m_peer = nullptr;
    CWnd* m_parent = nullptr;
    CWnd* m_firstChild = nullptr;  // children as a singly linked list, newest first
    CWnd* m_nextSibling = nullptr;
    CRect m_rect;
    platform::Surface m_surface;
    std::vector<CRect> m_painted;
    std::optional<COLORREF> m_plainBackground;
    std::string m_text;
    bool m_child = false;
    bool m_visible = false;
    bool m_zoomed = false;
    bool m_enabled = true;
    bool m_destroying = false;
};

// The application's main window (null when none).
CWnd* AfxGetMainWnd();

// Handle forms of the window calls, as game code makes them.
bool IsWindow(HWND hwnd);
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
HWND SetFocus(HWND hwnd);
bool InvalidateRect(HWND hwnd, const CRect* rect, bool erase);
bool ScreenToClient(HWND hwnd, CPoint* pt);
bool ClientToScreen(HWND hwnd, CPoint* pt);
// The pointer in screen coordinates; false (and far outside) while it is not known.
bool GetCursorPos(CPoint* pt);
bool ReleaseCapture();
HWND GetCapture();
int GetSystemMetrics(int index);
// Milliseconds of the current host's clock as a wrapping 32-bit count (virtual time under the
// headless host).
DWORD GetTickCount();

namespace platform {
// Makes wnd the application's main window; it stops being it when it is destroyed.
void SetMainWindow(CWnd* wnd);
// The canvas carried by WM_PAINT.
inline CDC* PaintDC(WPARAM wParam) {
    return reinterpret_cast<CDC*>(wParam);
}
constexpr CPoint kCursorUnknown{-32000, -32000};
}  // namespace platform
