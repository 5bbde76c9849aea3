// The program: the application object, the crash guard and the desktop host's loop.
//
//   morvelt /Server:host:port /UserID:n   joins the table server as that user
//   morvelt                               opens the table without a server

#include "app/CrashGuard.h"
#include "client/GameClientApp.h"
#include "platform/gtk/GameFrameRunner.h"

namespace {

// The one application object, made before the main routine runs.
CGameClientApp theApp;

}  // namespace

int main(int argc, char** argv) {
    app::InstallCrashGuard("main - RunGameFrameApp");
    return platform::RunGameFrameApp(theApp, argc, argv);
}
