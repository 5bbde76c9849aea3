#pragma once
// The frame's wire format between the client and the table server (docs/frame-protocol.md).
// Every frame is a 6-byte little-endian header, kind, sub-command and payload size (u16 each),
// followed by the payload. Records are read and written at byte offsets, never cast.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame/UserData.h"
#include "platform/system/Types.h"

namespace platform {

// Kinds of frame. Server to client:
constexpr WORD FK_GAME = 1;               // sub: game sub-command; payload: the game record
constexpr WORD FK_SCENE = 2;              // sub: game status; payload: watcher flag, record
constexpr WORD FK_USER_ENTER = 3;         // payload: user record
constexpr WORD FK_USER_LEAVE = 4;         // payload: user record
constexpr WORD FK_USER_STATUS = 5;        // payload: user record with the new status
constexpr WORD FK_USER_SCORE = 6;         // payload: user record
constexpr WORD FK_LOOKON_PERMISSION = 7;  // payload: u8 the watched player shows his cards
constexpr WORD FK_SYSTEM_TEXT = 8;        // payload: UTF-8 text
constexpr WORD FK_TABLE_INFO = 9;         // payload: u16 game genre, u16 reserved
constexpr WORD FK_RESET_TABLE = 10;       // no payload
constexpr WORD FK_WELCOME = 11;           // payload: u16 protocol version, u16 reserved
constexpr WORD FK_KEEPALIVE = 12;         // no payload
// Client to server:
constexpr WORD FK_HELLO = 0x101;             // payload: see EncodeHello
constexpr WORD FK_GAME_COMMAND = 0x102;      // sub: game sub-command; payload: the command record
constexpr WORD FK_READY = 0x103;             // payload: the ready data (usually none)
constexpr WORD FK_CONTINUE_MATCH = 0x104;    // payload: u16 main command, u16 sub-command
constexpr WORD FK_ALLOW_LOOKON = 0x105;      // payload: u32 user id (0 all), u8 allowed
constexpr WORD FK_LEAVE = 0x106;             // payload: u8 counted as fleeing
constexpr WORD FK_CLIENT_KEEPALIVE = 0x107;  // no payload

// The version of this protocol, sent in the hello and answered in the welcome; a server that
// answers another one is refused.
constexpr WORD kProtocolVersion = 2;
// This client's version, (major << 16) | minor, for the server's logs and statistics.
constexpr DWORD kClientVersion = (0u << 16) | 1u;
// The longest session token the hello carries.
constexpr std::size_t kMaxSessionToken = 256;

constexpr std::size_t kFrameHeaderSize = 6;
// Larger frames are refused: no record of the game comes near this.
constexpr std::size_t kMaxFramePayload = 8192;
constexpr std::size_t kUserRecordSize = 108;

struct FrameRecord {
    WORD kind = 0;
    WORD sub = 0;
    std::vector<BYTE> payload;
    bool operator==(const FrameRecord&) const = default;
};

// Header and payload; empty when the payload is larger than kMaxFramePayload.
std::vector<BYTE> EncodeFrame(const FrameRecord& frame);

// Cuts a byte stream into frames. Once it has found an error it stays failed.
class FrameDecoder {
public:
    void Feed(std::span<const BYTE> bytes);
    // The next whole frame; nothing while more bytes are needed or after an error.
    std::optional<FrameRecord> Next();
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    std::size_t Buffered() const { return m_buffer.size() - m_read; }

private:
    std::vector<BYTE> m_buffer;
    std::size_t m_read = 0;
    std::string m_error;
};

// The server's user record, with the flag telling whether the user only watches.
struct WireUser {
    tagUserData user;
    bool watcher = false;
};
std::vector<BYTE> EncodeUser(const tagUserData& user, bool watcher);
// Nothing when the size is wrong, the chair is not 0..3 or the watcher flag is not 0 or 1.
std::optional<WireUser> DecodeUser(std::span<const BYTE> payload, std::string* error = nullptr);

// The hello: u16 protocol version, u16 reserved (0), u32 client version, u32 user id, u16 token
// size, the token's bytes. Nothing when the token is longer than kMaxSessionToken.
std::optional<std::vector<BYTE>> EncodeHello(DWORD userId, std::string_view token);
// The protocol version of a welcome frame (CheckServerFrame has accepted its size).
WORD WelcomeVersion(const FrameRecord& welcome);

// Checks a frame from the server against its kind's layout. Empty when well formed, else the
// reason (an unknown kind is one).
std::optional<std::string> CheckServerFrame(const FrameRecord& frame);

}  // namespace platform
