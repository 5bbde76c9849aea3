/*
 * Holds the application object that owns the dialog and its frame, from start-up to teardown.
 * InitInstance makes both, binds them, creates and shows the window and connects last, so no
 * server frame reaches a dialog that is not set up. CreateFrame turns the command line into a link
 * and a user id. ExitInstance undoes it all and also runs from the destructor.
 */
#include "platform/frame/GameFrameApp.h"

#include "platform/frame/SessionToken.h"
#include "platform/frame/TcpServerLink.h"
#include "platform/system/Paths.h"

namespace {
// The application object, as the game's global theApp; one at a time.
CGameFrameApp* g_app = nullptr;
}  // namespace

CGameFrameApp* AfxGetGameFrameApp() {
    return g_app;
}

CGameFrameApp::CGameFrameApp() : m_commandLine(platform::ExecutablePath(), {}) {
    g_app = this;
}

// The pointer is cleared only if it is still ours, as a later application object may have replaced
// it.
CGameFrameApp::~CGameFrameApp() {
    ExitInstance();
    if (g_app == this) {
        g_app = nullptr;
    }
}

void CGameFrameApp::SetCommandLine(platform::CommandLine commandLine) {
    m_commandLine = std::move(commandLine);
    // The pointer refers to text of the command line just replaced, so it must be taken again.
    m_lpCmdLine = m_commandLine.Arguments().c_str();
}

std::string CGameFrameApp::GetWorkDirectory() {
    if (g_app != nullptr && !g_app->m_workDirectory.empty()) {
        return g_app->m_workDirectory;
    }
    return platform::ExecutableFolder();
}

std::unique_ptr<platform::GameFrame> CGameFrameApp::CreateFrame() {
    std::optional<DWORD> me;
    if (const auto id = m_commandLine.Value("/UserID:")) {
        me = platform::ParseDecimal32(*id);
        if (!me) {
            // No frame exists yet to log to, so the message waits in m_pendingLog. The table then
            // opens without a user id.
            m_pendingLog = "not a user id: " + *id;
        }
    }
    std::unique_ptr<platform::ServerLink> link;
    if (const auto server = m_commandLine.Value("/Server:")) {
        if (const auto address = platform::ParseServerAddress(*server)) {
            link = std::make_unique<platform::TcpServerLink>(*address);
        }
    }
    // Noted now because the move below empties link. The session token is taken only when there is
    // a link to send it on.
    const bool linked = link != nullptr;
    auto frame = std::make_unique<platform::GameFrame>(std::move(link), me);
    if (linked) {
        platform::SessionTokenResult session = platform::TakeSessionToken();
        if (!session.error.empty()) {
            frame->Log(session.error + ": none sent");
        }
        frame->SetSessionToken(session.token.value_or(""));
    }
    if (!frame->Link() && m_commandLine.Value("/Server:")) {
        frame->Log("not a server address: " + *m_commandLine.Value("/Server:"));
    }
    if (!m_pendingLog.empty()) {
        frame->Log(m_pendingLog);
        m_pendingLog.clear();
    }
    for (const std::string& refused : m_commandLine.Refused()) {
        frame->Log(refused);
        frame->InsertSystemString(refused);
    }
    return frame;
}

bool CGameFrameApp::InitInstance() {
    if (m_dialog) {
        return false;
    }
    m_lpCmdLine = m_commandLine.Arguments().c_str();
    m_dialog.reset(CreateGameFrameDlg());
    if (!m_dialog) {
        return false;
    }
    m_frame = CreateFrame();
    if (!m_frame) {
        m_dialog.reset();
        return false;
    }
    // Bound before the window is created, so that handlers run by its creation already reach the
    // frame.
    m_frame->Bind(m_dialog.get());
    platform::SetMainWindow(m_dialog.get());
    if (!m_dialog->CreateFrameWindow(m_pszAppName, InitialWindowRect())) {
        m_frame->Log("the table window cannot be created");
        ExitInstance();
        return false;
    }
    m_dialog->SetSidePaneWidth(m_sidePaneWidth);
    if (!m_dialog->InitGameFrame()) {
        m_frame->Log("InitGameFrame returned false");
    }
    m_dialog->ShowWindow(m_nCmdShow);
    if (m_frame->Link() != nullptr) {
        // A failed connect does not fail start-up: the table stays open.
        m_frame->Connect();
    }
    return true;
}

int CGameFrameApp::ExitInstance() {
    // The dialog goes first because its destructor still calls the frame.
    m_dialog.reset();
    m_frame.reset();
    return 0;
}
