/*
 * Holds at most 64 lines, dropping the oldest first; IniStatus empties them but keeps the sink.
 */
#include "client/StatusLog.h"

void CStatusLog::IniStatus(int status) {
    m_status = status;
    m_lines.clear();
}

void CStatusLog::StatusLog(const std::string& line) {
    if (m_lines.size() == kKeptLines)
        m_lines.pop_front();
    m_lines.push_back(line);
    if (m_sink)
        m_sink(line);
}
