#pragma once
// The base of the application object. The game derives from it and supplies the dialog through
// CreateGameFrameDlg; InitInstance opens the table in the order the game relies on:
//
//   1. the factory constructs the dialog (the app owns it from then on);
//   2. the frame is made (CreateFrame) and bound to the dialog and its view;
//   3. the dialog becomes the application's main window;
//   4. the dialog's window is created, with the view as its child (the view's OnCreate runs);
//   5. InitGameFrame;
//   6. the window is shown with m_nCmdShow (the first LayoutTableView comes with its size);
//   7. the frame connects to the server.
//
// The frame's own command-line keys: "/Server:host:port" (the table server; without it the
// table opens without a server) and "/UserID:n" (who we are at the table).

#include <memory>
#include <string>
#include <vector>

#include "platform/frame/CommandLine.h"
#include "platform/frame/GameFrame.h"
#include "platform/frame/GameFrameDlg.h"

class CGameFrameApp {
public:
    CGameFrameApp();
    virtual ~CGameFrameApp();
    CGameFrameApp(const CGameFrameApp&) = delete;
    CGameFrameApp& operator=(const CGameFrameApp&) = delete;

    // The game's factory; null when the dialog cannot be made.
    virtual CGameFrameDlg* CreateGameFrameDlg() = 0;

    // Takes the process's arguments (argv[0] is the program) before InitInstance.
    void SetCommandLine(platform::CommandLine commandLine);
    // The host's side pane, given before InitInstance: the dialog keeps its strip free from
    // the start, so the view is laid out once, at the size it keeps.
    void SetSidePaneWidth(int width) { m_sidePaneWidth = width; }
    bool InitInstance();
    // Destroys the dialog (its destructor releases audio first) and then the frame.
    int ExitInstance();

    // The table was closed; the host's loop should stop and call ExitInstance.
    bool IsFinished() const { return m_frame != nullptr && m_frame->IsClosed(); }

    CGameFrameDlg* GetMainDialog() const { return m_dialog.get(); }
    platform::GameFrame* GetFrame() const { return m_frame.get(); }

    // The application's icon resource of that number.
    HICON LoadIcon(UINT resourceId) const { return resourceId; }

    // The work directory: the executable's folder unless set, so that the work directory plus
    // the application's name is the resource folder.
    static std::string GetWorkDirectory();
    void SetWorkDirectory(std::string folder) { m_workDirectory = std::move(folder); }

    // The whole process command line, executable path first (what GetCommandLine gives).
    const std::string& GetFullCommandLine() const { return m_commandLine.FullLine(); }
    const std::string& GetExePath() const { return m_commandLine.ExePath(); }
    const platform::CommandLine& GetCommandLineInfo() const { return m_commandLine; }

    const char* m_pszAppName = "Morvelt";
    // The arguments only, as one line.
    const char* m_lpCmdLine = "";
    // How InitInstance shows the window; the dialog may change it in InitGameFrame.
    int m_nCmdShow = SW_SHOWNORMAL;

protected:
    // Makes the frame. The default reads "/Server:" and "/UserID:" from the command line and
    // links over TCP; a test may hand a loopback link instead.
    virtual std::unique_ptr<platform::GameFrame> CreateFrame();
    // The window rectangle before it is shown (screen coordinates).
    virtual CRect InitialWindowRect() const { return CRect(0, 0, 1024, 768); }

private:
    platform::CommandLine m_commandLine;
    std::string m_workDirectory;
    std::string m_pendingLog;
    int m_sidePaneWidth = 0;
    std::unique_ptr<platform::GameFrame> m_frame;
    std::unique_ptr<CGameFrameDlg> m_dialog;
};

// The application object, null when none exists.
CGameFrameApp* AfxGetGameFrameApp();
