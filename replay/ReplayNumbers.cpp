/*
 * Reads decimal numbers out of text digit by digit. ParseFirstNumber only finds the run of digits
 * and leaves converting it and checking it against max to ParseReplayUnsigned.
 */
#include "replay/ReplayNumbers.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::uint32_t> ParseReplayUnsigned(std::string_view text, std::uint32_t max) {
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Tested after each digit, so value is at most max before the next multiplication and
        // cannot overflow 64 bits, however long the text is.
        if (value > max)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint32_t> ParseFirstNumber(std::string_view text, std::uint32_t max) {
    size_t start = 0;
    while (start < text.size() && !IsDigit(text[start]))
        ++start;
    if (start == text.size())
        return 0;
    if (start > 0 && text[start - 1] == '-')
        return std::nullopt;
    size_t end = start;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return ParseReplayUnsigned(text.substr(start, end - start), max);
}
