/*
 * Turns backslash paths into Linux form and finds the program's own location through
 * /proc/self/exe. JoinPath leaves all cleanup to NormalizePath, and ExecutableFolder cuts the
 * result of ExecutablePath, so a failed lookup reaches the caller as an empty folder.
 */
#include "platform/system/Paths.h"

#include <unistd.h>

#include <vector>

namespace platform {

std::string NormalizePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\')
            c = '/';
        // Looks at the output, not the input, so mixed runs collapse too: "a\/b" gives "a/b".
        if (c == '/' && !out.empty() && out.back() == '/')
            continue;
        out.push_back(c);
    }
    return out;
}

std::string JoinPath(std::string_view head, std::string_view tail) {
    std::string joined;
    joined.reserve(head.size() + tail.size() + 1);
    joined.append(head);
    joined.push_back('/');
    joined.append(tail);
    return NormalizePath(joined);
}

std::string ExecutablePath() {
    // readlink does not terminate the text and truncates silently, so grow until it fits.
    std::vector<char> buffer(512);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        // A completely filled buffer may hold a cut path, so only a shorter result is accepted.
        if (static_cast<size_t>(n) < buffer.size())
            return std::string(buffer.data(), n);
        if (buffer.size() >= 65536)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string ExecutableFolder() {
    std::string exe = ExecutablePath();
    size_t slash = exe.rfind('/');
    if (slash == std::string::npos)
        return {};
    // For "/game" substr would return an empty string, which means failure here.
    if (slash == 0)
        return "/";
    return exe.substr(0, slash);
}

}  // namespace platform
