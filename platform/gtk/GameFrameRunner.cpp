#include "platform/gtk/GameFrameRunner.h"

#include <gtk/gtk.h>

#include <memory>
#include <thread>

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
    if (app.GetMainDialog() != nullptr && app.GetFrame() != nullptr) {
        pane = std::make_unique<GtkChatPane>(host, *app.GetMainDialog(), *app.GetFrame());
        AddOptionsKey(host, *app.GetMainDialog());
        app.GetFrame()->SetClosedHandler([&host] { host.Quit(); });
    }
    if (!app.IsFinished()) {
        host.Run();
    }
    pane.reset();
    return app.ExitInstance();
}

}  // namespace platform
