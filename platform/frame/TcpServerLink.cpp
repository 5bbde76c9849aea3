/*
 * Carries frames over a non-blocking TCP socket, driven entirely by Poll. Connect starts the
 * connection, Send only encodes into m_out, and Poll finishes the connect, flushes m_out and then
 * reads through the decoder. Each failure on the way ends in Close, which stores the first reason
 * and releases the descriptor; a closed link cannot be connected again.
 */
#include "platform/frame/TcpServerLink.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

// Splits at the last colon, so "[::1]:80" gives host "::1" and port 80, while "::1:80" is refused.
// The host must be a numeric address, as no name lookup is done; "localhost" is the one name
// accepted, and it becomes 127.0.0.1.
std::optional<ServerAddress> ParseServerAddress(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) {
        return std::nullopt;
    }
    std::string host = text.substr(0, colon);
    if (host.front() != '[' && host.find(':') != std::string::npos) {
        return std::nullopt;  // an IPv6 address needs its brackets, or the port is ambiguous
    }
    if (host.front() == '[') {
        // Three characters is the least that leaves something between the brackets, so "[]" is
        // refused.
        if (host.size() < 3 || host.back() != ']') {
            return std::nullopt;
        }
        host = host.substr(1, host.size() - 2);
    }
    unsigned port = 0;
    for (std::size_t i = colon + 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        port = port * 10 + static_cast<unsigned>(text[i] - '0');
        // Tested at every digit, so a long run of digits is refused before port can overflow.
        if (port > 0xFFFF) {
            return std::nullopt;
        }
    }
    if (port == 0) {
        return std::nullopt;
    }
    if (host == "localhost") {
        host = "127.0.0.1";
    }
    in_addr v4{};
    in6_addr v6{};
    if (inet_pton(AF_INET, host.c_str(), &v4) != 1 && inet_pton(AF_INET6, host.c_str(), &v6) != 1) {
        return std::nullopt;
    }
    return ServerAddress{host, static_cast<std::uint16_t>(port)};
}

TcpServerLink::~TcpServerLink() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool TcpServerLink::Connect() {
    // Only an idle link starts a connection; a repeated call leaves the socket alone and reports
    // whether the link is still usable.
    if (m_state != State::Idle) {
        return m_state != State::Closed;
    }
    sockaddr_storage addr{};
    socklen_t len = 0;
    int family = AF_INET;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&addr);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&addr);
    if (inet_pton(AF_INET, m_address.host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(m_address.port);
        len = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, m_address.host.c_str(), &v6->sin6_addr) == 1) {
        family = AF_INET6;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(m_address.port);
        len = sizeof(sockaddr_in6);
    } else {
        Close("not a numeric address: " + m_address.host);
        return false;
    }
    m_fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        Close(std::string("socket: ") + std::strerror(errno));
        return false;
    }
    const int one = 1;
    // Sends small frames at once instead of letting the system gather them. The result is ignored,
    // as the link works without the option.
    setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), len) == 0) {
        m_state = State::Open;
        return true;
    }
    // A non-blocking connect normally reports EINPROGRESS; FinishConnect learns the outcome in a
    // later Poll.
    if (errno != EINPROGRESS) {
        Close(std::string("connect: ") + std::strerror(errno));
        return false;
    }
    m_state = State::Connecting;
    return true;
}

// Frames are also accepted while connecting; they wait in m_out until the first Flush after the
// link opens.
bool TcpServerLink::Send(const FrameRecord& frame) {
    if (m_state == State::Closed || m_state == State::Idle) {
        return false;
    }
    const std::vector<BYTE> bytes = EncodeFrame(frame);
    if (bytes.empty()) {
        return false;
    }
    // Bounds the queue when the server does not drain it. The link is closed rather than one frame
    // dropped, so the server never sees a stream with a gap.
    if (m_out.size() + bytes.size() > kMaxPendingOutput) {
        Close("the server has stopped reading");
        return false;
    }
    m_out.insert(m_out.end(), bytes.begin(), bytes.end());
    return true;
}

