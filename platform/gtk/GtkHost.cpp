/*
 * Hosts the portable windows on GTK 3: a window gets a peer holding its widgets, whose signals
 * become mouse, key and control calls on the host, the window or the dialog. In the other
 * direction the On... methods carry window and dialog changes over to the widgets. A GLib source
 * runs the event loop's posts and timers, so they go on inside nested loops as well. Paint
 * requests wait for the frame clock, the paint queues the changed areas, and Draw copies the
 * window's surface to the screen. Peers are handed to GTK as bare pointers, so OnWindowDestroyed
 * detaches the handlers before it frees one.
 */
#include "platform/gtk/GtkHost.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/graphics/Surface.h"
#include "platform/windowing/HostDialogs.h"
#include "platform/windowing/SkinDialog.h"
#include "platform/windowing/Wnd.h"

namespace platform {

namespace {

// The GLib source through which the main context runs the event loop's posts and timers.
struct LoopSource {
    // Must stay the first member: g_source_new allocates the whole struct but returns a GSource
    // pointer, and the callbacks cast that back to LoopSource.
    GSource base;
    GtkHost* host;
};

// A pointer position of an event, in whole pixels of the window.
CPoint EventPoint(double x, double y) {
    // Floor, not a plain cast: during a grab a position can be negative, and -0.5 must become -1,
    // outside the window, where a cast would give 0, inside it.
    return CPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// Carries the modifiers alone; the mouse buttons held down are not in the result.
WPARAM KeyFlags(guint state) {
    WPARAM keys = 0;
    if (state & GDK_SHIFT_MASK)
        keys |= MK_SHIFT;
    if (state & GDK_CONTROL_MASK)
        keys |= MK_CONTROL;
    return keys;
}

// Maps a GDK key to its Windows code, or 0 for a key the windows are not told about. Both cases of
// a letter give the capital's code: GDK_KEY_c and GDK_KEY_C are each 'A' + 2, or 'C'. The range
// tests rely on the GDK values and the VK_F codes being consecutive, so F5 is VK_F1 + 4.
WPARAM VirtualKey(guint keyval) {
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z)
        return 'A' + (keyval - GDK_KEY_a);
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z)
        return 'A' + (keyval - GDK_KEY_A);
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)
        return '0' + (keyval - GDK_KEY_0);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12)
        return VK_F1 + (keyval - GDK_KEY_F1);
    switch (keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
            return VK_RETURN;
        case GDK_KEY_Escape:
            return VK_ESCAPE;
        case GDK_KEY_BackSpace:
            return VK_BACK;
        case GDK_KEY_Tab:
            return VK_TAB;
        case GDK_KEY_space:
            return VK_SPACE;
        case GDK_KEY_Left:
            return VK_LEFT;
        case GDK_KEY_Up:
            return VK_UP;
        case GDK_KEY_Right:
            return VK_RIGHT;
        case GDK_KEY_Down:
            return VK_DOWN;
        case GDK_KEY_Page_Up:
            return VK_PRIOR;
        case GDK_KEY_Page_Down:
            return VK_NEXT;
        case GDK_KEY_Home:
            return VK_HOME;
        case GDK_KEY_End:
            return VK_END;
        case GDK_KEY_Delete:
            return VK_DELETE;
        case GDK_KEY_Shift_L:
        case GDK_KEY_Shift_R:
            return VK_SHIFT;
        case GDK_KEY_Control_L:
        case GDK_KEY_Control_R:
            return VK_CONTROL;
        case GDK_KEY_Alt_L:
        case GDK_KEY_Alt_R:
            return VK_MENU;
        default:
            return 0;
    }
}

// A display need not name a primary monitor, so the first one stands in. The result is still null
// without a display or without monitors, and callers must check it.
GdkMonitor* PrimaryMonitor() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr)
        return nullptr;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    return monitor != nullptr ? monitor : gdk_display_get_monitor(display, 0);
}

GtkWindow* AsWindow(GtkWidget* w) {
    return w != nullptr ? GTK_WINDOW(w) : nullptr;
}

// Runs a file chooser to its end and destroys it: the chosen path, or nothing when cancelled.
std::optional<std::string> RunFileChooser(GtkWidget* dialog) {
    // The path is read before the dialog is destroyed, and copied, since GTK's string has to be
    // freed here. An accepted choice with no local path has a null name and counts as nothing
    // chosen.
    std::optional<std::string> result;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
            result = name;
            g_free(name);
        }
    }
    gtk_widget_destroy(dialog);
    return result;
}

}  // namespace

// One control widget of a realised dialog, as its signals see it.
struct ControlLink {
    // The peer and the control's position, which is the same in the dialog's Controls(), in
    // peer->controls and in peer->links. GTK keeps the address of this struct as signal data, so
    // each link has its own allocation and stays put when the vector grows.
    GtkPeer* peer;
    std::size_t index;
};

// The GTK side of one window, owned by the host's m_peers. The window and the signal handlers hold
// bare pointers to it, so it must not be freed while a handler or a tick callback is still
// connected. A child window has a null toplevel; its container sits inside its parent's container.
struct GtkPeer : WindowPeer {
    GtkHost* host = nullptr;
    CWnd* wnd = nullptr;
    GtkWidget* toplevel = nullptr;   // the GtkWindow of a top-level window
    GtkWidget* container = nullptr;  // GtkFixed: the drawing area, child windows, controls
    GtkWidget* area = nullptr;
    std::vector<GtkWidget*> controls;  // by index of CSkinDialog::Controls(); null for none
    std::vector<std::unique_ptr<ControlLink>> links;
    std::map<int, GtkWidget*> radioNone;  // per radio group: a hidden member holding "none"
    bool syncing = false;                 // widgets are being set from the dialog's state
    guint tick = 0;                       // a paint waiting for the next frame
};

