// The program: the application object, the crash guard and the desktop host's loop.
//
//   morvelt /Server:host:port /UserID:n   joins the table server as that user
//   morvelt                               opens the table without a server

#include <unistd.h>

#include <string_view>

#include "client/GameClientApp.h"
#include "platform/gtk/GameFrameRunner.h"
#include "platform/system/CrashGuard.h"
#include "platform/system/CrashText.h"

namespace {

// The one application object, made before the main routine runs.
CGameClientApp theApp;

// The guard's one report function: a line on stderr (async-signal-safe); the guard then raises
// the signal again, so the process ends with the crash's own status.
void ReportCrash(const platform::CrashSignal& crash) {
    char buffer[128];
    platform::CrashText text(buffer);
    text.Append("morvelt: fatal signal ");
    text.AppendDecimal(crash.signo);
    text.Append(" in main - RunGameFrameApp\n");
    const std::string_view line = text.View();
    static_cast<void>(::write(STDERR_FILENO, line.data(), line.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (!platform::InstallCrashGuard(&ReportCrash))
        static_cast<void>(::write(STDERR_FILENO, "morvelt: no crash guard\n", 24));
    return platform::RunGameFrameApp(theApp, argc, argv);
}
