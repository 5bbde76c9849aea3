/*
 * Plays the server side of a connection from a text script and checks what the client sends.
 * ParseServerScript turns the text into steps; Start opens a loopback port and runs the steps on a
 * thread of its own against a single client. The thread stops at the first step that fails.
 * Failures, received frames and the finished flag are shared with the test's thread under m_mutex.
 * A test starts the server, connects its client to Address, calls Join, and then reads Passed and
 * Failures.
 */
#include "platform/testing/ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <sstream>

namespace platform {

namespace {

const std::map<std::string, WORD>& KindNames() {
    static const std::map<std::string, WORD> names = {
        {"game", FK_GAME},
        {"scene", FK_SCENE},
        {"user_enter", FK_USER_ENTER},
        {"user_leave", FK_USER_LEAVE},
        {"user_status", FK_USER_STATUS},
        {"user_score", FK_USER_SCORE},
        {"lookon", FK_LOOKON_PERMISSION},
        {"system_text", FK_SYSTEM_TEXT},
        {"table_info", FK_TABLE_INFO},
        {"reset", FK_RESET_TABLE},
        {"hello", FK_HELLO},
        {"command", FK_GAME_COMMAND},
        {"ready", FK_READY},
        {"continue", FK_CONTINUE_MATCH},
        {"allow_lookon", FK_ALLOW_LOOKON},
        {"leave", FK_LEAVE},
        {"welcome", FK_WELCOME},
        {"keepalive", FK_KEEPALIVE},
        {"client_keepalive", FK_CLIENT_KEEPALIVE},
    };
    return names;
}

std::optional<unsigned> ParseNumber(const std::string& text, unsigned max) {
    // Six digits at most keep the value at or below 999999, so the sum cannot overflow before it
    // is compared with max. Leading zeros count towards the six. With max 0xFFFF, "65535" is
    // accepted and "65536" is not.
    if (text.empty() || text.size() > 6) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value <= max ? std::optional<unsigned>(value) : std::nullopt;
}

// The inverse of ToHex, accepting both letter cases: "0aFF" gives the bytes 10 and 255. A lone "-"
// stands for no bytes, because a script field is a word and cannot be blank. An odd number of
// digits or any other character gives nothing.
std::optional<std::vector<BYTE>> ParseHex(const std::string& text) {
    std::vector<BYTE> out;
    if (text == "-") {
        return out;
    }
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]);
        const int lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<BYTE>(hi * 16 + lo));
    }
    return out;
}

}  // namespace

std::string ToHex(const std::vector<BYTE>& bytes) {
    static const char* digits = "0123456789abcdef";
    if (bytes.empty()) {
        return "-";
    }
    std::string out;
    for (BYTE b : bytes) {
        // High half first: byte 31 gives digits 1 and 15, written "1f".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// All or nothing: the first bad line ends the parse, discards the steps read so far and, if error
// is not null, puts the line number and reason there. "expect ready 0 -" becomes a step waiting
// for an FK_READY frame with sub-command 0 and no payload.
std::optional<std::vector<ScriptStep>> ParseServerScript(std::string_view text,
                                                         std::string* error) {
    std::vector<ScriptStep> steps;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    const auto fail = [&](const std::string& why) -> std::optional<std::vector<ScriptStep>> {
        if (error != nullptr) {
            *error = "line " + std::to_string(number) + ": " + why;
        }
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // Counted before blank lines and # comments are skipped, so the numbers in messages match
        // the script text.
        ++number;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') {
            continue;
        }
        ScriptStep step;
        step.line = number;
        if (verb == "send" || verb == "expect") {
            std::string kind, sub, payload;
            if (!(words >> kind >> sub >> payload)) {
                return fail("expected <kind> <sub> <payload>");
            }
            const auto named = KindNames().find(kind);
            // A kind may be a name from the table or a plain number, which lets a script use kinds
            // that have no name here.
            const auto k = named != KindNames().end() ? std::optional<unsigned>(named->second)
                                                      : ParseNumber(kind, 0xFFFF);
            const auto s = ParseNumber(sub, 0xFFFF);
            const auto p = ParseHex(payload);
            if (!k || !s || !p) {
                return fail("bad kind, sub-command or payload");
            }
            step.kind = verb == "send" ? ScriptStep::Kind::Send : ScriptStep::Kind::Expect;
            step.frame = FrameRecord{static_cast<WORD>(*k), static_cast<WORD>(*s), *p};
        } else if (verb == "raw") {
            std::string bytes;
            // A missing word and malformed hex both end up as nothing and give the same error. Raw
            // bytes go out without EncodeFrame, so a script can send broken or partial frames.
            const auto b = (words >> bytes) ? ParseHex(bytes) : std::nullopt;
            if (!b) {
                return fail("bad bytes");
            }
            step.kind = ScriptStep::Kind::Raw;
            step.bytes = *b;
        } else if (verb == "closed") {
            step.kind = ScriptStep::Kind::Closed;
        } else {
            return fail("unknown step " + verb);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

ScriptedServer::ScriptedServer(std::vector<ScriptStep> script) : m_script(std::move(script)) {}

ScriptedServer::~ScriptedServer() {
    // The thread uses both sockets, so it must have ended before they are closed. This can block
    // until the running step finishes or times out.
    Join();
    if (m_client >= 0) {
        ::close(m_client);
    }
    if (m_listen >= 0) {
        ::close(m_listen);
    }
}

bool ScriptedServer::Start() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) {
        return false;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, for Address
    // to report.
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::listen(m_listen, 1) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        return false;
    }
    m_port = ntohs(addr.sin_port);
    // Started only once the socket is listening and the port is known. A client may connect as
    // soon as Start returns; the connection waits in the queue until Run accepts it.
    m_thread = std::thread([this] { Run(); });
    return true;
}

std::string ScriptedServer::Address() const {
    return "127.0.0.1:" + std::to_string(m_port);
}

bool ScriptedServer::Passed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // False while the script is still running, so the answer is final only after Join.
    return m_finished && m_failures.empty();
}

std::vector<std::string> ScriptedServer::Failures() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failures;
}