// The C callbacks of GTK, with access to the host.
struct GtkCallbacks {
    // Called before the main context sleeps. TRUE means there is work now; otherwise the timeout
    // limits the sleep in milliseconds, with -1 for no limit.
    static gboolean Prepare(GSource* source, gint* timeout) {
        EventLoop& loop = reinterpret_cast<LoopSource*>(source)->host->Loop();
        *timeout = -1;
        if (loop.HasPosted()) {
            *timeout = 0;
            return TRUE;
        }
        const auto due = loop.NextTimerDue();
        if (!due)
            return FALSE;
        // A timer due at 1500 when the clock says 1200 gives a sleep of 300. The subtraction is
        // unsigned, so timers already due must be dealt with first; the result is capped to fit a
        // gint.
        const std::uint64_t now = loop.NowMs();
        if (*due <= now) {
            *timeout = 0;
            return TRUE;
        }
        *timeout = static_cast<gint>(std::min<std::uint64_t>(*due - now, INT_MAX));
        return FALSE;
    }
    // Asked again after the sleep, because a post may have come in or a timer fallen due
    // meanwhile.
    static gboolean Check(GSource* source) {
        EventLoop& loop = reinterpret_cast<LoopSource*>(source)->host->Loop();
        const auto due = loop.NextTimerDue();
        return loop.HasPosted() || (due && *due <= loop.NowMs());
    }
    static gboolean Dispatch(GSource* source, GSourceFunc, gpointer) {
        EventLoop& loop = reinterpret_cast<LoopSource*>(source)->host->Loop();
        // A bounded batch, so that a window posting to itself cannot starve input and drawing.
        loop.DispatchPosted(256);
        // Timers get their turn after each batch, even when posts are left over; those make
        // Prepare report work again at the next turn of the loop.
        loop.FireDueTimers();
        return G_SOURCE_CONTINUE;
    }

    // Presents the window, painting first if needed. GTK calls it for an exposed area as well as
    // for areas the host queued itself.
    static gboolean Draw(GtkWidget*, cairo_t* cr, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        CWnd& wnd = *peer->wnd;
        const std::optional<COLORREF> plain = wnd.GetPlainBackground();
        // The surface no longer matches the client area, as after a resize. This must be worked
        // out before RunPaint, which may put it right.
        const bool stale = !plain && wnd.GetSurface().Size() != wnd.GetClientRect().Size();
        // A paint run here is presented by this draw: it must not queue another one.
        peer->host->m_presenting = &wnd;
        // RunPaint comes first, so a pending paint is used up here. PaintNow is for the case where
        // nothing was run although the surface has the wrong size.
        if (!peer->host->Loop().RunPaint(wnd.GetSerial()) && stale)
            wnd.PaintNow();
        peer->host->m_presenting = nullptr;
        if (plain) {
            // Filled by the X server: no pixels of ours to upload.
            cairo_set_source_rgb(cr, GetRValue(*plain) / 255.0, GetGValue(*plain) / 255.0,
                                 GetBValue(*plain) / 255.0);
            cairo_paint(cr);
            return TRUE;
        }
        // Looked up after the painting above, so that a surface made or resized by it is the one
        // presented.
        const Surface& surface = wnd.GetSurface();
        if (surface.IsNull())
            return FALSE;
        // SOURCE replaces what is there, alpha included, instead of blending the surface over it.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, surface.Cairo(), 0, 0);
        cairo_paint(cr);
        return TRUE;
    }

    // The frame clock's update phase, before GTK draws the frame: the window paints, and only
    // what the paint changed is queued for drawing.
    static gboolean Tick(GtkWidget*, GdkFrameClock*, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        // Cleared before the paint: if painting asks for another paint, OnPaintRequested sees 0
        // and adds a new callback for the next frame. This one is removed by the return value.
        peer->tick = 0;
        peer->host->Loop().RunPaint(peer->wnd->GetSerial());
        return G_SOURCE_REMOVE;
    }

