#pragma once
// Runs the table on the desktop: opens the display, takes the command line, opens the table
// (CGameFrameApp::InitInstance), puts the chat pane beside it, gives the window its options key
// (Ctrl+O: the dialog's OnGameOption) and runs the GTK loop until the table closes, then
// ExitInstance.

class CGameFrameApp;

namespace platform {

// The process's result: 0 after a normal close, -1 when there is no display or the table
// cannot be opened.
int RunGameFrameApp(CGameFrameApp& app, int argc, char** argv);

}  // namespace platform
