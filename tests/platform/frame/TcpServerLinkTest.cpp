/*
 * Tests address parsing, the link's closed state and its bounded reading against a real loopback
 * socket. The link moves forward only through Poll, which finishes the connection and adds decoded
 * frames to the caller's vector. The flooding test therefore polls until the link is open, fills
 * the socket from the server side, and then drains it by repeated polls.
 */
#include "platform/frame/TcpServerLink.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using platform::ParseServerAddress;

TEST(TcpServerLinkTest, ServerAddresses) {
    struct Case {
        const char* text;
        const char* host;  // null: refused
        std::uint16_t port;
    };
    // Ports run from 1 to 65535, so both neighbours, 0 and 65536, are refused.
    const Case cases[] = {
        {"127.0.0.1:7000", "127.0.0.1", 7000},
        {"localhost:80", "127.0.0.1", 80},
        {"[::1]:65535", "::1", 65535},
        {"10.0.0.2:0", nullptr, 0},
        {"10.0.0.2:65536", nullptr, 0},
        {"10.0.0.2:", nullptr, 0},
        {"10.0.0.2", nullptr, 0},
        {"table.example.test:7000", nullptr, 0},  // no name lookups
        {"::1:7000", nullptr, 0},                 // IPv6 needs its brackets
        {"[::1:7000", nullptr, 0},
        {":7000", nullptr, 0},
        {"1.2.3.4:7x", nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto got = ParseServerAddress(c.text);
        if (c.host == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.text;
        } else {
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(got->host, c.host);
            EXPECT_EQ(got->port, c.port);
        }
    }
}

TEST(TcpServerLinkTest, SendingBeforeConnectingOrAfterClosingFails) {
    platform::TcpServerLink link({"127.0.0.1", 1});
    EXPECT_FALSE(link.Send({platform::FK_HELLO, 0, {}}));
    // Closing is final even for a link that never connected: a later Connect returns false and the
    // reason is kept.
    link.Close("done");
    EXPECT_FALSE(link.Connect());
    EXPECT_EQ(link.CloseReason(), "done");
}

// A server that has filled the socket with frames does not keep one Poll reading: each Poll
// takes a bounded share and the next Polls the rest, in order.
TEST(TcpServerLinkTest, AFloodingServerCannotHoldOnePoll) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    // The zeroed port asks the system for any free one; getsockname below reads back which it
    // chose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);

    platform::TcpServerLink link({"127.0.0.1", ntohs(addr.sin_port)});
    ASSERT_TRUE(link.Connect());
    // Non-blocking, so that send returns once the buffers are full; a blocking send would hang, as
    // nothing is reading yet.
    const int server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    ASSERT_GE(server, 0);
    // A larger buffer lets more than one Poll's share queue up. The system may grant less, which
    // the skip below allows for.
    const int sendBuffer = 1 << 20;
    setsockopt(server, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof(sendBuffer));
    std::vector<platform::FrameRecord> received;
    for (int i = 0; i < 1000 && link.GetState() != platform::ServerLink::State::Open; ++i) {
        link.Poll(received);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(link.GetState(), platform::ServerLink::State::Open);

    // Frames of 1000 bytes, numbered, until the socket takes no more.
    const std::size_t frameSize = platform::kFrameHeaderSize + 1000;
    std::size_t queued = 0;
    for (WORD n = 0;; ++n) {
        const auto bytes = platform::EncodeFrame({platform::FK_GAME, n, std::vector<BYTE>(1000)});
        const ssize_t sent = ::send(server, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent != static_cast<ssize_t>(bytes.size())) {
            // A partly sent frame still counts as queued bytes, but it ends the loop because its
            // remainder is never sent.
            queued += sent > 0 ? static_cast<std::size_t>(sent) : 0;
            break;
        }
        queued += bytes.size();
    }
    // Integer division drops the cut-off last frame: 2500 bytes queued at 1010 per frame would
    // make 2 whole frames.
    const std::size_t whole = queued / frameSize;
    // With no more than this queued, one Poll could take everything without breaking the limit,
    // and the test would prove nothing.
    if (whole * frameSize <= platform::TcpServerLink::kMaxReadPerPoll + frameSize) {
        GTEST_SKIP() << "the socket buffers hold only " << queued << " bytes";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    link.Poll(received);
    EXPECT_GT(received.size(), 0u);
    // The limit is in bytes, so one frame of slack is allowed on top of it.
    EXPECT_LE(received.size() * frameSize, platform::TcpServerLink::kMaxReadPerPoll + frameSize);
    for (int i = 0; i < 5000 && received.size() < whole; ++i) {
        link.Poll(received);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Must stop the test on a mismatch, since the loop below indexes up to whole.
    ASSERT_EQ(received.size(), whole);
    for (std::size_t i = 0; i < whole; ++i) {
        // The cast wraps at 65536 just as the sender's WORD counter does.
        ASSERT_EQ(received[i].sub, static_cast<WORD>(i));
    }
    // The incomplete frame left at the end must be waited for, not treated as an error.
    EXPECT_EQ(link.GetState(), platform::ServerLink::State::Open);
    ::close(server);
    ::close(listener);
}

}  // namespace