    // Translates GDK's button number. For a button beyond the first three it returns false and
    // leaves *out unset, so callers must test the result before using it.
    static bool Button(guint button, MouseButton* out) {
        switch (button) {
            case 1:
                *out = MouseButton::Left;
                return true;
            case 2:
                *out = MouseButton::Middle;
                return true;
            case 3:
                *out = MouseButton::Right;
                return true;
            default:
                return false;
        }
    }
    static gboolean Press(GtkWidget*, GdkEventButton* ev, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        MouseButton button;
        // GTK's own double and triple presses are ignored: the host makes double-clicks.
        if (ev->type != GDK_BUTTON_PRESS || !Button(ev->button, &button))
            return TRUE;
        // GDK sends a plain press for every click and the double or triple press in addition, so
        // dropping those loses nothing.
        peer->host->MousePress(*peer->wnd, button, EventPoint(ev->x, ev->y), KeyFlags(ev->state),
                               ev->time);  // the server's time stamp, not when we got to it
        return TRUE;
    }
    static gboolean Release(GtkWidget*, GdkEventButton* ev, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        MouseButton button;
        if (!Button(ev->button, &button))
            return TRUE;
        peer->host->MouseRelease(*peer->wnd, button, EventPoint(ev->x, ev->y), KeyFlags(ev->state));
        return TRUE;
    }
    // Another grab took the pointer, or the window lost the focus, in the middle of a press: its
    // release will never come here, so the press ends now.
    static gboolean GrabBroken(GtkWidget*, GdkEventGrabBroken*, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        // The grab is already gone. Clearing the flag first keeps OnCaptureChanged, should the
        // cancel lead there, from ungrabbing the seat a second time.
        peer->host->m_grabbed = false;
        if (peer->host->AnyButtonDown() || peer->host->Capture() != nullptr)
            peer->host->CancelPress(*peer->wnd);
        return FALSE;
    }
    // Connected to the top-level, unlike the mouse handlers. A capture without a button down is
    // left alone here, where GrabBroken would end it too.
    static gboolean FocusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        if (peer->host->AnyButtonDown())
            peer->host->CancelPress(*peer->wnd);
        return FALSE;
    }
    static gboolean Motion(GtkWidget*, GdkEventMotion* ev, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        peer->host->MouseMove(*peer->wnd, EventPoint(ev->x, ev->y), KeyFlags(ev->state));
        return TRUE;
    }
    static gboolean Leave(GtkWidget*, GdkEventCrossing* ev, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        // Crossings caused by grabs are not the pointer leaving.
        if (ev->mode == GDK_CROSSING_NORMAL && ev->detail != GDK_NOTIFY_INFERIOR) {
            // An inferior crossing means the pointer went into a child GDK window of this one, so
            // it is still inside.
            peer->host->MouseLeave(*peer->wnd);
        }
        return FALSE;
    }
    // Turns a scroll into wheel units, positive upwards. GDK's smooth delta_y grows downwards,
    // hence the minus: with WHEEL_DELTA at 120, a delta_y of 0.5 gives -60. Sideways steps leave
    // the delta at 0 and send nothing.
    static gboolean Scroll(GtkWidget*, GdkEventScroll* ev, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        int delta = 0;
        if (ev->direction == GDK_SCROLL_UP)
            delta = WHEEL_DELTA;
        if (ev->direction == GDK_SCROLL_DOWN)
            delta = -WHEEL_DELTA;
        if (ev->direction == GDK_SCROLL_SMOOTH) {
            delta = static_cast<int>(std::lround(-ev->delta_y * WHEEL_DELTA));
        }
        if (delta != 0) {
            peer->host->MouseWheel(*peer->wnd, delta, EventPoint(ev->x, ev->y),
                                   KeyFlags(ev->state));
        }
        return TRUE;
    }

    // Handles presses and releases for the whole top-level, ahead of GTK's own key handling.
    // Return and Escape go to the window even while an entry has the focus; other keys typed there
    // stay with the entry.
    static gboolean Key(GtkWidget* widget, GdkEventKey* ev, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        const WPARAM vk = VirtualKey(ev->keyval);
        if (vk == 0)
            return FALSE;
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(widget));
        const bool editing = focus != nullptr && GTK_IS_ENTRY(focus);
        const bool dialogKey = vk == VK_RETURN || vk == VK_ESCAPE;
        if (editing && !dialogKey)
            return FALSE;  // typing belongs to the edit field
        // The focus window when it lives in this top-level, else the top-level itself.
        CWnd* target = peer->host->Focus();
        if (target == nullptr || target->GetTopLevelParent() != peer->wnd)
            target = peer->wnd;
        // The message may close the window and so free the peer, therefore nothing after the send
        // reads it.
        const bool up = ev->type == GDK_KEY_RELEASE;
        // The low bits are a repeat count of 1; the two top bits mark a release in the Windows key
        // message.
        target->SendMessage(up ? WM_KEYUP : WM_KEYDOWN, vk,
                            up ? static_cast<LPARAM>(0xC0000001u) : 1);
        // Return and Escape stop here, so GTK does not also activate a widget or close a dialog
        // for them. Other keys go on to GTK, which needs them for accelerators and for moving the
        // focus.
        return dialogKey ? TRUE : FALSE;
    }
    static gboolean Delete(GtkWidget*, GdkEvent*, gpointer data) {
        static_cast<GtkPeer*>(data)->wnd->SendMessage(WM_CLOSE, 0, 0);
        return TRUE;  // the window decides; DestroyWindow removes the GTK window
    }
    static gboolean Configure(GtkWidget*, GdkEventConfigure* ev, gpointer data) {
        auto* peer = static_cast<GtkPeer*>(data);
        // Keeps the area's request in step with the window's real size, which the user or the
        // window manager may have changed.
        gtk_widget_set_size_request(peer->area, ev->width, ev->height);
        // GDK gives a position and a size, the window wants edges: (100, 50) with 800 x 600
        // becomes (100, 50, 900, 650).
        peer->wnd->OnNativeMoved(CRect(ev->x, ev->y, ev->x + ev->width, ev->y + ev->height));
        return FALSE;
    }

    // Only the index is stored, so the control's id is looked up at the time of the click. GTK can
    // emit this signal for changes made by code, which the syncing flag filters out.
    static void Clicked(GtkButton*, gpointer data) {
        auto* link = static_cast<ControlLink*>(data);
        if (link->peer->syncing)
            return;
        static_cast<CSkinDialog*>(link->peer->wnd)
            ->ClickControl(
                static_cast<CSkinDialog*>(link->peer->wnd)->Controls()[link->index].def.id);
    }
    // GTK has already flipped the button when this runs, while the dialog still holds the old
    // state. The click lets the dialog decide, and the sync afterwards brings the widget into line
    // with it.
    static void Toggled(GtkToggleButton* button, gpointer data) {
        auto* link = static_cast<ControlLink*>(data);
        if (link->peer->syncing)
            return;
        auto* dialog = static_cast<CSkinDialog*>(link->peer->wnd);
        const CSkinDialog::ControlState& state = dialog->Controls()[link->index];
        const bool active = gtk_toggle_button_get_active(button);
        // A radio button's release when another of its group is chosen is no click.
        if (state.def.kind == DialogControlKind::RadioButton && !active)
            return;
        // When both already agree, there is no change to report and no click is sent.
        if (active != state.checked)
            dialog->ClickControl(state.def.id);
        // The dialog may have refused or changed more: show its state.
        link->peer->host->OnDialogControlChanged(*dialog, state.def.id);
    }
    // Sends the entry's whole text at each edit, not just the part typed. Text set by SyncControl
    // is not typing and is stopped by the flag.
    static void Changed(GtkEditable* editable, gpointer data) {
        auto* link = static_cast<ControlLink*>(data);
        if (link->peer->syncing)
            return;
        auto* dialog = static_cast<CSkinDialog*>(link->peer->wnd);
        dialog->TypeText(dialog->Controls()[link->index].def.id,
                         gtk_entry_get_text(GTK_ENTRY(editable)));
    }

    // Answers the message box as if OK had been pressed, which ends gtk_dialog_run. Returning
    // G_SOURCE_REMOVE makes the timer's id invalid, so ShowMessageBox checks it before removing.
    static gboolean MessageTimeout(gpointer dialog) {
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        return G_SOURCE_REMOVE;
    }
};

