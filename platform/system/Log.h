#pragma once
// The program's one log sink. Every layer writes its log lines here: to stderr, and appended to
// the log file when one is set. Tests capture the lines instead (LogCapture). Safe to call from
// any thread: one mutex guards the sink.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes one line (without its newline) to the sink.
void Log(std::string_view line);

// Each later line is also appended to path, which is opened and closed for each line so that
// the file is complete whenever the program stops. An empty path sets no file.
void SetLogFile(const std::filesystem::path& path);

// While a capture lives, the lines go to it instead of stderr and the log file; the previous
// sink (an outer capture, or stderr and the file) comes back when it is destroyed. Captures nest
// and are destroyed in reverse order of creation. Read Lines() once no other thread logs.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    friend void Log(std::string_view line);

    LogCapture* m_previous = nullptr;
    std::vector<std::string> m_lines;
};

}  // namespace platform
