/*
 * Emulates a server connection in memory with two buffers: the Push calls append encoded bytes to
 * m_incoming, and Send records the client's frames in m_sent. Poll decodes the incoming bytes, and
 * is also where a held connection opens and a drop takes effect.
 */
#include "platform/frame/LoopbackLink.h"

namespace platform {

bool LoopbackLink::Connect() {
    if (m_state == State::Closed) {
        return false;
    }
    m_state = m_holdConnecting ? State::Connecting : State::Open;
    return true;
}

bool LoopbackLink::Send(const FrameRecord& frame) {
    // Frames sent while still connecting are refused, not queued.
    if (m_state != State::Open || frame.payload.size() > kMaxFramePayload) {
        return false;
    }
    m_sent.push_back(frame);
    return true;
}

void LoopbackLink::Poll(std::vector<FrameRecord>& received, std::size_t maxFrames) {
    if (m_state == State::Connecting && !m_holdConnecting) {
        m_state = State::Open;
    }
    if (m_state != State::Open) {
        return;
    }
    m_decoder.Feed(m_incoming);
    m_incoming.clear();
    for (std::size_t n = 0; n < maxFrames; ++n) {
        auto frame = m_decoder.Next();
        if (!frame) {
            break;
        }
        received.push_back(std::move(*frame));
    }
    // Checked after the delivery loop, so frames ahead of a bad one still reach the caller. A drop
    // waits until the decoder is empty: with maxFrames 1 and two frames pushed, the first Poll
    // delivers one and stays open, the second delivers the other and closes.
    if (m_decoder.Failed()) {
        Close(m_decoder.Error());
    } else if (m_dropped && m_decoder.Buffered() == 0) {
        Close(m_dropReason);
    }
}

void LoopbackLink::Close(const std::string& reason) {
    if (m_state == State::Closed) {
        return;
    }
    m_state = State::Closed;
    m_reason = reason;
}

void LoopbackLink::Push(const FrameRecord& frame) {
    const std::vector<BYTE> bytes = EncodeFrame(frame);
    m_incoming.insert(m_incoming.end(), bytes.begin(), bytes.end());
}

void LoopbackLink::Push(WORD kind, WORD sub, std::vector<BYTE> payload) {
    Push(FrameRecord{kind, sub, std::move(payload)});
}

void LoopbackLink::PushBytes(std::span<const BYTE> bytes) {
    m_incoming.insert(m_incoming.end(), bytes.begin(), bytes.end());
}

void LoopbackLink::Drop(const std::string& reason) {
    m_dropped = true;
    m_dropReason = reason;
}

std::vector<FrameRecord> LoopbackLink::TakeSent() {
    std::vector<FrameRecord> out;
    out.swap(m_sent);
    return out;
}

}  // namespace platform