GtkHost::GtkHost() : Host(m_clock) {
    // Static because GLib keeps the pointer to this table for as long as the source lives.
    static GSourceFuncs funcs = {GtkCallbacks::Prepare,
                                 GtkCallbacks::Check,
                                 GtkCallbacks::Dispatch,
                                 nullptr,
                                 nullptr,
                                 nullptr};
    m_source = g_source_new(&funcs, sizeof(LoopSource));
    // Set before the source is attached: from then on the main context may call Prepare, which
    // follows this pointer.
    reinterpret_cast<LoopSource*>(m_source)->host = this;
    // Modal loops started from a message handler must keep timers and posts running.
    g_source_set_can_recurse(m_source, TRUE);
    g_source_attach(m_source, nullptr);
    // A post can arrive while the context sleeps with a timeout worked out before it; the wake-up
    // makes the context go through Prepare or Check again.
    Loop().SetWakeHandler([] { g_main_context_wakeup(nullptr); });
}

GtkHost::~GtkHost() {
    // First of all, while the loop, the source and the peers' map are still there for the windows'
    // destruction to use.
    DestroyRemainingWindows();
    Loop().SetWakeHandler(nullptr);
    if (m_source != nullptr) {
        // Destroying detaches the source from the context, so no callback can reach this host
        // again; the unref then gives up the reference from g_source_new.
        g_source_destroy(m_source);
        g_source_unref(m_source);
    }
    if (m_mainLoop != nullptr)
        g_main_loop_unref(m_mainLoop);
}

// The checking form of GTK's init returns false without a display instead of ending the process.
// Call it before any window is created.
bool GtkHost::InitDisplay(int* argc, char*** argv) {
    return gtk_init_check(argc, argv) != 0;
}

void GtkHost::Run() {
    if (m_mainLoop == nullptr)
        m_mainLoop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(m_mainLoop);
}

// Does nothing before Run has made the loop, and such an early quit is not remembered.
void GtkHost::Quit() {
    if (m_mainLoop != nullptr)
        g_main_loop_quit(m_mainLoop);
}

