#include "platform/frame/CommandLine.h"

#include <cstdint>

namespace platform {

std::string QuoteArgument(const std::string& arg) {
    const auto eq = arg.find('=');
    if (eq != std::string::npos && eq > 0) {
        const std::string value = arg.substr(eq + 1);
        if (!value.empty() && value.front() == '"') {
            return arg;
        }
        return arg.substr(0, eq + 1) + '"' + value + '"';
    }
    if (arg.find(' ') != std::string::npos && arg.find('"') == std::string::npos) {
        return '"' + arg + '"';
    }
    return arg;
}

CommandLine::CommandLine(std::string exePath, const std::vector<std::string>& args)
    : m_exePath(std::move(exePath)) {
    for (const std::string& arg : args) {
        if (!m_arguments.empty()) {
            m_arguments += ' ';
        }
        m_arguments += QuoteArgument(arg);
    }
    m_fullLine = m_arguments.empty() ? m_exePath : m_exePath + ' ' + m_arguments;
}

CommandLine CommandLine::FromMain(int argc, const char* const* argv, std::string exePath) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
    if (exePath.empty() && argc > 0 && argv[0] != nullptr) {
        exePath = argv[0];
    }
    return CommandLine(std::move(exePath), args);
}

std::optional<std::string> CommandLine::Value(std::string_view key) const {
    const auto at = m_arguments.find(key);
    if (key.empty() || at == std::string::npos) {
        return std::nullopt;
    }
    const auto start = at + key.size();
    const auto end = m_arguments.find(' ', start);
    return m_arguments.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

WORD ParseGameAttribute(std::string_view line, std::string_view key) {
    const auto at = key.empty() ? std::string_view::npos : line.find(key);
    if (at == std::string_view::npos) {
        return 0;
    }
    unsigned value = 0;
    for (std::size_t i = at + key.size(); i < line.size() && line[i] >= '0' && line[i] <= '9';
         ++i) {
        value = value * 10 + static_cast<unsigned>(line[i] - '0');
        if (value > 0xFFFF) {
            return 0;
        }
    }
    return static_cast<WORD>(value);
}

std::optional<DWORD> ParseDecimal32(std::string_view text) {
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFull) {
        return std::nullopt;
    }
    return static_cast<DWORD>(value);
}

}  // namespace platform
