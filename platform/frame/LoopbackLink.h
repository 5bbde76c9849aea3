#pragma once
// A server link inside the process, for tests: the test plays the server. What the test pushes
// goes through the same frame decoder as bytes from a socket, and reaches the client only at its
// next Poll, never inside a Send.

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/frame/ServerLink.h"

namespace platform {

class LoopbackLink final : public ServerLink {
public:
    bool Connect() override;
    State GetState() const override { return m_state; }
    bool Send(const FrameRecord& frame) override;
    using ServerLink::Poll;
    void Poll(std::vector<FrameRecord>& received, std::size_t maxFrames) override;
    std::size_t BufferedBytes() const override { return m_incoming.size() + m_decoder.Buffered(); }
    void Close(const std::string& reason) override;
    const std::string& CloseReason() const override { return m_reason; }

    // The server's side.
    void Push(const FrameRecord& frame);
    void Push(WORD kind, WORD sub, std::vector<BYTE> payload = {});
    // Raw bytes, to send what no encoder makes (a bad header, a frame cut in two).
    void PushBytes(std::span<const BYTE> bytes);
    // Connect leaves the link connecting (a server that never accepts) while this is set.
    void HoldConnecting(bool hold) { m_holdConnecting = hold; }
    // The server drops the connection; the client sees it at its next Poll.
    void Drop(const std::string& reason);
    // Frames the client sent, oldest first, and forgets them.
    std::vector<FrameRecord> TakeSent();
    const std::vector<FrameRecord>& Sent() const { return m_sent; }

private:
    State m_state = State::Idle;
    std::string m_reason;
    std::vector<BYTE> m_incoming;
    FrameDecoder m_decoder;
    std::vector<FrameRecord> m_sent;
    bool m_dropped = false;
    bool m_holdConnecting = false;
    std::string m_dropReason;
};

}  // namespace platform
