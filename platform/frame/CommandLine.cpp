/*
 * Rebuilds one command line from arguments that arrive already split, and looks up keys in it. The
 * constructor sends each argument through CarryableArgument, which leaves quote-free ones to
 * QuoteArgument; a result joins the line, none becomes a refusal message. Value searches the
 * arguments as they were given, without added quotes, while ParseGameAttribute searches a joined
 * line through FindKeyAtArgumentStart, which has to track quotes.
 */
#include "platform/frame/CommandLine.h"

#include <algorithm>
#include <cstdint>

namespace platform {

std::optional<std::string> CarryableArgument(const std::string& arg) {
    const auto quotes = std::count(arg.begin(), arg.end(), '"');
    if (quotes == 0) {
        return QuoteArgument(arg);
    }
    // The test eq + 2 < size keeps the opening and closing quote apart: in "k=" with its outer
    // quotes, the last quote would otherwise count as both.
    const auto eq = arg.find('=');
    // Only key="value" as a whole may hold quotes: its two own ones.
    if (quotes == 2 && eq != std::string::npos && eq > 0 && eq + 2 < arg.size() &&
        arg[eq + 1] == '"' && arg.back() == '"') {
        return arg;
    }
    return std::nullopt;
}

std::string QuoteArgument(const std::string& arg) {
    const auto eq = arg.find('=');
    if (eq != std::string::npos && eq > 0) {
        const std::string value = arg.substr(eq + 1);
        // A value already in quotes is returned untouched, so quoting twice changes nothing. An
        // empty value still gets its pair: k= becomes k="".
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
        const std::optional<std::string> carried = CarryableArgument(arg);
        if (!carried) {
            m_refused.push_back("argument refused, the command line cannot carry its quote: " +
                                arg);
            continue;
        }
        m_args.push_back(arg);
        if (!m_arguments.empty()) {
            m_arguments += ' ';
        }
        m_arguments += *carried;
    }
    m_fullLine = m_arguments.empty() ? m_exePath : m_exePath + ' ' + m_arguments;
}

CommandLine CommandLine::FromMain(int argc, const char* const* argv, std::string exePath) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
    // argv[0] is only the fallback for a caller that gives no path.
    if (exePath.empty() && argc > 0 && argv[0] != nullptr) {
        exePath = argv[0];
    }
    return CommandLine(std::move(exePath), args);
}

std::optional<std::string> CommandLine::Value(std::string_view key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    for (const std::string& arg : m_args) {
        if (std::string_view(arg).substr(0, key.size()) == key) {
            return arg.substr(key.size());
        }
    }
    return std::nullopt;
}

std::size_t FindKeyAtArgumentStart(std::string_view line, std::string_view key) {
    if (key.empty()) {
        return std::string_view::npos;
    }
    // In replay="/x /Attribute:5" the second slash follows a blank but lies inside quotes, so
    // /Attribute: is not found there.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && (i == 0 || line[i - 1] == ' ') && line.substr(i, key.size()) == key) {
            return i;
        }
    }
    return std::string_view::npos;
}

WORD ParseGameAttribute(std::string_view line, std::string_view key) {
    const auto at = FindKeyAtArgumentStart(line, key);
    if (at == std::string_view::npos) {
        return 0;
    }
    unsigned value = 0;
    for (std::size_t i = at + key.size(); i < line.size() && line[i] >= '0' && line[i] <= '9';
         ++i) {
        value = value * 10 + static_cast<unsigned>(line[i] - '0');
        // Testing after each digit keeps value from overflowing: it never passes 655359. 65535 is
        // accepted, 65536 gives 0.
        if (value > 0xFFFF) {
            return 0;
        }
    }
    return static_cast<WORD>(value);
}

std::optional<DWORD> ParseDecimal32(std::string_view text) {
    // Ten digits at most fit easily in 64 bits, so one range check after the loop is enough:
    // 4294967295 passes, 4294967296 does not. Leading zeros count towards the ten.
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
