#pragma once
// The frame's connection to the table server, carrying frames of docs/frame-protocol.md.
// Everything is for the UI thread and nothing blocks: Send queues, Poll does whatever I/O is
// possible now and hands over the frames that arrived.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame/FrameProtocol.h"

namespace platform {

class ServerLink {
public:
    enum class State { Idle, Connecting, Open, Closed };

    virtual ~ServerLink() = default;

    // Starts connecting. False when that fails at once (the link is then closed).
    virtual bool Connect() = 0;
    virtual State GetState() const = 0;
    // Queues a frame for the server. False when the link is closed or the frame too large.
    virtual bool Send(const FrameRecord& frame) = 0;
    // Moves pending bytes both ways and appends the whole frames received, at most maxFrames of
    // them (the rest waits, in the link or the socket, for the next Poll). A stream error (a
    // frame too large, a lost connection) closes the link after the frames before it.
    virtual void Poll(std::vector<FrameRecord>& received, std::size_t maxFrames) = 0;
    void Poll(std::vector<FrameRecord>& received) { Poll(received, SIZE_MAX); }
    // Bytes received that do not make a whole frame yet, or wait behind maxFrames.
    virtual std::size_t BufferedBytes() const = 0;
    // Closes the link; the reason is kept for CloseReason. Closing twice keeps the first.
    virtual void Close(const std::string& reason) = 0;
    virtual const std::string& CloseReason() const = 0;
};

}  // namespace platform
