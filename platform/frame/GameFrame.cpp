/*
 * Runs one table's exchange with its server over a ServerLink, driven by a timer on a hidden
 * window. Connect sends the hello; Poll then reads frames, checks them, passes the first to
 * AcceptWelcome and later ones to Dispatch, which updates user and table state or calls the
 * dialog. Game and scene frames may wait in m_held until the local user's record exists. Later
 * sends go through SendFrame, whose time stamp feeds the keep-alive in CheckTimeouts.
 * m_linkReported keeps ReportLinkClosed from announcing a close already dealt with.
 */
#include "platform/frame/GameFrame.h"

#include "platform/frame/GameFrameDlg.h"
#include "platform/system/ByteCodec.h"
#include "platform/windowing/Host.h"
#include "platform/windowing/HostDialogs.h"

namespace platform {

const char* const kLinkLostText = "与服务器的连接已断开。";
const char* const kLinkTimedOutText = "与服务器的连接超时，已断开。";
const char* const kVersionRefusedText = "服务器的协议版本与本程序不符，无法连接。";
const char* const kLeaveAsFleeingText = "游戏正在进行中，现在离开将按逃跑处理。确定要离开吗？";
const char* const kLeaveCaption = "离开游戏";

namespace {
constexpr UINT kPollTimerId = 1;

std::uint64_t NowMs() {
    return Host::Current().GetClock().NowMs();
}
}  // namespace

// The callback captures this but cannot run before Connect starts the timer, since the window is
// made only then. It ignores the id because this window carries a single timer.
GameFrame::GameFrame(std::unique_ptr<ServerLink> link, std::optional<DWORD> meUserId)
    : m_link(std::move(link)), m_meUserId(meUserId), m_pollWindow([this](UINT) { Poll(); }) {
    SetMeUserId(meUserId);
}

// Members are destroyed in reverse order of declaration, so the poll window goes before the link
// that Poll uses.
GameFrame::~GameFrame() = default;

bool GameFrame::Connect() {
    if (!m_link) {
        return false;
    }
    if (!m_link->Connect()) {
        ReportLinkClosed();
        return false;
    }
    // All three clocks start together; left at zero, they would make the first CheckTimeouts see a
    // time-out at once.
    m_connectedAtMs = m_lastReceivedMs = m_lastSentMs = NowMs();
    std::optional<std::vector<BYTE>> hello = EncodeHello(m_meUserId.value_or(0), m_token);
    // EncodeHello gives nothing for a token over the limit. The hello then goes out with an empty
    // token, and the log names the limit, not the token.
    if (!hello) {
        Log("session token longer than " + std::to_string(kMaxSessionToken) + " bytes: none sent");
        hello = EncodeHello(m_meUserId.value_or(0), {});
    }
    m_link->Send(FrameRecord{FK_HELLO, 0, std::move(*hello)});
    if (!m_pollWindow.Start(kPollTimerId, kPollIntervalMs)) {
        Log("no window for the link's poll timer");
        return false;
    }
    return true;
}

// m_polling turns away a nested call: a handler that runs its own message loop, such as a message
// box, can let the timer tick while this round is still delivering, and frames would overtake each
// other.
void GameFrame::Poll() {
    if (!m_link || m_polling) {
        return;
    }
    m_polling = true;
    std::vector<FrameRecord> received;
    m_link->Poll(received, kMaxFramesPerPoll);
    const std::uint64_t now = NowMs();
    for (const FrameRecord& frame : received) {
        // Both conditions are needed. If the server closed the link, frames already read are still
        // delivered, as nothing is reported yet; CloseLink and OnCloseRequested set
        // m_linkReported, which drops the rest.
        if (m_link->GetState() == ServerLink::State::Closed && m_linkReported) {
            break;  // closed while delivering: the rest is dropped
        }
        if (const auto error = CheckServerFrame(frame)) {
            CloseLink(*error, kLinkLostText);
            break;
        }
        // Before the welcome, a frame of whatever kind goes to AcceptWelcome; afterwards only
        // another welcome does, to be refused there.
        if (!m_welcomed || frame.kind == FK_WELCOME) {
            if (!AcceptWelcome(frame)) {
                break;
            }
            continue;
        }
        if (frame.kind != FK_KEEPALIVE) {
            Dispatch(frame);
        }
    }
    // Runs on empty rounds too, which is how silence from the server is noticed.
    if (m_link->GetState() != ServerLink::State::Closed) {
        CheckTimeouts(now, !received.empty());
    }
    if (m_link->GetState() == ServerLink::State::Closed) {
        ReportLinkClosed();
        m_pollWindow.Stop(kPollTimerId);
    }
    m_polling = false;
}

bool GameFrame::AcceptWelcome(const FrameRecord& frame) {
    if (m_welcomed) {
        CloseLink("a second welcome", kLinkLostText);
        return false;
    }
    if (frame.kind != FK_WELCOME) {
        CloseLink("the server answered the hello with a frame of kind " +
                      std::to_string(frame.kind) + ", not a welcome: it does not speak version " +
                      std::to_string(kProtocolVersion),
                  kVersionRefusedText);
        return false;
    }
    if (WelcomeVersion(frame) != kProtocolVersion) {
        CloseLink("the server speaks protocol version " + std::to_string(WelcomeVersion(frame)) +
                      ", this client version " + std::to_string(kProtocolVersion),
                  kVersionRefusedText);
        return false;
    }
    m_welcomed = true;
    return true;
}

// Limits are tested once per poll, so a time-out takes effect at the first round at or after its
// deadline.
void GameFrame::CheckTimeouts(std::uint64_t now, bool receivedFrames) {
    if (receivedFrames) {
        m_lastReceivedMs = now;
    }
    // Buffered bytes without a whole frame in this round mean an unfinished frame. The clock keeps
    // the first such round and later fragments do not move it: first seen at 20000 ms, it expires
    // at 30000 ms unless a whole frame arrives or the buffer empties.
    if (receivedFrames || m_link->BufferedBytes() == 0) {
        m_partialSinceMs.reset();
    } else if (!m_partialSinceMs) {
        m_partialSinceMs = now;
    }
    const auto seconds = [](std::uint64_t ms) { return std::to_string(ms / 1000) + " s"; };
    // Until the welcome only the connect limit counts, measured from Connect: started at 5000 ms,
    // it expires at 15000 ms. The link's state only chooses the logged reason.
    if (!m_welcomed) {
        if (now - m_connectedAtMs >= kConnectTimeoutMs) {
            CloseLink(
                m_link->GetState() == ServerLink::State::Connecting
                    ? "time-out: the connection was not made within " + seconds(kConnectTimeoutMs)
                    : "time-out: no welcome within " + seconds(kConnectTimeoutMs),
                kLinkTimedOutText);
        }
        return;
    }
    // One branch at most runs, so no keep-alive follows a close. The idle clock counts whole
    // frames, not bytes: with the last one at 5000 ms, it expires at 35000 ms.
    if (m_partialSinceMs && now - *m_partialSinceMs >= kPartialFrameTimeoutMs) {
        CloseLink("time-out: part of a frame and no more for " + seconds(kPartialFrameTimeoutMs),
                  kLinkTimedOutText);
    } else if (now - m_lastReceivedMs >= kIdleTimeoutMs) {
        CloseLink("time-out: nothing from the server for " + seconds(kIdleTimeoutMs),
                  kLinkTimedOutText);
    } else if (now - m_lastSentMs >= kKeepAliveMs) {
        SendFrame(FK_CLIENT_KEEPALIVE, 0, {});
    }
}

// The flag is set before Close, so the ReportLinkClosed that ends the poll round adds no second
// chat line. A link must exist here.
void GameFrame::CloseLink(const std::string& why, const char* chatText) {
    Log("server link closed: " + why);
    m_linkReported = true;
    m_link->Close(why);
    AddChat({ChatLine::Kind::System, chatText, 0, true});
}

void GameFrame::ReportLinkClosed() {
    if (m_linkReported) {
        return;
    }
    m_linkReported = true;
    Log("server link closed: " + m_link->CloseReason());
    AddChat({ChatLine::Kind::System, kLinkLostText, 0, true});
}

void GameFrame::ReleaseHeld() {
    if (m_held.empty() || GetMeUserData() == nullptr) {
        return;
    }
    // The list is swapped out first because Dispatch may append to m_held again, which would
    // invalidate the loop. Frames go out in the order they arrived.
    std::vector<FrameRecord> held;
    held.swap(m_held);
    for (const FrameRecord& frame : held) {
        Dispatch(frame);
    }
}

void GameFrame::Dispatch(const FrameRecord& frame) {
    const std::vector<BYTE>& p = frame.payload;
    const WORD size = static_cast<WORD>(p.size());
    const bool forDialog = frame.kind == FK_GAME || frame.kind == FK_SCENE;
    // Without a user id there is no record to wait for, so nothing is held. With 256 frames
    // waiting, the next one closes the link and the held ones are dropped.
    if (forDialog && m_meUserId && GetMeUserData() == nullptr) {
        if (m_held.size() >= kMaxHeldFrames) {
            CloseLink("no user record for user " + std::to_string(*m_meUserId) + " before " +
                          std::to_string(kMaxHeldFrames) + " frames",
                      kLinkLostText);
            m_held.clear();
            return;
        }
        m_held.push_back(frame);
        return;
    }
    switch (frame.kind) {
        case FK_GAME:
            // The lambda holds its own copy of the frame, so it does not depend on the caller's
            // vector, and it looks the dialog up when it runs.
            Deliver([this, frame, size] {
                if (Dialog() != nullptr &&
                    !Dialog()->OnGameMessage(frame.sub, frame.payload.data(), size)) {
                    Log("OnGameMessage(" + std::to_string(frame.sub) + ", " + std::to_string(size) +
                        " bytes) returned false");
                }
            });
            break;
        case FK_SCENE:
            Deliver([this, frame, size] {
                // The first payload byte is a flag and the rest is the scene: 41 bytes give the
                // dialog 40. The payload must hold at least that flag.
                const BYTE status = static_cast<BYTE>(frame.sub);
                if (Dialog() != nullptr &&
                    !Dialog()->OnGameSceneMessage(status, frame.payload[0] == 1,
                                                  frame.payload.data() + 1,
                                                  static_cast<WORD>(size - 1))) {
                    Log("OnGameSceneMessage(" + std::to_string(status) + ", " +
                        std::to_string(size - 1) + " bytes) returned false");
                }
            });
            break;
        case FK_USER_ENTER:
        case FK_USER_LEAVE:
        case FK_USER_STATUS:
        case FK_USER_SCORE: {
            // Dereferenced without a test, so a user frame must already be known to decode when it
            // gets here.
            const WireUser w = *DecodeUser(p);
            if (frame.kind == FK_USER_ENTER) {
                UserEnter(w.user, w.watcher);
            } else if (frame.kind == FK_USER_LEAVE) {
                UserLeave(w.user, w.watcher);
            } else if (frame.kind == FK_USER_STATUS) {
                UserStatus(w.user, w.watcher);
            } else {
                UserScore(w.user, w.watcher);
            }
            // This frame may have brought the local user's record; if not, ReleaseHeld leaves the
            // frames waiting.
            ReleaseHeld();
            break;
        }
        case FK_LOOKON_PERMISSION:
            SetAllowLookon(p[0] == 1);
            Deliver([this] {
                if (Dialog() != nullptr) {
                    Dialog()->OnLookonChanged(IsLookonMode(), nullptr, 0);
                }
            });
            break;
        case FK_SYSTEM_TEXT: {
            std::string text(p.begin(), p.end());
            // Text ends at its first NUL if it has one, so padding after it never reaches the
            // chat.
            text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
            InsertSystemString(text);
            break;
        }
        case FK_TABLE_INFO:
            SetGameGenre(le::Read<WORD>(p, 0));
            break;
        case FK_RESET_TABLE:
            ResetTable();
            break;
        default:
            break;  // CheckServerFrame refused it
    }
}

// Stamps the send time before sending, which puts off the next keep-alive whatever Send returns.
// False without a link or once it is closed.
bool GameFrame::SendFrame(WORD kind, WORD sub, std::vector<BYTE> payload) {
    if (!m_link || m_link->GetState() == ServerLink::State::Closed) {
        return false;
    }
    m_lastSentMs = NowMs();
    return m_link->Send(FrameRecord{kind, sub, std::move(payload)});
}

// A null pointer sends an empty payload, whatever size says.
bool GameFrame::SendData(WORD sub, const void* data, WORD size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    return SendFrame(
        FK_GAME_COMMAND, sub,
        bytes != nullptr ? std::vector<BYTE>(bytes, bytes + size) : std::vector<BYTE>());
}

bool GameFrame::SendUserReady(const void* data, WORD size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    return SendFrame(
        FK_READY, 0,
        bytes != nullptr ? std::vector<BYTE>(bytes, bytes + size) : std::vector<BYTE>());
}

bool GameFrame::SendContinueMatch(WORD mainCmd, WORD subCmd) {
    std::vector<BYTE> payload;
    le::Append<WORD>(payload, mainCmd);
    le::Append<WORD>(payload, subCmd);
    return SendFrame(FK_CONTINUE_MATCH, 0, std::move(payload));
}

// The local state changes first and stays changed even if the frame cannot be sent. The payload is
// five bytes: the id, then 1 or 0.
void GameFrame::AllowUserLookon(DWORD userId, bool allow) {
    FrameServices::AllowUserLookon(userId, allow);
    std::vector<BYTE> payload;
    le::Append<DWORD>(payload, userId);
    payload.push_back(allow ? 1 : 0);
    SendFrame(FK_ALLOW_LOOKON, 0, std::move(payload));
}

void GameFrame::AddChat(ChatLine line) {
    // Dropping the oldest line before adding keeps the history at 500: 500 becomes 499, then 500
    // again.
    if (m_chat.size() >= kMaxChatLines) {
        m_chat.pop_front();
    }
    m_chat.push_back(line);
    if (m_chatListener) {
        m_chatListener(m_chat.back());
    }
}

void GameFrame::InsertSystemString(const std::string& text) {
    AddChat({ChatLine::Kind::System, text, 0, true});
}

void GameFrame::InsertGeneralString(const std::string& text, COLORREF color, bool newLine) {
    AddChat({ChatLine::Kind::General, text, color, newLine});
}

void GameFrame::ActiveGameFrame() {
    if (Dialog() != nullptr && Dialog()->IsWindow()) {
        // SW_SHOW would not ask for the maximized state, so a zoomed window is shown with its own
        // command.
        Dialog()->ShowWindow(Dialog()->IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOW);
    }
}

void GameFrame::OnCloseRequested() {
    if (m_closed) {
        return;
    }
    CGameFrameDlg* dialog = Dialog();
    const bool noFlee = dialog == nullptr || dialog->CanLeaveWithoutFlee();
    if (!noFlee) {
        // Leaving now counts as fleeing: the player confirms first, and may stay.
        MessageBoxRequest ask;
        ask.owner = dialog;
        ask.text = kLeaveAsFleeingText;
        ask.caption = kLeaveCaption;
        ask.style = MB_OKCANCEL;
        // m_closed is read again because another close may have completed while the question was
        // up.
        if (Host::Current().ShowMessageBox(ask) != IDOK || m_closed) {
            return;
        }
        Log("leaving while the hand runs: counted as fleeing");
    }
    if (m_link && m_link->GetState() == ServerLink::State::Open) {
        // The byte tells the server whether this counts as fleeing (1) or not (0). The extra Poll
        // gives the link a turn before Close; frames it returns are discarded.
        SendFrame(FK_LEAVE, 0, {static_cast<BYTE>(noFlee ? 0 : 1)});
        std::vector<FrameRecord> ignored;
        m_link->Poll(ignored);
    }
    if (m_link) {
        m_linkReported = true;  // our own close is no lost connection
        m_link->Close("left the table");
    }
    m_pollWindow.Stop(kPollTimerId);
    ClearGameTimers();
    // Set before the window is destroyed, so a close request raised by that returns at once. The
    // handler comes last, when IsClosed is already true.
    m_closed = true;
    if (dialog != nullptr) {
        dialog->DestroyWindow();
    }
    if (m_onClosed) {
        m_onClosed();
    }
}

}  // namespace platform
