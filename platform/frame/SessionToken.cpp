/*
 * Fetches the session token from the environment or an inherited descriptor and returns the token,
 * an error, or neither when nothing was given. TakeSessionToken picks the source, using
 * ParseDescriptor and ReadAll for a descriptor, and clears both variables before it looks at the
 * outcome, so they go on failure too.
 */
#include "platform/frame/SessionToken.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/frame/FrameProtocol.h"

namespace platform {

namespace {

std::optional<int> ParseDescriptor(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long fd = std::strtol(text, &end, 10);
    // The whole text must be one number: "7x" stops at the x and is refused, and an empty text
    // leaves end at its start.
    if (errno != 0 || end == text || *end != '\0' || fd < 0 || fd > 65535) {
        return std::nullopt;
    }
    return static_cast<int>(fd);
}

std::string ReadAll(int fd, std::size_t limit, bool& tooLong, bool& failed) {
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // Stops an endless source from growing the string; the text can pass the limit by at most
        // one buffer.
        if (text.size() > limit) {
            tooLong = true;
            break;
        }
    }
    return text;
}

}  // namespace

SessionTokenResult TakeSessionToken() {
    SessionTokenResult result;
    // Room for the token and its line break.
    const std::size_t limit = kMaxSessionToken + 2;
    std::string text;
    bool given = false, tooLong = false, failed = false;
    if (const char* value = std::getenv(kSessionTokenVariable)) {
        given = true;
        // Copied now, because the pointer from getenv must not be used after unsetenv.
        text = value;
        tooLong = text.size() > limit;
    } else if (const char* fdText = std::getenv(kSessionTokenFdVariable)) {
        given = true;
        const std::optional<int> fd = ParseDescriptor(fdText);
        // Descriptors 0 to 2 are refused, since the accepted one is closed after reading and the
        // standard streams must stay open.
        if (!fd || *fd <= STDERR_FILENO || ::fcntl(*fd, F_GETFD) < 0) {
            result.error = std::string(kSessionTokenFdVariable) + " names no open descriptor";
        } else {
            text = ReadAll(*fd, limit, tooLong, failed);
            ::close(*fd);
            if (failed) {
                result.error = "the session token's descriptor cannot be read";
            }
        }
    }
    ::unsetenv(kSessionTokenVariable);
    ::unsetenv(kSessionTokenFdVariable);
    if (!given || !result.error.empty()) {
        return result;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    // tooLong counts on its own, because stripping line breaks can bring a cut-off text back under
    // the maximum.
    if (tooLong || text.size() > kMaxSessionToken) {
        result.error = "session token longer than " + std::to_string(kMaxSessionToken) + " bytes";
        return result;
    }
    result.token = std::move(text);
    return result;
}

}  // namespace platform