// Runs what is ready without waiting and stops at the first turn that finds nothing. The cap ends
// the loop even if a source always has more to do.
void GtkHost::Iterate() {
    for (int i = 0; i < 10000 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

// Null for a window that has no widgets yet or has lost them, which callers treat as nothing to
// do.
GtkPeer* GtkHost::PeerOf(const CWnd& wnd) const {
    auto it = m_peers.find(&wnd);
    return it == m_peers.end() ? nullptr : it->second.get();
}

GtkWidget* GtkHost::DrawingArea(const CWnd& wnd) const {
    const GtkPeer* peer = PeerOf(wnd);
    return peer != nullptr ? peer->area : nullptr;
}

GtkWidget* GtkHost::Container(const CWnd& wnd) const {
    const GtkPeer* peer = PeerOf(wnd);
    return peer != nullptr ? peer->container : nullptr;
}

GtkWidget* GtkHost::TopLevel(const CWnd& wnd) const {
    const GtkPeer* peer = PeerOf(wnd);
    return peer != nullptr ? peer->toplevel : nullptr;
}

// A child window has no GtkWindow of its own, so the owner's top-level parent is used. Null gives
// a dialog without a parent.
GtkWindow* GtkHost::OwnerWindow(CWnd* owner) const {
    return owner != nullptr ? AsWindow(TopLevel(*owner->GetTopLevelParent())) : nullptr;
}

GtkWidget* GtkHost::DialogWidget(const CSkinDialog& dialog, int id) const {
    const GtkPeer* peer = PeerOf(dialog);
    if (peer == nullptr)
        return nullptr;
    const auto& controls = dialog.Controls();
    // The second bound matters before OnDialogBuilt has run, when the peer's list is still empty.
    // With repeated ids the first control wins, and its widget may be null.
    for (std::size_t i = 0; i < controls.size() && i < peer->controls.size(); ++i) {
        if (controls[i].def.id == id)
            return peer->controls[i];
    }
    return nullptr;
}

// Builds the widgets for a new window: a GtkFixed holding the drawing area, put into the parent's
// GtkFixed for a child or into a new GtkWindow otherwise. A top-level is not shown here; that
// waits for OnWindowShown.
void GtkHost::OnWindowCreated(CWnd& wnd) {
    auto peer = std::make_unique<GtkPeer>();
    peer->host = this;
    peer->wnd = &wnd;
    const CRect rc = wnd.GetWindowRect();
    // An empty rectangle still gets a widget of 1 x 1.
    const int w = std::max(1, rc.Width());
    const int h = std::max(1, rc.Height());

    peer->container = gtk_fixed_new();
    peer->area = gtk_drawing_area_new();
    gtk_widget_set_size_request(peer->area, w, h);
    gtk_widget_set_can_focus(peer->area, TRUE);
    // A drawing area does not ask for input events by itself; without this mask the mouse handlers
    // connected below would not be called.
    gtk_widget_add_events(peer->area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                          GDK_BUTTON_RELEASE_MASK | GDK_LEAVE_NOTIFY_MASK |
                                          GDK_ENTER_NOTIFY_MASK | GDK_SCROLL_MASK |
                                          GDK_SMOOTH_SCROLL_MASK | GDK_KEY_PRESS_MASK);
    // The area goes in first, so that child windows and controls added later lie over it.
    gtk_fixed_put(GTK_FIXED(peer->container), peer->area, 0, 0);
    // The signals take this bare pointer. It stays good when the unique_ptr is moved into m_peers
    // below, since the peer itself does not move.
    GtkPeer* raw = peer.get();
    g_signal_connect(peer->area, "draw", G_CALLBACK(GtkCallbacks::Draw), raw);
    g_signal_connect(peer->area, "button-press-event", G_CALLBACK(GtkCallbacks::Press), raw);
    g_signal_connect(peer->area, "button-release-event", G_CALLBACK(GtkCallbacks::Release), raw);
    g_signal_connect(peer->area, "motion-notify-event", G_CALLBACK(GtkCallbacks::Motion), raw);
    g_signal_connect(peer->area, "leave-notify-event", G_CALLBACK(GtkCallbacks::Leave), raw);
    g_signal_connect(peer->area, "scroll-event", G_CALLBACK(GtkCallbacks::Scroll), raw);
    g_signal_connect(peer->area, "grab-broken-event", G_CALLBACK(GtkCallbacks::GrabBroken), raw);
    gtk_widget_show(peer->area);
    gtk_widget_show(peer->container);

    if (wnd.IsChildWindow()) {
        gtk_widget_set_size_request(peer->container, w, h);
        GtkPeer* parent = wnd.GetParent() != nullptr ? PeerOf(*wnd.GetParent()) : nullptr;
        if (parent != nullptr) {
            // The window's rectangle is in screen coordinates, GtkFixed wants the parent's: a
            // child at (130, 90) in a parent whose client origin is (100, 50) goes to (30, 40).
            const CRect local = [&] {
                CRect r = rc;
                wnd.GetParent()->ScreenToClient(&r);
                return r;
            }();
            gtk_fixed_put(GTK_FIXED(parent->container), peer->container, local.left, local.top);
        }
        // A child is shown as its flag says (CreateChild may make it visible at once).
        gtk_widget_set_visible(peer->container, FALSE);
    } else {
        peer->toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(peer->toplevel), wnd.GetWindowText().c_str());
        gtk_window_set_default_size(GTK_WINDOW(peer->toplevel), w, h);
        gtk_window_move(GTK_WINDOW(peer->toplevel), rc.left, rc.top);
        if (wnd.GetParent() != nullptr) {
            if (GtkWidget* owner = TopLevel(*wnd.GetParent()->GetTopLevelParent())) {
                gtk_window_set_transient_for(GTK_WINDOW(peer->toplevel), GTK_WINDOW(owner));
            }
        }
        gtk_container_add(GTK_CONTAINER(peer->toplevel), peer->container);
        g_signal_connect(peer->toplevel, "delete-event", G_CALLBACK(GtkCallbacks::Delete), raw);
        g_signal_connect(peer->toplevel, "configure-event", G_CALLBACK(GtkCallbacks::Configure),
                         raw);
        // Keys are taken at the top-level, so they arrive whichever widget has the focus. A
        // connected handler runs before GtkWindow's own, which would pass the key to accelerators
        // and to the focus widget.
        g_signal_connect(peer->toplevel, "key-press-event", G_CALLBACK(GtkCallbacks::Key), raw);
        g_signal_connect(peer->toplevel, "focus-out-event", G_CALLBACK(GtkCallbacks::FocusOut),
                         raw);
        g_signal_connect(peer->toplevel, "key-release-event", G_CALLBACK(GtkCallbacks::Key), raw);
    }
    // From here on the window and PeerOf both lead to the peer; a child is shown only after that.
    wnd.SetPeer(raw);
    m_peers[&wnd] = std::move(peer);
    // Children are created visible by default: their flag is set before creation. Their own flag
    // counts, not their parents': GTK maps a shown child when its top-level is shown.
    if (wnd.IsChildWindow() && wnd.HasVisibleFlag())
        gtk_widget_show(raw->container);
}

// Takes the widgets down in a fixed order: end the modal loop and the grab, remove everything that
// calls back with the peer or its links, destroy the widgets, then free the peer.
void GtkHost::OnWindowDestroyed(CWnd& wnd) {
    auto it = m_peers.find(&wnd);
    if (it == m_peers.end())
        return;
    GtkPeer* peer = it->second.get();
    if (auto loop = m_modalLoops.find(&wnd); loop != m_modalLoops.end()) {
        // Only asks the loop to stop; RunModal, still on the stack, removes the entry and releases
        // the loop.
        g_main_loop_quit(loop->second);
    }
    if (Capture() == &wnd && m_grabbed) {
        gdk_seat_ungrab(gdk_display_get_default_seat(gdk_display_get_default()));
        m_grabbed = false;
    }
    if (peer->tick != 0)
        gtk_widget_remove_tick_callback(peer->area, peer->tick);
    // Matches on the data pointer, so it removes each handler given this peer without their ids
    // being kept. Destroying widgets can emit signals, which must not reach the window any more.
    g_signal_handlers_disconnect_matched(peer->area, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                         peer);
    // Controls were connected with their link as data, not with the peer, so the match above does
    // not cover them. A slot without a widget is null.
    for (std::size_t i = 0; i < peer->controls.size(); ++i) {
        if (peer->controls[i] != nullptr && i < peer->links.size()) {
            g_signal_handlers_disconnect_matched(peer->controls[i], G_SIGNAL_MATCH_DATA, 0, 0,
                                                 nullptr, nullptr, peer->links[i].get());
        }
    }
    if (peer->toplevel != nullptr) {
        g_signal_handlers_disconnect_matched(peer->toplevel, G_SIGNAL_MATCH_DATA, 0, 0, nullptr,
                                             nullptr, peer);
        // Destroying the GtkWindow takes the container, the area, the controls and any child
        // containers along. A child window has to destroy its own container.
        gtk_widget_destroy(peer->toplevel);
    } else {
        gtk_widget_destroy(peer->container);
    }
    const bool wasMain = MainWindow() == &wnd;
    wnd.SetPeer(nullptr);
    // Frees the peer and its links; neither may be used below this line.
    m_peers.erase(it);
    if (wasMain)
        Quit();
}

void GtkHost::OnWindowShown(CWnd& wnd, int cmdShow) {
    GtkPeer* peer = PeerOf(wnd);
    if (peer == nullptr)
        return;
    if (peer->toplevel == nullptr) {
        // A child knows only shown and hidden; the other show commands are for top-levels.
        gtk_widget_set_visible(peer->container, cmdShow != SW_HIDE);
        return;
    }
    GtkWindow* window = GTK_WINDOW(peer->toplevel);
    if (cmdShow == SW_HIDE) {
        gtk_widget_hide(peer->toplevel);
        return;
    }
    // The state is set before the window is shown, so that it appears maximised or minimised at
    // once rather than changing afterwards.
    if (cmdShow == SW_SHOWMAXIMIZED)
        gtk_window_maximize(window);
    if (cmdShow == SW_RESTORE || cmdShow == SW_SHOWNORMAL)
        gtk_window_unmaximize(window);
    if (cmdShow == SW_MINIMIZE)
        gtk_window_iconify(window);
    // Not show_all: hidden dialog controls stay hidden.
    gtk_widget_show(peer->toplevel);
}

void GtkHost::OnWindowMoved(CWnd& wnd) {
    GtkPeer* peer = PeerOf(wnd);
    if (peer == nullptr)
        return;
    // The size comes from the client area, while the position below comes from the window
    // rectangle, in screen coordinates for a top-level and converted to the parent's for a child.
    const CRect client = wnd.GetClientRect();
    const int w = std::max(1, client.Width());
    const int h = std::max(1, client.Height());
    gtk_widget_set_size_request(peer->area, w, h);
    if (peer->toplevel != nullptr) {
        const CRect rc = wnd.GetWindowRect();
        gtk_window_move(GTK_WINDOW(peer->toplevel), rc.left, rc.top);
        gtk_window_resize(GTK_WINDOW(peer->toplevel), w, h);
        return;
    }
    // A child's container has no window to size it, so it needs the request as well as the area.
    gtk_widget_set_size_request(peer->container, w, h);
    if (wnd.GetParent() != nullptr) {
        if (GtkPeer* parent = PeerOf(*wnd.GetParent())) {
            CRect local = wnd.GetWindowRect();
            wnd.GetParent()->ScreenToClient(&local);
            gtk_fixed_move(GTK_FIXED(parent->container), peer->container, local.left, local.top);
        }
    }
}

void GtkHost::OnWindowTextChanged(CWnd& wnd) {
    if (GtkWidget* top = TopLevel(wnd)) {
        gtk_window_set_title(GTK_WINDOW(top), wnd.GetWindowText().c_str());
    }
}

void GtkHost::OnWindowEnabled(CWnd& wnd) {
    if (GtkPeer* peer = PeerOf(wnd)) {
        // GTK passes insensitivity down, so this one call also covers the area, the controls and
        // the child windows inside the container.
        gtk_widget_set_sensitive(peer->container, wnd.IsWindowEnabled());
    }
}

// A null window means that nothing has the focus now, and GTK's own focus stays where it is.
void GtkHost::OnFocusChanged(CWnd* wnd) {
    if (wnd == nullptr)
        return;
    if (GtkPeer* peer = PeerOf(*wnd))
        gtk_widget_grab_focus(peer->area);
}

void GtkHost::OnCaptureChanged(CWnd* wnd) {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    // The old grab goes first, whether the capture moves to another window or ends. The flag makes
    // sure that only a grab made here is released.
    if (m_grabbed) {
        gdk_seat_ungrab(seat);
        m_grabbed = false;
    }
    if (wnd == nullptr)
        return;
    GtkPeer* peer = PeerOf(*wnd);
    if (peer == nullptr)
        return;
    // Null until the area is realised; the capture then works without a seat grab.
    GdkWindow* gdkWindow = gtk_widget_get_window(peer->area);
    if (gdkWindow == nullptr)
        return;
    // owner_events: pointer events over our own windows still go to them (the host routes them
    // to the capture); events elsewhere come to the captured window. A grab that fails is no
    // grab: nothing is ungrabbed for it later, and the press's own implicit grab still brings
    // its release.
    m_grabbed = gdk_seat_grab(seat, gdkWindow, GDK_SEAT_CAPABILITY_ALL_POINTING, TRUE, nullptr,
                              nullptr, nullptr, nullptr) == GDK_GRAB_SUCCESS;
}

void GtkHost::OnPaintRequested(CWnd& wnd) {
    GtkPeer* peer = PeerOf(wnd);
    if (peer == nullptr)
        return;
    // A window on the screen paints at the next frame; one not yet shown at its first draw.
    if (!gtk_widget_get_mapped(peer->area)) {
        gtk_widget_queue_draw(peer->area);
    } else if (peer->tick == 0) {
        // Further requests before the frame find the id set and add nothing, so they share one
        // paint; Tick clears the id.
        peer->tick = gtk_widget_add_tick_callback(peer->area, GtkCallbacks::Tick, peer, nullptr);
    }
}

void GtkHost::OnWindowPainted(CWnd& wnd) {
    // Draw is running this paint and will copy the surface right after it.
    if (&wnd == m_presenting)
        return;
    GtkPeer* peer = PeerOf(wnd);
    if (peer == nullptr)
        return;
    // The present copies only what the paint changed.
    for (const CRect& r : wnd.GetPaintedArea()) {
        if (r.Width() > 0 && r.Height() > 0)
            gtk_widget_queue_draw_area(peer->area, r.left, r.top, r.Width(), r.Height());
    }
}

bool GtkHost::CreateWindowSurface(const CWnd& wnd, CSize size, Surface& surface) {
    // On X11 GDK hands out the picture in memory shared with the server (where it has the
    // extension): presenting it needs no copy into a buffer of cairo's first. Device scale 1,
    // as every surface of ours.
    const GtkPeer* peer = PeerOf(wnd);
    // There is no GDK window before the area is realised; such a window gets a plain surface.
    GdkWindow* window =
        peer != nullptr && peer->area != nullptr ? gtk_widget_get_window(peer->area) : nullptr;
    if (window != nullptr && surface.CreateFrom(gdk_window_create_similar_image_surface(
                                 window, CAIRO_FORMAT_ARGB32, size.cx, size.cy, 1))) {
        return true;
    }
    // Also the fallback when CreateFrom refuses GDK's surface, so a false result means that
    // neither way worked.
    return surface.Create(size.cx, size.cy);
}

CSize GtkHost::ScreenSize() const {
    // The size reported when there is no monitor to ask.
    GdkRectangle r{0, 0, 1024, 768};
    if (GdkMonitor* monitor = PrimaryMonitor())
        gdk_monitor_get_geometry(monitor, &r);
    return {r.width, r.height};
}

// The part of the monitor that panels leave free, as edges. Its origin need not be 0: y 30 and
// height 1050 give top 30 and bottom 1080.
CRect GtkHost::WorkArea() const {
    GdkRectangle r{0, 0, 1024, 768};
    if (GdkMonitor* monitor = PrimaryMonitor())
        gdk_monitor_get_workarea(monitor, &r);
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// Creates one widget per control on top of the drawing area, connects it to its link and gives it
// the dialog's state. Controls without a widget keep a null slot, so the indices still agree with
// the dialog's list.
void GtkHost::OnDialogBuilt(CSkinDialog& dialog) {
    GtkPeer* peer = PeerOf(dialog);
    if (peer == nullptr)
        return;
    const auto& controls = dialog.Controls();
    peer->controls.assign(controls.size(), nullptr);
    peer->links.clear();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        peer->links.push_back(std::make_unique<ControlLink>(ControlLink{peer, i}));
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const CSkinDialog::ControlState& c = controls[i];
        ControlLink* link = peer->links[i].get();
        GtkWidget* w = nullptr;
        const char* text = c.text.c_str();
        switch (c.def.kind) {
            case DialogControlKind::PushButton:
            case DialogControlKind::DefaultPushButton:
                w = gtk_button_new_with_label(text);
                g_signal_connect(w, "clicked", G_CALLBACK(GtkCallbacks::Clicked), link);
                break;
            case DialogControlKind::CheckBox:
                w = gtk_check_button_new_with_label(text);
                g_signal_connect(w, "toggled", G_CALLBACK(GtkCallbacks::Toggled), link);
                break;
            case DialogControlKind::RadioButton: {
                // A GTK radio group always has one active button, but a dialog's group may have
                // none checked. This extra button, never shown, is active in that case; it is made
                // when the first button of its group comes along, and the others join through it.
                GtkWidget*& none = peer->radioNone[c.def.group];
                if (none == nullptr) {
                    none = gtk_radio_button_new(nullptr);
                    gtk_fixed_put(GTK_FIXED(peer->container), none, 0, 0);
                }
                w = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(none), text);
                g_signal_connect(w, "toggled", G_CALLBACK(GtkCallbacks::Toggled), link);
                break;
            }
            case DialogControlKind::Edit:
                w = gtk_entry_new();
                // Set before "changed" is connected, so the initial text is not reported as
                // typing.
                gtk_entry_set_text(GTK_ENTRY(w), text);
                gtk_editable_set_editable(GTK_EDITABLE(w), !c.def.readOnly);
                g_signal_connect(w, "changed", G_CALLBACK(GtkCallbacks::Changed), link);
                break;
            case DialogControlKind::Static:
                w = gtk_label_new(text);
                gtk_label_set_xalign(GTK_LABEL(w), 0.0f);
                gtk_label_set_line_wrap(GTK_LABEL(w), TRUE);
                break;
            case DialogControlKind::Line:
                w = gtk_separator_new(GTK_ORIENTATION_HORIZONTAL);
                break;
        }
        if (w == nullptr)
            continue;
        const int height = c.def.kind == DialogControlKind::Line ? 2 : c.rect.Height();
        gtk_widget_set_size_request(w, std::max(1, c.rect.Width()), std::max(1, height));
        gtk_fixed_put(GTK_FIXED(peer->container), w, c.rect.left, c.rect.top);
        // SyncControl finds the widget through this slot, so it must be filled before the call.
        // The sync also shows the widget, which starts hidden.
        peer->controls[i] = w;
        if (c.def.kind == DialogControlKind::DefaultPushButton)
            gtk_widget_set_can_default(w, TRUE);
        SyncControl(*peer, i);
    }
    // While the loop runs, a group's checked button may not have its widget yet, and the hidden
    // member is active in its place. With every widget made, this pass settles each group.
    for (const auto& [group, none] : peer->radioNone)
        SyncRadioGroup(*peer, group);
}

