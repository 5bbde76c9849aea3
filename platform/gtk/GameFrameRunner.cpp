#include "platform/gtk/GameFrameRunner.h"

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "platform/frame/GameFrameApp.h"
#include "platform/frame/GameFrameDlg.h"
#include "platform/graphics/TextEngine.h"
#include "platform/gtk/ChatPane.h"
#include "platform/gtk/GtkHost.h"
#include "platform/system/Log.h"
#include "platform/system/Paths.h"

namespace platform {

namespace {

// Ctrl+O, the options key a desktop user expects, sends the dialog its options command.
gboolean OnOptionsKey(GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer data) {
    static_cast<CWnd*>(data)->PostMessage(WM_COMMAND, IDM_GAME_OPTION, 0);
    return TRUE;
}

void AddOptionsKey(GtkHost& host, CGameFrameDlg& dialog) {
    GtkWidget* window = host.TopLevel(dialog);
    if (window == nullptr)
        return;
    GtkAccelGroup* keys = gtk_accel_group_new();
    gtk_accel_group_connect(keys, GDK_KEY_o, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE,
                            g_cclosure_new(G_CALLBACK(OnOptionsKey), &dialog, nullptr));
    gtk_window_add_accel_group(GTK_WINDOW(window), keys);
    g_object_unref(keys);
}

// Runs a job once from the main loop after a top-level window's first frame has been drawn;
// never when the window or the watch goes first.
class AfterFirstFrame {
public:
    AfterFirstFrame(GtkWidget* window, std::function<void()> job)
        : m_window(window), m_job(std::move(job)) {
        g_object_add_weak_pointer(G_OBJECT(m_window), reinterpret_cast<gpointer*>(&m_window));
        m_drawn = g_signal_connect_after(m_window, "draw", G_CALLBACK(OnDrawn), this);
    }
    ~AfterFirstFrame() {
        if (m_idle != 0)
            g_source_remove(m_idle);
        if (m_window == nullptr)
            return;
        if (m_drawn != 0)
            g_signal_handler_disconnect(m_window, m_drawn);
        g_object_remove_weak_pointer(G_OBJECT(m_window), reinterpret_cast<gpointer*>(&m_window));
    }
    AfterFirstFrame(const AfterFirstFrame&) = delete;
    AfterFirstFrame& operator=(const AfterFirstFrame&) = delete;

private:
    // After the window's own drawing and its children's: the frame is complete. The job runs
    // at the next turn of the loop, before later frames and timers (a busy table would starve
    // a job of idle priority).
    static gboolean OnDrawn(GtkWidget* window, cairo_t*, gpointer data) {
        auto* self = static_cast<AfterFirstFrame*>(data);
        g_signal_handler_disconnect(window, self->m_drawn);
        self->m_drawn = 0;
        self->m_idle = g_idle_add_full(G_PRIORITY_DEFAULT, RunJob, self, nullptr);
        return FALSE;
    }
    static gboolean RunJob(gpointer data) {
        auto* self = static_cast<AfterFirstFrame*>(data);
        self->m_idle = 0;
        if (self->m_window != nullptr)
            self->m_job();
        return G_SOURCE_REMOVE;
    }

    GtkWidget* m_window;  // nulled by GLib when the window goes
    std::function<void()> m_job;
    gulong m_drawn = 0;
    guint m_idle = 0;
};

}  // namespace

int RunGameFrameApp(CGameFrameApp& app, int argc, char** argv) {
    // Reading the font configuration takes longer than anything else of ours before the first
    // frame, and the table's layout measures text: it is done while GTK opens the display.
    const std::jthread fonts([] { TextEngine::Instance().WarmUp(); });
    // The game sees the command line as the user typed it: GTK's own options are not ours.
    app.SetCommandLine(CommandLine::FromMain(argc, argv, ExecutablePath()));
    if (!GtkHost::InitDisplay(nullptr, nullptr)) {
        platform::Log("morvelt: no display");
        return -1;
    }
    GtkHost host;
    app.SetSidePaneWidth(GtkChatPane::kDefaultWidth);
    if (!app.InitInstance()) {
        app.ExitInstance();
        return -1;
    }
    std::unique_ptr<GtkChatPane> pane;
    std::unique_ptr<AfterFirstFrame> paneLater;
    CGameFrameDlg* dialog = app.GetMainDialog();
    GameFrame* frame = app.GetFrame();
    if (dialog != nullptr && frame != nullptr) {
        // The chat pane's widgets cost more to build than anything else of ours before the
        // first frame, and the table is what the user waits for: the pane follows a frame later
        // (its place beside the table is kept from the start), showing every line so far.
        if (GtkWidget* window = host.TopLevel(*dialog)) {
            paneLater = std::make_unique<AfterFirstFrame>(window, [&pane, &host, &app, dialog] {
                if (app.GetMainDialog() == dialog && app.GetFrame() != nullptr)
                    pane = std::make_unique<GtkChatPane>(host, *dialog, *app.GetFrame());
            });
        }
        AddOptionsKey(host, *dialog);
        frame->SetClosedHandler([&host] { host.Quit(); });
    }
    if (!app.IsFinished()) {
        host.Run();
    }
    paneLater.reset();
    pane.reset();
    return app.ExitInstance();
}

}  // namespace platform
