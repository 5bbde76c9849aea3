// The program: the application object, the crash guard and the desktop host's loop.
//
//   morvelt /Server:host:port /UserID:n   joins the table server as that user
//   morvelt                               opens the table without a server

#include <unistd.h>

#include "client/CrashReport.h"
#include "client/GameClientApp.h"
#include "platform/gtk/GameFrameRunner.h"
#include "platform/system/CrashGuard.h"
#include "platform/system/Paths.h"

namespace {

// The one application object, made before the main routine runs.
CGameClientApp theApp;

// The guard's one report function; the guard then raises the signal again, so the process ends
// with the crash's own status.
void ReportCrash(const platform::CrashSignal& crash) {
    static_cast<void>(RecordCrashReport(crash, "ExceptionAttacher - AfxWinMain"));
}

}  // namespace

int main(int argc, char** argv) {
    // The report goes into the configuration folder: the work directory and the application's
    // name.
    CrashReportSetup setup;
    setup.reportFolder = platform::JoinPath(CGameFrameApp::GetWorkDirectory(), theApp.m_pszAppName);
    if (!PrepareCrashReport(setup) || !platform::InstallCrashGuard(&ReportCrash))
        static_cast<void>(::write(STDERR_FILENO, "morvelt: no crash report\n", 25));
    return platform::RunGameFrameApp(theApp, argc, argv);
}
