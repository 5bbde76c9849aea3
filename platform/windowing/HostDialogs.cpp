/*
 * Forwards dialog requests to the host that is current at the moment of the call, and tidies what
 * goes in and comes out. A picked file gains a missing extension and a picked folder loses
 * trailing separators, whichever host answered. The two global message-box functions build a
 * request from plain arguments, choose its owner and join the same forwarding path. Nothing is
 * remembered between calls.
 */
#include "platform/windowing/HostDialogs.h"

#include "platform/windowing/Host.h"

namespace platform {

std::vector<FileFilter> ParseFileFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Using <= lets a bar at the very end yield a last empty part: "A|*.a;*.b||" splits into "A",
    // "*.a;*.b", "" and "".
    while (start <= filter.size()) {
        const std::size_t bar = filter.find('|', start);
        const std::size_t end = bar == std::string::npos ? filter.size() : bar;
        parts.push_back(filter.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<FileFilter> out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        // The doubled bar at the end closes the list.
        if (parts[i].empty())
            break;
        FileFilter f{parts[i], {}};
        std::size_t p = 0;
        const std::string& pats = parts[i + 1];
        while (p <= pats.size()) {
            const std::size_t semi = pats.find(';', p);
            const std::size_t end = semi == std::string::npos ? pats.size() : semi;
            // Skips empty patterns, so "*.a;;*.b" gives two.
            if (end > p)
                f.patterns.push_back(pats.substr(p, end - p));
            if (semi == std::string::npos)
                break;
            p = semi + 1;
        }
        if (!f.patterns.empty())
            out.push_back(std::move(f));
    }
    return out;
}

std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt) {
    std::string ext = defaultExt;
    while (!ext.empty() && (ext.front() == '*' || ext.front() == '.'))
        ext.erase(0, 1);
    // "*" and "*.*" strip down to nothing and a wildcard left inside cannot be a real extension,
    // so such defaults add nothing.
    if (ext.empty() || ext.find_first_of("*?") != std::string::npos || path.empty())
        return path;
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    // The dot is searched from the file name on, so one in a folder does not count: "/a.b/song"
    // with "*.rep" becomes "/a.b/song.rep". A path ending in a separator has no name to extend.
    if (path.find('.', name) != std::string::npos || name == path.size())
        return path;
    return path + "." + ext;
}

int ShowMessageBox(const MessageBoxRequest& request) {
    return Host::Current().ShowMessageBox(request);
}

std::optional<std::string> ChooseOpenFile(const OpenFileRequest& request) {
    auto path = Host::Current().ChooseOpenFile(request);
    if (path)
        *path = WithDefaultExtension(*path, request.defaultExt);
    return path;
}

std::optional<std::string> ChooseFolder(const FolderRequest& request) {
    auto path = Host::Current().ChooseFolder(request);
    if (path) {
        // Stopping at one character keeps the root "/" from becoming an empty path.
        while (path->size() > 1 && (path->back() == '/' || path->back() == '\\'))
            path->pop_back();
    }
    return path;
}

}  // namespace platform

int ShowSkinMessageBox(HWND owner, const char* text, const char* caption, UINT style, int value) {
    platform::MessageBoxRequest request;
    // A null or stale owner falls back to the main window.
    request.owner = IsWindow(owner) ? owner : AfxGetMainWnd();
    request.text = text != nullptr ? text : "";
    request.caption = caption != nullptr ? caption : "";
    request.style = style;
    request.timeoutSeconds = value > 0 ? value : 0;
    return platform::ShowMessageBox(request);
}

int AfxMessageBox(const std::string& text, UINT type) {
    platform::MessageBoxRequest request;
    request.owner = AfxGetMainWnd();
    request.text = text;
    request.style = type;
    return platform::ShowMessageBox(request);
}