// Copies one control's state from the dialog to its widget. The indices are checked against both
// lists, because a change can arrive before the widgets are built.
void GtkHost::SyncControl(GtkPeer& peer, std::size_t index) {
    auto& dialog = static_cast<CSkinDialog&>(*peer.wnd);
    const auto& controls = dialog.Controls();
    if (index >= controls.size() || index >= peer.controls.size())
        return;
    GtkWidget* w = peer.controls[index];
    if (w == nullptr)
        return;
    const CSkinDialog::ControlState& c = controls[index];
    // Raised around the setters, which emit the same signals as the user's actions; without it a
    // sync would come back to the dialog as clicks and typing.
    peer.syncing = true;
    switch (c.def.kind) {
        case DialogControlKind::PushButton:
        case DialogControlKind::DefaultPushButton:
        case DialogControlKind::CheckBox:
        case DialogControlKind::RadioButton:
            if (c.text != gtk_button_get_label(GTK_BUTTON(w))) {
                gtk_button_set_label(GTK_BUTTON(w), c.text.c_str());
            }
            break;
        case DialogControlKind::Edit:
            // If the dialog answers typed text with a sync, the entry already holds that text and
            // is left alone.
            if (c.text != gtk_entry_get_text(GTK_ENTRY(w))) {
                gtk_entry_set_text(GTK_ENTRY(w), c.text.c_str());
            }
            break;
        case DialogControlKind::Static:
            gtk_label_set_text(GTK_LABEL(w), c.text.c_str());
            break;
        case DialogControlKind::Line:
            break;
    }
    // Radio buttons are not set here: GTK cannot switch one off alone, only another of the group
    // on.
    if (c.def.kind == DialogControlKind::CheckBox) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w), c.checked);
    }
    gtk_widget_set_visible(w, c.visible);
    gtk_widget_set_sensitive(w, c.enabled);
    // Lowered before the call below, because SyncRadioGroup raises and lowers the same flag
    // itself.
    peer.syncing = false;
    if (c.def.kind == DialogControlKind::RadioButton)
        SyncRadioGroup(peer, c.def.group);
}

