#pragma once
// The desktop host: every top-level window is a GTK window, every window's client area a drawing
// area presenting the window's surface, dialogs are realised with real GTK widgets. The event
// loop's posted messages and timers run from a GLib source of the default main context.

#include <map>
#include <memory>

#include "platform/system/Clock.h"
#include "platform/windowing/Host.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GMainLoop GMainLoop;
typedef struct _GSource GSource;

namespace platform {

struct GtkPeer;

class GtkHost : public Host {
public:
    GtkHost();
    ~GtkHost() override;

    // Opens the display. False when there is none; the host must not be used then.
    static bool InitDisplay(int* argc, char*** argv);

    // Runs the main loop until Quit() or until the main window is destroyed.
    void Run();
    void Quit();
    // Handles pending GTK events and the loop's due work without blocking; for tests.
    void Iterate();

    // The drawing area presenting wnd's surface, and wnd's GTK top-level (null when none).
    GtkWidget* DrawingArea(const CWnd& wnd) const;
    GtkWidget* TopLevel(const CWnd& wnd) const;
    // The GtkFixed holding wnd's drawing area, child windows and controls: where other GTK
    // widgets (a chat pane) can be placed beside the drawing.
    GtkWidget* Container(const CWnd& wnd) const;
    // The GTK widget realising a dialog control (the first with that id), null when none.
    GtkWidget* DialogWidget(const CSkinDialog& dialog, int id) const;

    void OnWindowCreated(CWnd& wnd) override;
    void OnWindowDestroyed(CWnd& wnd) override;
    void OnWindowShown(CWnd& wnd, int cmdShow) override;
    void OnWindowMoved(CWnd& wnd) override;
    void OnWindowTextChanged(CWnd& wnd) override;
    void OnWindowEnabled(CWnd& wnd) override;
    void OnFocusChanged(CWnd* wnd) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnPaintRequested(CWnd& wnd) override;
    void OnWindowPainted(CWnd& wnd) override;
    bool CreateWindowSurface(const CWnd& wnd, CSize size, Surface& surface) override;
    void OnDialogBuilt(CSkinDialog& dialog) override;
    void OnDialogControlChanged(CSkinDialog& dialog, int id) override;
    CSize ScreenSize() const override;
    CRect WorkArea() const override;

    void RunModal(CWnd& wnd) override;
    void EndModal(CWnd& wnd) override;

    int ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) override;
    std::optional<std::string> ChooseFolder(const FolderRequest& request) override;

private:
    // The top-level window of a dialog's owner, as its parent; none without an owner.
    GtkWindow* OwnerWindow(CWnd* owner) const;

    SteadyClock m_clock;
    GSource* m_source = nullptr;
    GMainLoop* m_mainLoop = nullptr;
    std::map<const CWnd*, GMainLoop*> m_modalLoops;
    std::map<const CWnd*, std::unique_ptr<GtkPeer>> m_peers;
    bool m_grabbed = false;
    // The window whose surface GTK's draw is presenting now: its paint needs no further draw.
    const CWnd* m_presenting = nullptr;

    GtkPeer* PeerOf(const CWnd& wnd) const;
    void SyncControl(GtkPeer& peer, std::size_t index);
    void SyncRadioGroup(GtkPeer& peer, int group);

    friend struct GtkCallbacks;
};

}  // namespace platform
