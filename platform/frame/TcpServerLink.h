#pragma once
// The server link over TCP: a non-blocking socket, polled from the UI loop. Connecting, writing
// and reading never wait; the frame calls Poll often (every few milliseconds).
//
// The address is numeric (IPv4, or IPv6 in brackets) or "localhost", so that no name lookup can
// hold up the UI.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame/ServerLink.h"

namespace platform {

struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;
};

// "127.0.0.1:7000", "[::1]:7000", "localhost:7000". Nothing for anything else.
std::optional<ServerAddress> ParseServerAddress(const std::string& text);

class TcpServerLink final : public ServerLink {
public:
    explicit TcpServerLink(ServerAddress address) : m_address(std::move(address)) {}
    ~TcpServerLink() override;
    TcpServerLink(const TcpServerLink&) = delete;
    TcpServerLink& operator=(const TcpServerLink&) = delete;

    bool Connect() override;
    State GetState() const override { return m_state; }
    bool Send(const FrameRecord& frame) override;
    using ServerLink::Poll;
    void Poll(std::vector<FrameRecord>& received, std::size_t maxFrames) override;
    std::size_t BufferedBytes() const override { return m_decoder.Buffered(); }
    void Close(const std::string& reason) override;
    const std::string& CloseReason() const override { return m_reason; }

    // Unsent bytes above this close the link: the server has stopped reading.
    static constexpr std::size_t kMaxPendingOutput = 1 << 20;
    // One Poll reads at most this much, so that a server that never stops sending cannot hold
    // the UI loop; the rest waits in the socket for the next Poll.
    static constexpr std::size_t kMaxReadPerPoll = 64 * 1024;

private:
    void FinishConnect();
    void Flush();
    void Read(std::vector<FrameRecord>& received, std::size_t maxFrames);

    ServerAddress m_address;
    State m_state = State::Idle;
    std::string m_reason;
    int m_fd = -1;
    std::vector<BYTE> m_out;
    FrameDecoder m_decoder;
};

}  // namespace platform