// Makes the group's active widget match the dialog. If several buttons are checked, the last one
// counts; if none is, or it has no widget yet, the hidden member is taken.
void GtkHost::SyncRadioGroup(GtkPeer& peer, int group) {
    auto& dialog = static_cast<CSkinDialog&>(*peer.wnd);
    const auto& controls = dialog.Controls();
    GtkWidget* checked = nullptr;
    for (std::size_t i = 0; i < controls.size() && i < peer.controls.size(); ++i) {
        if (controls[i].def.kind == DialogControlKind::RadioButton &&
            controls[i].def.group == group && controls[i].checked) {
            checked = peer.controls[i];
        }
    }
    if (checked == nullptr) {
        auto it = peer.radioNone.find(group);
        if (it == peer.radioNone.end())
            return;
        checked = it->second;
    }
    peer.syncing = true;
    // Switching one on makes GTK switch the previous one off, so no other button needs setting.
    // Both emit "toggled", hence the flag.
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(checked), TRUE);
    peer.syncing = false;
}

void GtkHost::OnDialogControlChanged(CSkinDialog& dialog, int id) {
    GtkPeer* peer = PeerOf(dialog);
    if (peer == nullptr)
        return;
    const auto& controls = dialog.Controls();
    // No early exit: each control with this id is synced, since ids may repeat.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].def.id == id)
            SyncControl(*peer, i);
    }
}