std::vector<FrameRecord> ScriptedServer::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void ScriptedServer::Join() {
    // The check makes Join harmless on a server never started or already joined, so a test may
    // call it before the destructor does.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ScriptedServer::Fail(const ScriptStep& step, const std::string& why) {
    // Takes the mutex itself, and a std::mutex cannot be locked twice by one thread, so callers
    // must not hold it.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures.push_back("script line " + std::to_string(step.line) + ": " + why);
}

bool ScriptedServer::WriteAll(const std::vector<BYTE>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the test program.
        const ssize_t n = ::send(m_client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until a whole frame is there; false (with the reason) on a time-out, an error, or when
// the client closes the connection (why is then "closed").
bool ScriptedServer::ReadFrame(FrameRecord& frame, std::string& why, bool keepAlives) {
    // One deadline for the whole call: neither a frame arriving in pieces nor skipped keep-alives
    // extend it.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepTimeoutMs);
    for (;;) {
        // The decoder is asked before the socket, because one recv can bring several frames and
        // the rest wait here for later calls.
        if (auto f = m_decoder.Next()) {
            // Keep-alives come at times a script cannot predict, so they are dropped unless the
            // step expects one.
            if (f->kind == FK_CLIENT_KEEPALIVE && !keepAlives) {
                continue;
            }
            frame = std::move(*f);
            return true;
        }
        if (m_decoder.Failed()) {
            why = m_decoder.Error();
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            why = "timed out";
            return false;
        }
        pollfd p{m_client, POLLIN, 0};
        // A time-out and an interrupted wait both go back to the top, where the time left decides
        // whether to give up.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        BYTE buffer[4096];
        const ssize_t n = ::recv(m_client, buffer, sizeof(buffer), 0);
        if (n == 0) {
            // Run compares this exact word to tell an orderly close from other failures.
            why = "closed";
            return false;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            why = "recv failed";
            return false;
        }
        m_decoder.Feed(std::span<const BYTE>(buffer, static_cast<std::size_t>(n)));
    }
}

void ScriptedServer::Run() {
    pollfd p{m_listen, POLLIN, 0};
    // The wait for a client is limited too; without that, Join would hang in a test whose client
    // never connects.
    if (::poll(&p, 1, kStepTimeoutMs) <= 0 ||
        (m_client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC)) < 0) {
        ScriptStep none;
        Fail(none, "no client connected");
        m_done = true;
        return;
    }
    for (const ScriptStep& step : m_script) {
        bool ok = true;
        switch (step.kind) {
            case ScriptStep::Kind::Send:
                ok = WriteAll(EncodeFrame(step.frame));
                if (!ok)
                    Fail(step, "cannot send");
                break;
            case ScriptStep::Kind::Raw:
                ok = WriteAll(step.bytes);
                if (!ok)
                    Fail(step, "cannot send");
                break;
            case ScriptStep::Kind::Expect: {
                FrameRecord got;
                std::string why;
                ok = ReadFrame(got, why, step.frame.kind == FK_CLIENT_KEEPALIVE);
                if (!ok) {
                    Fail(step, "expected a frame: " + why);
                    break;
                }
                {
                    // Recorded before the comparison, so Received also shows the frame that did
                    // not match. The inner block releases the mutex before Fail takes it again.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.push_back(got);
                }
                if (!(got == step.frame)) {
                    ok = false;
                    Fail(step, "expected " + std::to_string(step.frame.kind) + " " +
                                   std::to_string(step.frame.sub) + " " +
                                   ToHex(step.frame.payload) + ", got " + std::to_string(got.kind) +
                                   " " + std::to_string(got.sub) + " " + ToHex(got.payload));
                }
                break;
            }
            case ScriptStep::Kind::Closed: {
                FrameRecord got;
                std::string why;
                // Any frame other than a keep-alive fails this step, as do a time-out and a read
                // error; only an end of the connection by the client passes.
                if (ReadFrame(got, why, false)) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.push_back(got);
                    ok = false;
                } else {
                    ok = why == "closed";
                }
                if (!ok)
                    Fail(step, "expected the client to close (" + why + ")");
                break;
            }
        }
        // Later steps build on earlier ones, so going on would only add misleading failures. The
        // connection itself stays open until the destructor.
        if (!ok) {
            break;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set after a failed step as well: it means the run is over, and Passed also looks at the
        // failures.
        m_finished = true;
    }
    m_done = true;
}

}  // namespace platform
