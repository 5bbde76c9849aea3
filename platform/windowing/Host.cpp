#include "platform/windowing/Host.h"

#include <cstdlib>

#include "platform/graphics/Surface.h"
#include "platform/windowing/HeadlessHost.h"
#include "platform/windowing/Messages.h"
#include "platform/windowing/Wnd.h"

namespace platform {

namespace {
Host* g_current = nullptr;

WPARAM ButtonBit(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return MK_LBUTTON;
        case MouseButton::Right:
            return MK_RBUTTON;
        case MouseButton::Middle:
            return 0x0010;  // MK_MBUTTON
    }
    return 0;
}

UINT DownMessage(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return WM_LBUTTONDOWN;
        case MouseButton::Right:
            return WM_RBUTTONDOWN;
        case MouseButton::Middle:
            return WM_MBUTTONDOWN;
    }
    return WM_LBUTTONDOWN;
}
}  // namespace

Host::Host(Clock& clock) : m_loop(clock), m_previous(g_current) {
    g_current = this;
    m_loop.SetPaintRequestHandler([this](CWnd& wnd) { OnPaintRequested(wnd); });
}

Host::~Host() {
    DestroyRemainingWindows();
    if (g_current == this)
        g_current = m_previous;
}

bool Host::CreateWindowSurface(const CWnd& /*wnd*/, CSize size, Surface& surface) {
    return surface.Create(size.cx, size.cy);
}

Host& Host::Current() {
    if (g_current != nullptr)
        return *g_current;
    // Code that creates windows before any host exists (tests of higher layers) gets a
    // headless one that lives as long as the process.
    // Never destroyed: windows of static objects may outlive any destruction order.
    static HeadlessHost* fallback = new HeadlessHost;
    return *fallback;
}

void Host::DestroyRemainingWindows() {
    for (CWnd* wnd : m_loop.LiveWindows()) {
        // A parent destroyed earlier in this pass took its children with it.
        if (m_loop.IsLive(wnd))
            wnd->DestroyWindow();
    }
}

CWnd* Host::SetFocus(CWnd* wnd) {
    CWnd* old = m_focus;
    if (old == wnd)
        return old;
    m_focus = wnd;
    if (old != nullptr && old->IsWindow()) {
        old->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(wnd), 0);
    }
    if (wnd != nullptr)
        wnd->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    OnFocusChanged(wnd);
    return old;
}

CWnd* Host::SetCapture(CWnd* wnd) {
    CWnd* old = m_capture;
    if (old == wnd)
        return old;
    m_capture = wnd;
    OnCaptureChanged(wnd);
    return old;
}

void Host::ForgetWindow(CWnd& wnd) {
    if (m_focus == &wnd)
        m_focus = nullptr;
    if (m_capture == &wnd)
        SetCapture(nullptr);
    if (m_mainWindow == &wnd)
        m_mainWindow = nullptr;
    if (m_hover == &wnd)
        m_hover = nullptr;
    if (m_lastPress && m_lastPress->wnd == &wnd)
        m_lastPress.reset();
}

CWnd* Host::Route(CWnd& wnd, CPoint& pt) {
    CPoint screen = pt;
    wnd.ClientToScreen(&screen);
    m_cursor = screen;
    if (m_capture == nullptr || m_capture == &wnd)
        return &wnd;
    pt = screen;
    m_capture->ScreenToClient(&pt);
    return m_capture;
}

void Host::Hover(CWnd& wnd, CPoint pt) {
    (void)pt;
    if (m_hover == &wnd)
        return;
    CWnd* old = m_hover;
    m_hover = &wnd;
    if (old != nullptr && old->IsWindow())
        old->SendMessage(WM_MOUSELEAVE, 0, 0);
}

WPARAM Host::ButtonState(WPARAM keys) const {
    return (keys & ~static_cast<WPARAM>(MK_LBUTTON | MK_RBUTTON | 0x0010)) | m_buttons;
}

void Host::MousePress(CWnd& wnd, MouseButton button, CPoint pt, WPARAM keys, std::uint64_t timeMs) {
    Hover(wnd, pt);
    CWnd* target = Route(wnd, pt);
    const CPoint screen = *m_cursor;
    const std::uint64_t now = timeMs == kNow ? m_loop.NowMs() : timeMs;
    m_buttons |= ButtonBit(button);

    UINT msg = DownMessage(button);
    // The second press of a double-click arrives as the double-click message in place of the
    // press; a third press starts over.
    if (m_lastPress && m_lastPress->wnd == target && m_lastPress->button == button &&
        !m_lastPress->wasDouble && now - m_lastPress->timeMs <= kDoubleClickMs &&
        std::abs(screen.x - m_lastPress->pt.x) <= kDoubleClickDistance &&
        std::abs(screen.y - m_lastPress->pt.y) <= kDoubleClickDistance) {
        msg += 2;  // WM_?BUTTONDBLCLK follows WM_?BUTTONUP
        m_lastPress->wasDouble = true;
    } else {
        m_lastPress = LastPress{target, button, screen, now, false};
    }
    target->SendMessage(msg, ButtonState(keys), MAKELPARAM(pt.x, pt.y));
}

void Host::MouseRelease(CWnd& wnd, MouseButton button, CPoint pt, WPARAM keys) {
    CWnd* target = Route(wnd, pt);
    m_buttons &= ~ButtonBit(button);
    target->SendMessage(DownMessage(button) + 1, ButtonState(keys), MAKELPARAM(pt.x, pt.y));
}

void Host::CancelPress(CWnd& wnd) {
    // Far enough outside any window, and still inside the signed 16-bit words of lParam.
    constexpr CPoint kOutside(-30000, -30000);
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if ((m_buttons & ButtonBit(button)) != 0)
            MouseRelease(wnd, button, kOutside);
    }
    if (m_capture != nullptr)
        SetCapture(nullptr);
}

void Host::MouseMove(CWnd& wnd, CPoint pt, WPARAM keys) {
    Hover(wnd, pt);
    CWnd* target = Route(wnd, pt);
    target->SendMessage(WM_MOUSEMOVE, ButtonState(keys), MAKELPARAM(pt.x, pt.y));
}

void Host::MouseWheel(CWnd& wnd, int delta, CPoint pt, WPARAM keys) {
    CWnd* target = Route(wnd, pt);
    // Client coordinates, unlike the screen coordinates of the familiar desktop message: the
    // containers hit-test the point as a client point.
    target->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(ButtonState(keys)), delta),
                        MAKELPARAM(pt.x, pt.y));
}

void Host::MouseLeave(CWnd& wnd) {
    if (m_hover != &wnd)
        return;
    m_hover = nullptr;
    // The pointer is outside our windows now: its last position inside must not pass for where
    // it is (a control shown meanwhile would take the hover it cannot lose).
    m_cursor.reset();
    wnd.SendMessage(WM_MOUSELEAVE, 0, 0);
}

void Host::Key(UINT msg, WPARAM vk) {
    CWnd* target = m_focus != nullptr ? m_focus : m_mainWindow;
    if (target == nullptr)
        return;
    const LPARAM flags = msg == WM_KEYUP ? static_cast<LPARAM>(0xC0000001u) : 1;
    target->SendMessage(msg, vk, flags);
}

}  // namespace platform
