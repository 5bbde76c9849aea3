#include "platform/gtk/GameFrameRunner.h"

#include <cstdio>
#include <memory>

#include "platform/system/Paths.h"
#include "platform/frame/GameFrameApp.h"
#include "platform/gtk/ChatPane.h"
#include "platform/gtk/GtkHost.h"

namespace platform {

int RunGameFrameApp(CGameFrameApp& app, int argc, char** argv) {
    // The game sees the command line as the user typed it: GTK's own options are not ours.
    app.SetCommandLine(CommandLine::FromMain(argc, argv, ExecutablePath()));
    if (!GtkHost::InitDisplay(nullptr, nullptr)) {
        std::fprintf(stderr, "morvelt: no display\n");
        return -1;
    }
    GtkHost host;
    if (!app.InitInstance()) {
        app.ExitInstance();
        return -1;
    }
    std::unique_ptr<GtkChatPane> pane;
    if (app.GetMainDialog() != nullptr && app.GetFrame() != nullptr) {
        pane = std::make_unique<GtkChatPane>(host, *app.GetMainDialog(), *app.GetFrame());
        app.GetFrame()->SetClosedHandler([&host] { host.Quit(); });
    }
    if (!app.IsFinished()) {
        host.Run();
    }
    pane.reset();
    return app.ExitInstance();
}

}  // namespace platform
