#pragma once
// The host under the window layer: the desktop host (GTK) for the program, the headless host for
// tests. A host owns the event loop and the process-wide window state (focus, capture, main
// window, last pointer position) and turns native input into window messages.
//
// One host is current at a time. Constructing a host makes it current and destroying it restores
// the previous one; with none constructed, a built-in headless host is used.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/system/Types.h"
#include "platform/windowing/EventLoop.h"

class CWnd;
class CSkinDialog;

namespace platform {

class Surface;
struct MessageBoxRequest;
struct OpenFileRequest;
struct FolderRequest;

// What a host keeps per window (native widgets and the like).
class WindowPeer {
public:
    virtual ~WindowPeer() = default;
};

enum class MouseButton { Left, Right, Middle };

class Host {
public:
    explicit Host(Clock& clock);
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    EventLoop& Loop() { return m_loop; }
    Clock& GetClock() const { return m_loop.GetClock(); }

    // Native side of the window life cycle (UI thread). The defaults do nothing.
    virtual void OnWindowCreated(CWnd& /*wnd*/) {}
    virtual void OnWindowDestroyed(CWnd& /*wnd*/) {}
    virtual void OnWindowShown(CWnd& /*wnd*/, int /*cmdShow*/) {}
    virtual void OnWindowMoved(CWnd& /*wnd*/) {}
    virtual void OnWindowTextChanged(CWnd& /*wnd*/) {}
    virtual void OnWindowEnabled(CWnd& /*wnd*/) {}
    virtual void OnFocusChanged(CWnd* /*wnd*/) {}
    virtual void OnCaptureChanged(CWnd* /*wnd*/) {}
    virtual void OnPaintRequested(CWnd& /*wnd*/) {}
    // The window's surface holds a new picture.
    virtual void OnWindowPainted(CWnd& /*wnd*/) {}
    // Gives wnd a new surface of that size (both sides above 0), cleared transparent, to paint
    // into and present. The default is an off-screen surface; a host whose screen can read pixels
    // where they lie (shared with the display server) hands out such a surface, saving a copy of
    // every frame. False (and the surface empty) when the pixels cannot be had.
    virtual bool CreateWindowSurface(const CWnd& wnd, CSize size, Surface& surface);
    // A dialog's controls exist (after its window); one control's state changed.
    virtual void OnDialogBuilt(CSkinDialog& /*dialog*/) {}
    virtual void OnDialogControlChanged(CSkinDialog& /*dialog*/, int /*id*/) {}
    virtual CSize ScreenSize() const = 0;
    // Maximising makes a top-level window fill this rectangle (screen coordinates).
    virtual CRect WorkArea() const { return {CPoint(0, 0), ScreenSize()}; }

    // The host's own dialogs (see HostDialogs.h).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    virtual std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) = 0;
    virtual std::optional<std::string> ChooseFolder(const FolderRequest& request) = 0;

    // Modal loops: RunModal returns once EndModal has been called for the same window.
    virtual void RunModal(CWnd& wnd) = 0;
    virtual void EndModal(CWnd& wnd) = 0;

    // Process-wide window state.
    CWnd* Focus() const { return m_focus; }
    CWnd* SetFocus(CWnd* wnd);
    CWnd* Capture() const { return m_capture; }
    CWnd* SetCapture(CWnd* wnd);
    CWnd* MainWindow() const { return m_mainWindow; }
    void SetMainWindow(CWnd* wnd) { m_mainWindow = wnd; }
    std::optional<CPoint> CursorScreenPos() const { return m_cursor; }
    // Forgets every reference to a window that is being destroyed.
    void ForgetWindow(CWnd& wnd);

    // Native input, turned into window messages. Points are in wnd's client coordinates.
    // While a window holds the capture, input for any other window goes to it instead.
    // timeMs is when the press happened, for the double-click test: the event's own time stamp
    // where the native side has one (any fixed origin), else the loop's clock.
    static constexpr std::uint64_t kNow = UINT64_MAX;
    void MousePress(CWnd& wnd,
                    MouseButton button,
                    CPoint pt,
                    WPARAM keys = 0,
                    std::uint64_t timeMs = kNow);
    void MouseRelease(CWnd& wnd, MouseButton button, CPoint pt, WPARAM keys = 0);
    void MouseMove(CWnd& wnd, CPoint pt, WPARAM keys = 0);
    // delta in WHEEL_DELTA units (120 per notch, positive away from the user).
    void MouseWheel(CWnd& wnd, int delta, CPoint pt, WPARAM keys = 0);
    // The pointer left wnd: WM_MOUSELEAVE, once; the pointer position is unknown until it
    // comes back.
    void MouseLeave(CWnd& wnd);
    // The press ends without its release (the native grab was broken, the window lost the
    // focus): every button held is released at a point far outside wnd, so the window holding
    // the capture sees its release elsewhere, and the capture is let go.
    void CancelPress(CWnd& wnd);
    bool AnyButtonDown() const { return m_buttons != 0; }
    // A key for the focus window, else the main window.
    void Key(UINT msg, WPARAM vk);

    // Double-click synthesis: a second press of the same button on the same window within this
    // time and distance becomes a double-click message.
    static constexpr std::uint64_t kDoubleClickMs = 500;
    static constexpr int kDoubleClickDistance = 4;

    static Host& Current();

protected:
    // Destroys the windows still open under this host; hosts call it first in their
    // destructors, so that no window outlives the host it was created under.
    void DestroyRemainingWindows();

private:
    CWnd* Route(CWnd& wnd, CPoint& pt);
    void Hover(CWnd& wnd, CPoint pt);
    WPARAM ButtonState(WPARAM keys) const;

    EventLoop m_loop;
    Host* m_previous;
    CWnd* m_focus = nullptr;
    CWnd* m_capture = nullptr;
    CWnd* m_mainWindow = nullptr;
    CWnd* m_hover = nullptr;
    std::optional<CPoint> m_cursor;  // screen coordinates
    unsigned m_buttons = 0;          // MK_LBUTTON / MK_RBUTTON bits held down

    struct LastPress {
        CWnd* wnd = nullptr;
        MouseButton button = MouseButton::Left;
        CPoint pt;  // screen coordinates
        std::uint64_t timeMs = 0;
        bool wasDouble = false;
    };
    std::optional<LastPress> m_lastPress;
};

}  // namespace platform
