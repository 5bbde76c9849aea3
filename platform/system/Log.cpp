/*
 * Sends each line either to the innermost live capture or to stderr and the optional file.
 * Captures form a chain through m_previous, with the newest on top. One mutex covers the file
 * path, the chain and the appending of captured lines.
 */
#include "platform/system/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace platform {

namespace {

struct Sink {
    std::mutex mutex;
    std::filesystem::path file;
    LogCapture* capture = nullptr;
};

Sink& TheSink() {
    // Built on first use, so logging during static initialisation finds a ready sink.
    static Sink sink;
    return sink;
}

}  // namespace

void Log(std::string_view line) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.capture != nullptr) {
        sink.capture->m_lines.emplace_back(line);
        return;
    }
    // The explicit length is needed because a string_view need not end in a zero.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (!sink.file.empty()) {
        std::ofstream out(sink.file, std::ios::binary | std::ios::app);
        out << line << '\n';
    }
}

void SetLogFile(const std::filesystem::path& path) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    sink.file = path;
}

LogCapture::LogCapture() {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    m_previous = sink.capture;
    sink.capture = this;
}

LogCapture::~LogCapture() {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    sink.capture = m_previous;
}

}  // namespace platform
