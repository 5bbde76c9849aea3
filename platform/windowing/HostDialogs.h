#pragma once
// The host's own dialogs: the skinned message box, the open-file dialog and the folder picker.
// The desktop host shows real dialogs; the headless host records each request and answers from
// what the test queued.

#include <optional>
#include <string>
#include <vector>

#include "platform/windowing/Wnd.h"

namespace platform {

struct MessageBoxRequest {
    CWnd* owner = nullptr;
    std::string text;
    std::string caption;
    UINT style = 0;
    int timeoutSeconds = 0;  // closes by itself after this long; 0 waits for the user
};

struct FileFilter {
    std::string label;
    std::vector<std::string> patterns;  // "*.mp3"; several from "*.a;*.b"
    bool operator==(const FileFilter&) const = default;
};

// "label|pattern|label|pattern||" into its pairs; an entry without a pattern is dropped.
std::vector<FileFilter> ParseFileFilter(const std::string& filter);

struct OpenFileRequest {
    CWnd* owner = nullptr;
    std::string title;
    std::string defaultExt;  // ".rep", "rep" or "*.rep"; added to a chosen name without one
    std::string filter;      // "label|pattern|...||"
    std::string initialFolder;
};

struct FolderRequest {
    CWnd* owner = nullptr;
    std::string title;
    std::string initialFolder;  // preselected when the picker opens
};

// Shows a message box and returns IDOK once it is closed; with MB_OKCANCEL in the style it asks
// and returns IDOK or IDCANCEL (also when closed otherwise).
int ShowMessageBox(const MessageBoxRequest& request);
// The chosen file's path, nullopt when cancelled.
std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request);
// The chosen folder's path without a trailing separator, nullopt when cancelled.
std::optional<std::string> ChooseFolder(const FolderRequest& request);

// Adds the default extension to a path whose file name has none.
std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt);

}  // namespace platform

// The skin library's message box: value is the time in seconds after which it closes itself
// (0: never). Returns IDOK.
int ShowSkinMessageBox(HWND owner, const char* text, const char* caption, UINT style, int value);
// A plain message box over the main window.
int AfxMessageBox(const std::string& text, UINT type = 0);