// Blocks the caller in a nested loop until EndModal is called or the window is destroyed. Events,
// posts and timers go on being handled meanwhile.
void GtkHost::RunModal(CWnd& wnd) {
    GtkWidget* top = TopLevel(wnd);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    // Entered before the loop runs, since EndModal and OnWindowDestroyed find the loop to quit
    // through this map.
    m_modalLoops[&wnd] = loop;
    if (top != nullptr)
        gtk_window_set_modal(GTK_WINDOW(top), TRUE);
    g_main_loop_run(loop);
    m_modalLoops.erase(&wnd);
    g_main_loop_unref(loop);
    // Asked for again instead of using top: the window may have been destroyed inside the loop,
    // and then the lookup gives null.
    if (GtkWidget* still = TopLevel(wnd))
        gtk_window_set_modal(GTK_WINDOW(still), FALSE);
}

void GtkHost::EndModal(CWnd& wnd) {
    if (auto it = m_modalLoops.find(&wnd); it != m_modalLoops.end())
        g_main_loop_quit(it->second);
}

int GtkHost::ShowMessageBox(const MessageBoxRequest& request) {
    GtkWindow* parent = OwnerWindow(request.owner);
    const bool asks = (request.style & MB_OKCANCEL) != 0;
    // The text is passed as an argument to "%s", so a percent sign in it is shown as it is.
    GtkWidget* dialog = gtk_message_dialog_new(
        parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        asks ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO,
        asks ? GTK_BUTTONS_OK_CANCEL : GTK_BUTTONS_OK, "%s", request.text.c_str());
    if (!request.caption.empty())
        gtk_window_set_title(GTK_WINDOW(dialog), request.caption.c_str());
    // GLib's source ids are never 0, so 0 can stand for no timer.
    guint timeout = 0;
    if (request.timeoutSeconds > 0) {
        timeout = g_timeout_add_seconds(static_cast<guint>(request.timeoutSeconds),
                                        GtkCallbacks::MessageTimeout, dialog);
    }
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    // A timeout that already fired removed itself; one that did not must go now.
    if (timeout != 0 && g_main_context_find_source_by_id(nullptr, timeout) != nullptr) {
        g_source_remove(timeout);
    }
    gtk_widget_destroy(dialog);
    // With a lone OK button, closing the box also counts as IDOK. With Cancel present only OK
    // does, and that includes the timeout, which answers OK; Escape or closing gives IDCANCEL.
    return !asks || response == GTK_RESPONSE_OK ? IDOK : IDCANCEL;
}

std::optional<std::string> GtkHost::ChooseOpenFile(const OpenFileRequest& request) {
    GtkWindow* parent = OwnerWindow(request.owner);
    GtkWidget* dialog =
        gtk_file_chooser_dialog_new(request.title.empty() ? "打开" : request.title.c_str(), parent,
                                    GTK_FILE_CHOOSER_ACTION_OPEN, "取消", GTK_RESPONSE_CANCEL,
                                    "打开", GTK_RESPONSE_ACCEPT, nullptr);
    for (const FileFilter& f : ParseFileFilter(request.filter)) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, f.label.c_str());
        for (const std::string& pattern : f.patterns) {
            // On Windows "*.*" means every file, but as a GTK pattern it would hide names without
            // a dot, such as README.
            gtk_file_filter_add_pattern(filter, pattern == "*.*" ? "*" : pattern.c_str());
        }
        gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
    }
    if (!request.initialFolder.empty()) {
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog),
                                            request.initialFolder.c_str());
    }
    return RunFileChooser(dialog);
}

std::optional<std::string> GtkHost::ChooseFolder(const FolderRequest& request) {
    GtkWindow* parent = OwnerWindow(request.owner);
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        request.title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "取消",
        GTK_RESPONSE_CANCEL, "选择", GTK_RESPONSE_ACCEPT, nullptr);
    if (!request.initialFolder.empty()) {
        // Selects the folder itself rather than opening it as the current one, so accepting at
        // once returns that folder.
        gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(dialog), request.initialFolder.c_str());
    }
    return RunFileChooser(dialog);
}

}  // namespace platform