void TcpServerLink::FinishConnect() {
    pollfd p{m_fd, POLLOUT, 0};
    // The zero timeout keeps this from blocking.
    if (::poll(&p, 1, 0) <= 0) {
        return;  // still connecting
    }
    int err = 0;
    socklen_t len = sizeof(err);
    // A socket turns writable when the connect fails as well as when it succeeds; SO_ERROR tells
    // the two apart.
    getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0) {
        Close(std::string("connect: ") + std::strerror(err));
        return;
    }
    m_state = State::Open;
}

void TcpServerLink::Flush() {
    std::size_t sent = 0;
    while (sent < m_out.size()) {
        // MSG_NOSIGNAL turns a write to a broken connection into an error return instead of a
        // SIGPIPE that could end the process.
        const ssize_t n = ::send(m_fd, m_out.data() + sent, m_out.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            // The sent part goes first, because Close tries to send what is left in m_out and
            // would otherwise repeat bytes the server already has.
            m_out.erase(m_out.begin(), m_out.begin() + static_cast<std::ptrdiff_t>(sent));
            Close(std::string("send: ") + std::strerror(errno));
            return;
        }
    }
    m_out.erase(m_out.begin(), m_out.begin() + static_cast<std::ptrdiff_t>(sent));
}

void TcpServerLink::Read(std::vector<FrameRecord>& received, std::size_t maxFrames) {
    BYTE buffer[16384];
    std::size_t taken = 0;
    // Frames decoded but not yet handed over come first; no more is read while they wait.
    const auto drain = [&] {
        // Returns true only when there is room for more frames and the stream is sound. With
        // maxFrames 2 and three whole frames decoded, two are handed over and it returns false, so
        // nothing is read and the third waits for the next Poll.
        while (taken < maxFrames) {
            auto frame = m_decoder.Next();
            if (!frame) {
                break;
            }
            received.push_back(std::move(*frame));
            ++taken;
        }
        if (m_decoder.Failed()) {
            Close(m_decoder.Error());
            return false;
        }
        return taken < maxFrames;
    };
    // The cap keeps a fast server from holding the UI thread; the last recv may overshoot it by
    // less than one buffer.
    for (std::size_t total = 0; total < kMaxReadPerPoll;) {
        if (!drain()) {
            return;
        }
        const ssize_t n = ::recv(m_fd, buffer, sizeof(buffer), 0);
        if (n > 0) {
            total += static_cast<std::size_t>(n);
            m_decoder.Feed(std::span<const BYTE>(buffer, static_cast<std::size_t>(n)));
            continue;
        }
        if (n == 0) {
            // drain() has handed over every whole frame: what is left is part of one.
            Close(m_decoder.Buffered() > 0 ? "the server closed the connection inside a frame"
                                           : "the server closed the connection");
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            Close(std::string("recv: ") + std::strerror(errno));
        }
        return;
    }
    // Reached when the cap ends the loop: the bytes of the last recv have been fed but not yet
    // decoded into frames.
    drain();
}

void TcpServerLink::Poll(std::vector<FrameRecord>& received, std::size_t maxFrames) {
    if (m_state == State::Connecting) {
        FinishConnect();
    }
    if (m_state != State::Open) {
        return;
    }
    Flush();
    // Flush may have closed the link and its descriptor, so the state is checked again before
    // reading.
    if (m_state == State::Open) {
        Read(received, maxFrames);
    }
}

void TcpServerLink::Close(const std::string& reason) {
    if (m_state == State::Closed) {
        return;
    }
    // A link still connecting has nothing to send on, so its queue is simply discarded.
    if (m_fd >= 0 && m_state == State::Open && !m_out.empty()) {
        // A last try to hand over what is queued (a leave request), without waiting.
        ::send(m_fd, m_out.data(), m_out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    m_out.clear();
    m_state = State::Closed;
    m_reason = reason;
    if (m_fd >= 0) {
        ::close(m_fd);
        // Keeps the destructor from closing the number again, which the system may have given to
        // another file by then.
        m_fd = -1;
    }
}

}  // namespace platform
