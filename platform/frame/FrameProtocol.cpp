/*
 * Turns frames and user records into little-endian bytes and back, and checks what the server
 * sent. Received bytes enter FrameDecoder through Feed and leave through Next as whole frames,
 * whose payload CheckServerFrame then measures against the frame's kind. EncodeUser and
 * EncodeHello build payloads only; EncodeFrame adds the header. WelcomeVersion reads its payload
 * without a check of its own, so it must come after CheckServerFrame.
 */
#include "platform/frame/FrameProtocol.h"

#include <cstring>

#include "platform/system/ByteCodec.h"

namespace platform {

std::vector<BYTE> EncodeFrame(const FrameRecord& frame) {
    // The limit also keeps the size within the header's 16 bits. An empty result can only mean
    // refusal, since a frame without payload still has 6 bytes.
    if (frame.payload.size() > kMaxFramePayload) {
        return {};
    }
    std::vector<BYTE> out;
    out.reserve(kFrameHeaderSize + frame.payload.size());
    le::Append<WORD>(out, frame.kind);
    le::Append<WORD>(out, frame.sub);
    le::Append<WORD>(out, static_cast<WORD>(frame.payload.size()));
    out.insert(out.end(), frame.payload.begin(), frame.payload.end());
    return out;
}

// One call may bring part of a frame or several, so the caller repeats Next until it returns
// nothing. After an error new bytes are dropped, because the start of the next frame is no longer
// known.
void FrameDecoder::Feed(std::span<const BYTE> bytes) {
    if (Failed()) {
        return;
    }
    if (m_read > 0 && m_read == m_buffer.size()) {
        m_buffer.clear();
        m_read = 0;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<FrameRecord> FrameDecoder::Next() {
    if (Failed() || Buffered() < kFrameHeaderSize) {
        return std::nullopt;
    }
    const std::span<const BYTE> rest(m_buffer.data() + m_read, Buffered());
    const std::size_t size = le::Read<WORD>(rest, 4);
    // An oversized frame fails as soon as its header is in, without waiting for the payload.
    // m_read stays where it is, so Buffered still counts the bad frame.
    if (size > kMaxFramePayload) {
        m_error = "frame too large: " + std::to_string(size) + " bytes (kind " +
                  std::to_string(le::Read<WORD>(rest, 0)) + ")";
        return std::nullopt;
    }
    // Nothing is consumed yet: with a payload of 10 bytes and 12 bytes buffered, the header is
    // read again on later calls until all 16 are there.
    if (rest.size() < kFrameHeaderSize + size) {
        return std::nullopt;
    }
    FrameRecord frame;
    frame.kind = le::Read<WORD>(rest, 0);
    frame.sub = le::Read<WORD>(rest, 2);
    // The payload is copied out before the buffer is cleared or shifted below, which would leave
    // rest pointing at stale bytes.
    frame.payload.assign(rest.begin() + kFrameHeaderSize, rest.begin() + kFrameHeaderSize + size);
    m_read += kFrameHeaderSize + size;
    if (m_read == m_buffer.size()) {
        m_buffer.clear();
        m_read = 0;
    } else if (m_read > 64 * 1024) {
        // Consumed bytes are cut off only once more than 65536 have piled up, so the remainder is
        // not moved for every small frame.
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_read));
        m_read = 0;
    }
    return frame;
}

namespace {

// Each text has 32 bytes: 12 to 43, 44 to 75 and 76 to 107, which ends the 108-byte record. The
// fixed fields take bytes 0 to 8; 9 to 11 stay zero.
constexpr std::size_t kNameAt = 12;
constexpr std::size_t kNickAt = 44;
constexpr std::size_t kDescribeAt = 76;

// Writes no terminator and no padding: out must already have its full size, filled with zeros.
// strnlen stops at N, so a field without a terminator is not read past its end.
template <std::size_t N>
void PutText(std::vector<BYTE>& out, std::size_t at, const char (&field)[N]) {
    const std::size_t n = strnlen(field, N);
    std::memcpy(out.data() + at, field, n < USER_TEXT_LEN ? n : USER_TEXT_LEN);
}

template <std::size_t N>
void GetText(char (&field)[N], std::span<const BYTE> b, std::size_t at) {
    const char* text = reinterpret_cast<const char*>(b.data() + at);
    SetUserText(field, std::string_view(text, strnlen(text, USER_TEXT_LEN)));
}

}  // namespace

std::vector<BYTE> EncodeUser(const tagUserData& user, bool watcher) {
    std::vector<BYTE> out;
    le::Append<DWORD>(out, user.dwUserID);
    le::Append<WORD>(out, user.wChairID);
    out.push_back(user.cbGender);
    out.push_back(user.cbUserStatus);
    out.push_back(watcher ? 1 : 0);
    // Has to precede PutText, which copies into existing bytes and does not grow the vector.
    out.resize(kUserRecordSize, 0);
    PutText(out, kNameAt, user.szName);
    PutText(out, kNickAt, user.szNickName);
    PutText(out, kDescribeAt, user.szDescribe);
    return out;
}

std::optional<WireUser> DecodeUser(std::span<const BYTE> b, std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<WireUser> {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    // The exact size is checked first because the reads below use fixed offsets.
    if (b.size() != kUserRecordSize) {
        return fail("user record of " + std::to_string(b.size()) + " bytes, not " +
                    std::to_string(kUserRecordSize));
    }
    WireUser w;
    w.user.dwUserID = le::Read<DWORD>(b, 0);
    w.user.wChairID = le::Read<WORD>(b, 4);
    w.user.cbGender = b[6];
    w.user.cbUserStatus = b[7];
    // Applies to watchers too: their record also needs a chair at the table.
    if (w.user.wChairID >= GAME_PLAYER) {
        return fail("user record with chair " + std::to_string(w.user.wChairID));
    }
    if (b[8] > 1) {
        return fail("user record with watcher flag " + std::to_string(b[8]));
    }
    w.watcher = b[8] == 1;
    GetText(w.user.szName, b, kNameAt);
    GetText(w.user.szNickName, b, kNickAt);
    GetText(w.user.szDescribe, b, kDescribeAt);
    return w;
}

std::optional<std::vector<BYTE>> EncodeHello(DWORD userId, std::string_view token) {
    if (token.size() > kMaxSessionToken) {
        return std::nullopt;
    }
    std::vector<BYTE> out;
    le::Append<WORD>(out, kProtocolVersion);
    le::Append<WORD>(out, 0);
    le::Append<DWORD>(out, kClientVersion);
    le::Append<DWORD>(out, userId);
    // The fixed part is 14 bytes, so the longest token, 256 bytes, makes a payload of 270, well
    // under kMaxFramePayload.
    le::Append<WORD>(out, static_cast<WORD>(token.size()));
    out.insert(out.end(), token.begin(), token.end());
    return out;
}

WORD WelcomeVersion(const FrameRecord& welcome) {
    return le::Read<WORD>(welcome.payload, 0);
}

std::optional<std::string> CheckServerFrame(const FrameRecord& frame) {
    const std::size_t size = frame.payload.size();
    const auto bad = [&](const char* what) {
        return std::string(what) + " (kind " + std::to_string(frame.kind) + ", sub " +
               std::to_string(frame.sub) + ", " + std::to_string(size) + " bytes)";
    };
    switch (frame.kind) {
        // Accepted at any size, even empty, so whoever reads these payloads must check the length.
        case FK_GAME:
        case FK_SYSTEM_TEXT:
            return std::nullopt;
        case FK_SCENE:
            if (frame.sub > 0xFF) {
                return bad("scene with a status above 255");
            }
            // The size test comes first, so payload[0] is not touched when the payload is empty. A
            // flag with no record after it passes.
            if (size < 1 || frame.payload[0] > 1) {
                return bad("scene without its watcher flag");
            }
            return std::nullopt;
        case FK_USER_ENTER:
        case FK_USER_LEAVE:
        case FK_USER_STATUS:
        case FK_USER_SCORE: {
            std::string why;
            // The decoded user is thrown away; decoding here only applies the same rules that a
            // later DecodeUser will.
            if (!DecodeUser(frame.payload, &why)) {
                return bad(why.c_str());
            }
            return std::nullopt;
        }
        case FK_LOOKON_PERMISSION:
            return size == 1 && frame.payload[0] <= 1
                       ? std::nullopt
                       : std::optional<std::string>(bad("malformed look-on permission"));
        case FK_TABLE_INFO:
            return size == 4 ? std::nullopt
                             : std::optional<std::string>(bad("malformed table information"));
        case FK_RESET_TABLE:
            return size == 0 ? std::nullopt
                             : std::optional<std::string>(bad("malformed table reset"));
        case FK_WELCOME:
            return size == 4 ? std::nullopt : std::optional<std::string>(bad("malformed welcome"));
        case FK_KEEPALIVE:
            return size == 0 ? std::nullopt
                             : std::optional<std::string>(bad("malformed keep-alive"));
        // The client's own kinds, such as FK_HELLO, end here as well when a server sends them.
        default:
            return bad("unknown kind of frame");
    }
}

}  // namespace platform
