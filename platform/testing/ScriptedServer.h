#pragma once
// A table server for end-to-end tests: it listens on 127.0.0.1, takes one client and plays a
// script of frames to send and frames it expects from the client, byte for byte. It runs on a
// thread of its own, so the client's UI loop runs on the test thread as in the program.
//
// Script lines (blank lines and lines starting with # are skipped):
//   send <kind> <sub> <payload>     a frame to the client
//   raw <bytes>                      bytes to the client as they stand (a broken frame)
//   expect <kind> <sub> <payload>   the next frame from the client must be exactly this (the
//                                    client's keep-alives are passed over unless expected)
//   closed                           the client must close the connection next
// <kind> is a number or a name (game, scene, user_enter, user_leave, user_status, user_score,
// lookon, system_text, table_info, reset, welcome, keepalive, hello, command, ready,
// continue, allow_lookon, leave, client_keepalive); <sub> a decimal number; <payload> and <bytes>
// hex digits ("-" for none).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/frame/FrameProtocol.h"

namespace platform {

struct ScriptStep {
    enum class Kind { Send, Raw, Expect, Closed };
    Kind kind = Kind::Send;
    FrameRecord frame;        // Send, Expect
    std::vector<BYTE> bytes;  // Raw
    int line = 0;
};

// Nothing, with the reason in error, when a line cannot be read.
std::optional<std::vector<ScriptStep>> ParseServerScript(std::string_view text,
                                                         std::string* error = nullptr);
// Hex digits of bytes, for building scripts.
std::string ToHex(const std::vector<BYTE>& bytes);

class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<ScriptStep> script);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    // Listens on 127.0.0.1 at a free port and starts the script's thread. False when no socket
    // can be had.
    bool Start();
    std::uint16_t Port() const { return m_port; }
    // "127.0.0.1:<port>", for the client's /Server: key.
    std::string Address() const;

    // The script has ended, played through or failed.
    bool Done() const { return m_done; }
    // Played through without a mismatch.
    bool Passed() const;
    std::vector<std::string> Failures() const;
    // Every frame the client sent, in order.
    std::vector<FrameRecord> Received() const;
    // Waits for the script's end (at most the time-out of each step).
    void Join();

    // How long one step waits for the client.
    static constexpr int kStepTimeoutMs = 10000;

private:
    void Run();
    bool ReadFrame(FrameRecord& frame, std::string& why, bool keepAlives);
    bool WriteAll(const std::vector<BYTE>& bytes);
    void Fail(const ScriptStep& step, const std::string& why);

    std::vector<ScriptStep> m_script;
    int m_listen = -1;
    int m_client = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    mutable std::mutex m_mutex;  // guards the results below
    std::vector<std::string> m_failures;
    std::vector<FrameRecord> m_received;
    bool m_finished = false;
    FrameDecoder m_decoder;
};

}  // namespace platform
