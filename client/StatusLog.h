#pragma once
// CStatusLog: the table's status log. IniStatus starts it with a status value; StatusLog adds a
// line. It keeps the last lines in memory (for the tests and a crash report) and hands each line
// to a sink when one is set.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

class CStatusLog {
public:
    using Sink = std::function<void(const std::string&)>;
    static constexpr std::size_t kKeptLines = 64;

    void IniStatus(int status);
    void StatusLog(const std::string& line);
    void SetSink(Sink sink) { m_sink = std::move(sink); }

    int GetStatus() const { return m_status; }
    const std::deque<std::string>& Lines() const { return m_lines; }

private:
    int m_status = 0;
    std::deque<std::string> m_lines;
    Sink m_sink;
};
