#pragma once
// The program's frame: users, status, look-on rights and game timers (FrameServices) over a
// server link. A poll timer on a hidden window of its own moves the link's bytes and hands each
// frame that arrived to the dialog, one at a time, at most kMaxFramesPerPoll per turn of the UI
// loop (the rest waits for the next turn).
//
// The link opens with a hello (protocol version, client version, user id, session token) that
// the server answers with a welcome of its protocol version; another version is refused. A
// frame from the server that is too large, malformed or of an unknown kind closes the link with
// one log line and one chat line, as do a lost connection, a refused version and each time-out
// (connect and welcome, idle, a frame left half-sent); the table stays open. Keep-alives go
// both ways while nothing else does. The chat history keeps the newest kMaxChatLines lines.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame/ChatLine.h"
#include "platform/frame/FrameServices.h"
#include "platform/frame/FrameTimerWindow.h"
#include "platform/frame/ServerLink.h"

namespace platform {

// The chat lines shown when the link to the server closes by itself, when it times out and when
// the server speaks another protocol version.
extern const char* const kLinkLostText;
extern const char* const kLinkTimedOutText;
extern const char* const kVersionRefusedText;
// The question asked before a close that counts as fleeing, and its caption.
extern const char* const kLeaveAsFleeingText;
extern const char* const kLeaveCaption;

class GameFrame final : public FrameServices {
public:
    // The link may be null: a table without a server (the replay viewer).
    GameFrame(std::unique_ptr<ServerLink> link, std::optional<DWORD> meUserId);
    ~GameFrame() override;

    // Starts the link, says who we are and starts polling it. False when the link cannot start
    // (reported like a lost link).
    bool Connect();
    // One round of the poll timer: link I/O, then the frames received, each delivered in turn.
    void Poll();
    static constexpr UINT kPollIntervalMs = 5;
    // Scenes and game messages wait until the local user's record has arrived, so that the
    // dialog always finds itself at the table; more than this many waiting closes the link.
    static constexpr std::size_t kMaxHeldFrames = 256;
    static constexpr std::size_t kMaxFramesPerPoll = 32;
    // From Connect to the server's welcome; with nothing received once welcomed (the server
    // sends a keep-alive at least every kKeepAliveMs); with part of a frame and no more.
    static constexpr std::uint64_t kConnectTimeoutMs = 10000;
    static constexpr std::uint64_t kIdleTimeoutMs = 30000;
    static constexpr std::uint64_t kPartialFrameTimeoutMs = 10000;
    // The client sends a keep-alive when it has sent nothing for this long.
    static constexpr std::uint64_t kKeepAliveMs = 10000;
    static constexpr std::size_t kMaxChatLines = 500;

    // The launcher's session token, sent in the hello and nowhere else (never logged). Set it
    // before Connect.
    void SetSessionToken(std::string token) { m_token = std::move(token); }

    ServerLink* Link() const { return m_link.get(); }
    // The table was closed (WM_CLOSE): the dialog's window is gone and the owner may delete it.
    bool IsClosed() const { return m_closed; }
    void SetClosedHandler(std::function<void()> handler) { m_onClosed = std::move(handler); }

    const std::deque<ChatLine>& Chat() const { return m_chat; }
    // Called for every chat line as it is added (the desktop host's chat pane).
    void SetChatListener(std::function<void(const ChatLine&)> listener) {
        m_chatListener = std::move(listener);
    }

    bool SendData(WORD sub, const void* data, WORD size) override;
    bool SendUserReady(const void* data, WORD size) override;
    bool SendContinueMatch(WORD mainCmd, WORD subCmd) override;
    void AllowUserLookon(DWORD userId, bool allow) override;
    void InsertSystemString(const std::string& text) override;
    void InsertGeneralString(const std::string& text, COLORREF color, bool newLine) override;
    void ActiveGameFrame() override;
    void OnCloseRequested() override;

private:
    bool SendFrame(WORD kind, WORD sub, std::vector<BYTE> payload);
    void Dispatch(const FrameRecord& frame);
    // Hands on the frames held for the local user's record once it is there.
    void ReleaseHeld();
    void AddChat(ChatLine line);
    void ReportLinkClosed();
    // Closes the link ourselves: one log line with the reason, one chat line.
    void CloseLink(const std::string& why, const char* chatText);
    // The welcome, or a refusal of a server that does not answer the hello as it must.
    bool AcceptWelcome(const FrameRecord& frame);
    void CheckTimeouts(std::uint64_t now, bool receivedFrames);

    std::unique_ptr<ServerLink> m_link;
    std::optional<DWORD> m_meUserId;
    FrameTimerWindow m_pollWindow;
    std::vector<FrameRecord> m_held;
    std::deque<ChatLine> m_chat;
    std::string m_token;
    bool m_welcomed = false;
    std::uint64_t m_connectedAtMs = 0;
    std::uint64_t m_lastReceivedMs = 0;
    std::uint64_t m_lastSentMs = 0;
    std::optional<std::uint64_t> m_partialSinceMs;
    std::function<void(const ChatLine&)> m_chatListener;
    std::function<void()> m_onClosed;
    bool m_linkReported = false;
    bool m_closed = false;
    bool m_polling = false;
};

}  // namespace platform
